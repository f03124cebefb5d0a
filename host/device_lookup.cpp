/*
 * Finds the folder that stands in for the device by building candidate paths in a fixed order and
 * returning the first one that holds either marker entry. CurrentPlaces gathers the inputs,
 * DeviceCandidates orders them and FindDeviceFolder tests them.
 */
#include "host/device_lookup.h"

#include <sys/stat.h>

#include <cstdlib>

#include "host/os.h"

namespace host {

namespace {

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Either marker is enough. A successful stat accepts a file or a folder of that name, and the
// candidate itself is not checked to be a directory.
bool LooksLikeDevice(const std::string& folder) {
    return Exists(folder + "/registry.txt") || Exists(folder + "/Program Files");
}

}  // namespace

// An empty place adds no candidate, so an unset variable is simply skipped. The executable folder
// adds two candidates.
std::vector<std::string> DeviceCandidates(const LookupPlaces& p) {
    std::vector<std::string> out;
    if (!p.environment.empty()) {
        out.push_back(p.environment);
    }
    if (!p.userDataHome.empty()) {
        out.push_back(p.userDataHome + "/redizor/device");
    }
    if (!p.installedData.empty()) {
        out.push_back(p.installedData + "/device");
    }
    if (!p.executableFolder.empty()) {
        out.push_back(p.executableFolder + "/../share/redizor/device");  // a moved install
        out.push_back(p.executableFolder + "/device");                   // the build tree
    }
    return out;
}

std::string FindDeviceFolder(const LookupPlaces& places) {
    for (const std::string& folder : DeviceCandidates(places)) {
        if (LooksLikeDevice(folder)) {
            return folder;
        }
    }
    return {};
}

LookupPlaces CurrentPlaces(const std::string& installedData) {
    LookupPlaces p;
    if (const char* env = std::getenv("REDIZOR_DEVICE")) {
        p.environment = env;
    }
    p.userDataHome = UserDataHome();
    p.installedData = installedData;
    p.executableFolder = ExecutableFolder();
    return p;
}

}  // namespace host
