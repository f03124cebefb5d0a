// The game's state for the headless runner's traces.
#pragma once

#include <string>

// The screen state the main loop dispatches on.
int GameScreenState();
// Every piece of the game's state as one JSON object, keyed by the globals' names.
std::string GameStateJson();
