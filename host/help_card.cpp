/*
 * Holds the fixed F1 text, the goal and then the controls. It is a single string with a newline
 * ending each line, so a backend can show it as it is.
 */
#include "host/help_card.h"

namespace host {

std::string HelpCardText() {
    return "Catch as many fish as you can before the energy runs out:\n"
           "drop the hook on a fish, strike, and land it in the basket.\n"
           "\n"
           "Arrow keys: move the boat and the hook. Enter or Space: strike.\n"
           "Mouse or finger: the stylus, for the words and buttons.\n"
           "Tab: a stylus cursor that the arrows move and Enter taps with.\n"
           "Gamepad: d-pad or stick, A strikes; Y or Back: the cursor.\n"
           "P: pause. M: sound on or off. F11: full screen. F1: this help.\n";
}

}  // namespace host
