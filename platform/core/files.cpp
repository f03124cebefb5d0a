// Files of the device folder, through POSIX descriptors.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/device.h"
#include "platform/core/observer.h"
#include "platform/core/utf.h"
#include "platform/files.h"

namespace {

// The heap object behind every HANDLE that CreateFileW returns; CloseHandle closes its descriptor
// and deletes it.
struct FileHandle {
    int fd;
};

// Null and INVALID_HANDLE_VALUE both give nullptr, so each call below fails instead of
// dereferencing them.
FileHandle* AsFile(HANDLE h) {
    if (h == nullptr || h == INVALID_HANDLE_VALUE) {
        return nullptr;
    }
    return static_cast<FileHandle*>(h);
}

}  // namespace

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD shareMode, LPVOID security, DWORD creation,
                   DWORD flags, HANDLE templateFile) {
    (void)shareMode;
    (void)security;
    (void)flags;
    (void)templateFile;
    std::string devicePath = platform::ToUtf8(path);
    std::string hostPath = platform::ResolveDevicePath(devicePath);
    int fd = -1;
    // Only OPEN_EXISTING opens anything; another creation mode or an unresolved path leaves fd at
    // -1.
    if (creation == OPEN_EXISTING && !hostPath.empty()) {
        bool write = (access & GENERIC_WRITE) != 0;
        bool read = (access & GENERIC_READ) != 0;
        // Both GENERIC_READ and GENERIC_WRITE give O_RDWR, write alone O_WRONLY, and anything
        // else, zero included, O_RDONLY.
        int mode = write ? (read ? O_RDWR : O_WRONLY) : O_RDONLY;
        fd = platform::OpenRegularFile(hostPath, mode);
    }
    // The observer hears of every attempt, failed ones too.
    platform::Notify(&platform::Observer::FileOpened, devicePath, fd >= 0);
    if (fd < 0) {
        return INVALID_HANDLE_VALUE;
    }
    return new FileHandle{fd};
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, DWORD* read, LPVOID overlapped) {
    (void)overlapped;
    if (read != nullptr) {
        *read = 0;
    }
    FileHandle* f = AsFile(file);
    if (f == nullptr) {
        return FALSE;
    }
    DWORD total = 0;
    auto* out = static_cast<char*>(buffer);
    // A read may return fewer bytes than asked, so it loops; zero means end of file, and *read
    // then holds less than toRead.
    while (total < toRead) {
        ssize_t n = ::read(f->fd, out + total, toRead - total);
        if (n < 0) {
            // On an error *read stays 0 even if some bytes were already copied.
            return FALSE;
        }
        if (n == 0) {
            break;
        }
        total += static_cast<DWORD>(n);
    }
    if (read != nullptr) {
        *read = total;
    }
    return TRUE;
}

DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method) {
    FileHandle* f = AsFile(file);
    if (f == nullptr) {
        return INVALID_SET_FILE_POINTER;
    }
    // Without distanceHigh the signed 32-bit distance is widened alone; with it, high 1 and low 0
    // join into offset 4294967296.
    off_t offset = distance;
    if (distanceHigh != nullptr) {
        offset = static_cast<off_t>(
            (static_cast<std::uint64_t>(static_cast<DWORD>(*distanceHigh)) << 32) |
            static_cast<DWORD>(distance));
    }
    // Any method but FILE_CURRENT or FILE_END seeks from the start.
    int whence = method == FILE_CURRENT ? SEEK_CUR : method == FILE_END ? SEEK_END : SEEK_SET;
    off_t pos = ::lseek(f->fd, offset, whence);
    if (pos < 0) {
        return INVALID_SET_FILE_POINTER;
    }
    if (distanceHigh != nullptr) {
        *distanceHigh = static_cast<LONG>(static_cast<std::uint64_t>(pos) >> 32);
    }
    return static_cast<DWORD>(pos);
}

DWORD GetFileSize(HANDLE file, DWORD* sizeHigh) {
    FileHandle* f = AsFile(file);
    struct stat st {};
    if (f == nullptr || ::fstat(f->fd, &st) != 0) {
        // Failure gives all ones, which the low half of a real size can also equal.
        return 0xFFFFFFFFu;
    }
    auto size = static_cast<std::uint64_t>(st.st_size);
    if (sizeHigh != nullptr) {
        *sizeHigh = static_cast<DWORD>(size >> 32);
    }
    return static_cast<DWORD>(size);
}

BOOL CloseHandle(HANDLE object) {
    FileHandle* f = AsFile(object);
    if (f == nullptr) {
        return FALSE;
    }
    ::close(f->fd);
    delete f;
    return TRUE;
}
