/*
 * Answers os.h's queries on Linux from the environment and /proc/self/exe; PrepareProcess has
 * nothing to set up here.
 */
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "host/os.h"

namespace host {

std::string UserDataHome() {
    // An XDG_DATA_HOME that is not an absolute path is ignored, and the HOME fallback is tried
    // instead.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return xdg;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != 0) {
        return std::string(home) + "/.local/share";
    }
    return {};
}

std::string ExecutableFolder() {
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) {
        return {};
    }
    std::string exe(buf, static_cast<std::size_t>(n));
    return exe.substr(0, exe.find_last_of('/'));
}

void PrepareProcess() {}

}  // namespace host
