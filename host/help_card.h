// What F1 shows in the desktop window and the page: the goal and the controls, in a few lines.
// The backends show it; the host gives it to them, since only the host knows the game.
#pragma once

#include <string>

namespace host {

std::string HelpCardText();

}  // namespace host
