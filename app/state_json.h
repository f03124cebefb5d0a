// The game's state for the headless runner's traces.
#pragma once

#include <string>

// The screen state the main loop dispatches on.
int GameScreenState();
// Every piece of the game's state as one JSON object, keyed by the globals' names, appended to
// out: a runner writing it every pass reuses one buffer.
void AppendGameStateJson(std::string& out);
std::string GameStateJson();
// A whole number in JSON, appended without a stream's locale or allocation.
void AppendJsonNumber(std::string& out, long long value);
