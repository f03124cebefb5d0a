#include "platform/core/cue_paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "platform/core/device.h"
#include "platform/core/utf.h"

namespace platform {

namespace {

struct Remembered {
    std::u16string devicePath;
    CuePath paths;
};

struct Cache {
    std::string root;  // the device root the entries were found under
    std::vector<Remembered> entries;
    CuePath scratch;  // the answer for a file that is not there
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

const CuePath& ResolveCuePath(LPCWSTR devicePath) {
    Cache& cache = TheCache();
    if (cache.root != DeviceRoot()) {
        cache.root = DeviceRoot();
        cache.entries.clear();
    }
    std::u16string_view wanted = devicePath == nullptr ? std::u16string_view() : devicePath;
    for (auto it = cache.entries.begin(); it != cache.entries.end(); ++it) {
        if (it->devicePath == wanted) {
            if (::access(it->paths.hostPath.c_str(), F_OK) == 0) {
                return it->paths;
            }
            cache.entries.erase(it);  // the file went away: search again
            break;
        }
    }
    CuePath found;
    found.devicePath = ToUtf8(devicePath);
    found.hostPath = devicePath == nullptr ? std::string() : ResolveDevicePath(found.devicePath);
    // Only a regular file can be a cue: the backend that opens a FIFO would wait for good.
    int fd = found.hostPath.empty() ? -1 : OpenRegularFile(found.hostPath, O_RDONLY);
    if (fd < 0) {
        found.hostPath.clear();
    } else {
        ::close(fd);
    }
    if (found.hostPath.empty()) {
        cache.scratch = found;
        return cache.scratch;
    }
    cache.entries.push_back({std::u16string(wanted), found});
    return cache.entries.back().paths;
}

}  // namespace platform
