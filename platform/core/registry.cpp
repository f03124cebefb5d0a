// The registry as a text file at the root of the device folder:
//
//   ; comment
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Apps\Vorn Redizor Demo]
//   "InstallDir"="\Program Files\Redizor"
//
// Values are plain strings, taken as written (backslashes are not escapes). The file is read
// afresh on every RegOpenKeyExW, so a key removed while the program runs is missed at once.
// A UTF-8 byte-order mark, as some editors save one, is skipped.
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <sstream>
#include <string>

#include "platform/core/device.h"
#include "platform/core/utf.h"
#include "platform/registry.h"

namespace {

// The handle RegOpenKeyExW hands out: a snapshot of one key's values taken when it was opened. It
// lives until RegCloseKey deletes it.
struct OpenKey {
    std::map<std::string, std::string> values;  // by lower-case value name
};

// Only ASCII letters are lowered. Key and value names therefore match without regard to case only
// in their ASCII letters.
std::string Lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

// Strips every leading and trailing backslash, so "\SOFTWARE\Apps\" and "SOFTWARE\Apps" compare
// equal. A string made only of backslashes, or an empty one, becomes empty.
std::string TrimSlashes(const std::string& s) {
    std::size_t b = s.find_first_not_of('\\');
    std::size_t e = s.find_last_not_of('\\');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The registry file's text, without a leading byte-order mark; empty when there is no file.
std::string RegistryText() {
    std::string text;
    std::string path = platform::ResolveDevicePath("\\registry.txt");
    // An empty resolved path is treated as a missing file, and so is a failed open.
    int fd = path.empty() ? -1 : platform::OpenRegularFile(path, O_RDONLY);
    if (fd < 0) {
        return text;
    }
    char chunk[4096];
    for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) {
        text.append(chunk, std::size_t(n));
    }
    ::close(fd);
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        text.erase(0, 3);
    }
    return text;
}

// HKEY_LOCAL_MACHINE is the only root; any other root has no name, and opening under it fails.
const char* RootName(HKEY root) {
    if (root == HKEY_LOCAL_MACHINE) {
        return "hkey_local_machine";
    }
    return nullptr;
}

}  // namespace

LONG RegOpenKeyExW(HKEY root, LPCWSTR subKey, DWORD options, DWORD access, HKEY* result) {
    (void)options;
    (void)access;
    if (result == nullptr) {
        return ERROR_FILE_NOT_FOUND;
    }
    *result = nullptr;
    const char* rootName = RootName(root);
    if (rootName == nullptr) {
        return ERROR_FILE_NOT_FOUND;
    }
    // The section name to look for, e.g. root HKEY_LOCAL_MACHINE with "\SOFTWARE\Apps\" gives
    // "hkey_local_machine\software\apps".
    std::string wanted =
        Lower(std::string(rootName) + "\\" + TrimSlashes(platform::ToUtf8(subKey)));
    std::istringstream in(RegistryText());
    std::string line;
    bool inKey = false;
    bool found = false;
    // Allocated before the scan so values can be gathered into it. On success the pointer itself
    // becomes the HKEY.
    auto* key = new OpenKey;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == ';' || line[0] == '#') {
            continue;
        }
        // Every header line decides anew whether the lines after it belong to the wanted key. A
        // header without ']' ends the current section. If the key appears in several sections,
        // their values merge and the last one written wins.
        if (line[0] == '[') {
            std::size_t close = line.find(']');
            inKey = close != std::string::npos &&
                    Lower(TrimSlashes(line.substr(1, close - 1))) == wanted;
            // A matching section makes the open succeed even if it holds no values.
            found = found || inKey;
            continue;
        }
        if (!inKey || line[0] != '"') {
            continue;
        }
        // A value line has the form "name"="value", and the line's last character must be the
        // closing quote. For "A"="b", nameEnd is 2, so name = "A" and value = "b". The size check
        // turns away "A"=" because its last quote is the value's opening one.
        std::size_t nameEnd = line.find("\"=\"", 1);
        if (nameEnd == std::string::npos || line.back() != '"' || line.size() < nameEnd + 4) {
            continue;
        }
        std::string name = line.substr(1, nameEnd - 1);
        std::string value = line.substr(nameEnd + 3, line.size() - nameEnd - 4);
        key->values[Lower(name)] = value;
    }
    if (!found) {
        delete key;
        return ERROR_FILE_NOT_FOUND;
    }
    *result = reinterpret_cast<HKEY>(key);
    return ERROR_SUCCESS;
}

// The value is returned as REG_SZ, in UTF-16 with its terminator. For "abc", needed is 8 bytes.
// With no data buffer, only the size is reported, and the call succeeds. A buffer that is too
// small gets the needed size and ERROR_MORE_DATA.
LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* dataSize) {
    (void)reserved;
    // The predefined root is not an OpenKey, so it cannot be read through the cast.
    if (key == nullptr || key == HKEY_LOCAL_MACHINE) {
        return ERROR_FILE_NOT_FOUND;
    }
    auto* open = reinterpret_cast<OpenKey*>(key);
    auto it = open->values.find(Lower(platform::ToUtf8(valueName)));
    if (it == open->values.end()) {
        return ERROR_FILE_NOT_FOUND;
    }
    std::u16string value = platform::ToUtf16(it->second);
    DWORD needed = static_cast<DWORD>((value.size() + 1) * sizeof(WCHAR));
    if (type != nullptr) {
        *type = REG_SZ;
    }
    if (dataSize == nullptr) {
        return ERROR_MORE_DATA;
    }
    if (data == nullptr || *dataSize < needed) {
        *dataSize = needed;
        return data == nullptr ? ERROR_SUCCESS : ERROR_MORE_DATA;
    }
    std::memcpy(data, value.c_str(), needed);
    *dataSize = needed;
    return ERROR_SUCCESS;
}

// Frees the snapshot RegOpenKeyExW allocated. The predefined root was never allocated, so it is
// refused.
LONG RegCloseKey(HKEY key) {
    if (key == nullptr || key == HKEY_LOCAL_MACHINE) {
        return ERROR_FILE_NOT_FOUND;
    }
    delete reinterpret_cast<OpenKey*>(key);
    return ERROR_SUCCESS;
}
