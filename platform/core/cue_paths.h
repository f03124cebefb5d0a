// Where a cue's file is on the host. Cues are started from the round's frames, and finding a
// file means a search of each folder for a name matched without regard to case; a cue found
// once is remembered, so that playing it again costs no search and no allocation.
#pragma once

#include <string>

#include "platform/types.h"

namespace platform {

struct CuePath {
    std::string devicePath;  // as the game named it, in UTF-8 (for the observers)
    std::string hostPath;    // empty when no such file exists
};

// The cue's paths. The reference stays valid until the next call.
const CuePath& ResolveCuePath(LPCWSTR devicePath);

}  // namespace platform
