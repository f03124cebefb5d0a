#include "platform/core/device.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace platform {

namespace {

std::string g_root = ".";

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// The entry of folder whose name equals name without regard to ASCII case; empty if none.
std::string FindEntry(const std::string& folder, const std::string& name) {
    std::string exact = folder + "/" + name;
    if (Exists(exact)) {
        return exact;
    }
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return {};
    }
    std::string found;
    while (dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = folder + "/" + entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

}  // namespace

void SetDeviceRoot(const std::string& hostFolder) {
    g_root = hostFolder.empty() ? "." : hostFolder;
}

const std::string& DeviceRoot() {
    return g_root;
}

std::string ResolveDevicePath(const std::string& devicePath) {
    std::vector<std::string> names;
    std::string name;
    for (char c : devicePath) {
        if (c == '\\' || c == '/') {
            if (!name.empty()) {
                names.push_back(name);
            }
            name.clear();
        } else {
            name += c;
        }
    }
    if (!name.empty()) {
        names.push_back(name);
    }
    std::string path = g_root;
    for (const std::string& n : names) {
        if (n == "." || n == "..") {
            return {};  // the device has no parent of its root to escape to
        }
        path = FindEntry(path, n);
        if (path.empty()) {
            return {};
        }
    }
    return path;
}

int OpenRegularFile(const std::string& hostPath, int accessMode) {
#ifdef _WIN32
    // Windows' C library opens in text mode unless told otherwise: it would turn CR LF into
    // LF and stop at the first 0x1A of a picture.
    constexpr int kHostFlags = O_BINARY | O_NOINHERIT;
#else
    // Without O_NONBLOCK, opening a FIFO to read waits for a writer. Reads of a regular file
    // never wait, so the flag changes nothing for the files that are let through.
    constexpr int kHostFlags = O_NONBLOCK | O_CLOEXEC;
#endif
    int fd = ::open(hostPath.c_str(), accessMode | kHostFlags);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    return fd;
}

}  // namespace platform
