// The device folder: paths matched name by name without regard to case, files, and the
// registry file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/cue_paths.h"
#include "platform/core/device.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "support/temp_device.h"

namespace {

// Each test gets its own temporary folder as the device root. The member is built before the
// constructor body runs, so path() is ready there.
struct Device : ::testing::Test {
    Device() { platform::SetDeviceRoot(device.path()); }
    test::TempDevice device;
};

// Each name is matched on its own without regard to case. Either slash separates, and doubled
// separators count as one. A trailing separator gives the folder. A name must match whole (".dc"
// does not find ".dc8"), and a ".." component gives "" even when it leads back inside.
TEST_F(Device, PathsMatchEachNameWithoutRegardToCaseAndStayInside) {
    device.WriteText("Program Files/Redizor/image/Start.DC8", "x");
    const std::string folder = device.path() + "/Program Files/Redizor";
    const struct {
        const char* path;
        std::string found;
    } cases[] = {
        {"\\Program Files\\Redizor\\image\\Start.DC8", folder + "/image/Start.DC8"},
        {"\\program files\\REDIZOR\\IMAGE\\start.dc8", folder + "/image/Start.DC8"},
        {"/Program Files\\\\Redizor//image\\start.dc8", folder + "/image/Start.DC8"},
        {"\\PROGRAM FILES\\redizor\\", folder},
        {"\\Program Files\\Redizor\\image\\start.dc", ""},
        {"\\Program Files\\Redizor\\..\\Redizor\\image\\start.dc8", ""},  // no way out by ..
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::ResolveDevicePath(c.path), c.found) << c.path;
    }
}

// A folder is refused as a file, and the file is found through names that differ in case from the
// written ones.
TEST_F(Device, OnlyRegularFilesOpenAndTheyReadToTheirEnd) {
    device.WriteText("vorndc8/score.uc2", "abcdef");
    EXPECT_EQ(CreateFileW(u"\\vorndc8", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
    HANDLE f =
        CreateFileW(u"\\VornDC8\\Score.UC2", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    char buffer[8] = {};
    DWORD got = 0;
    // Asking for 8 bytes of a 6-byte file succeeds with got = 6.
    EXPECT_TRUE(ReadFile(f, buffer, 8, &got, nullptr));
    EXPECT_EQ(std::string(buffer, got), "abcdef") << "the end of the file is a short read";
    // SetFilePointer returns the new offset, 3, so the next one-byte read is 'd', the fourth byte.
    EXPECT_EQ(SetFilePointer(f, 3, nullptr, FILE_BEGIN), 3u);
    EXPECT_TRUE(ReadFile(f, buffer, 1, &got, nullptr));
    EXPECT_EQ(buffer[0], 'd');
    EXPECT_EQ(GetFileSize(f, nullptr), 6u);
    EXPECT_TRUE(CloseHandle(f));
}

// The FIFOs stand where a picture, a cue and the registry file are looked for; each must count as
// absent.
TEST_F(Device, AFifoInPlaceOfAFileIsAMissingFileAtOnce) {
    ::alarm(10);  // an open that waits for the FIFO's writer would hang the test for good
    for (const char* name : {"start.dc8", "start.wav", "registry.txt"}) {
        ASSERT_EQ(::mkfifo((device.path() + "/" + name).c_str(), 0600), 0) << name;
    }
    // Pictures and the ranking file open alike, for reading through CreateFileW.
    EXPECT_EQ(CreateFileW(u"\\Start.DC8", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
    // A cue that is not a regular file resolves to an empty host path.
    EXPECT_EQ(platform::ResolveCuePath(u"\\start.wav").hostPath, "") << "cues: none to play";
    HKEY key = nullptr;
    // With registry.txt a FIFO, no key opens at all.
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE", 0, KEY_READ, &key),
              ERROR_FILE_NOT_FOUND);
    ::alarm(0);
}

// A leading BOM is skipped. Section names match without regard to case, and a trailing backslash
// and a missing leading one are accepted. CRLF and LF endings both parse, ';' lines are comments,
// and a value without its closing quote is dropped. A value belongs only to the section above it.
TEST_F(Device, TheRegistryFileGivesKeysAndStringValues) {
    device.WriteText(
        "registry.txt",
        "\xEF\xBB\xBF[hkey_local_machine\\software\\apps\\vorn redizor demo\\]\n"  // a UTF-8 BOM
        "\"InstallDir\"=\"\\Program Files\\Redizor\\\"\r\n\"Empty\"=\"\"\n"
        "\"Broken\"=\"no closing quote\n; comment\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\n"
        "\"InstallDir\"=\"\\x\"\n[HKEY_LOCAL_MACHINE\\Next]\n\"Later\"=\"x\"\n");
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"\\SOFTWARE\\Apps\\Vorn Redizor Demo", 0, KEY_READ,
                            &key),
              ERROR_SUCCESS);
    // Size checks: "\Program Files\Redizor\" is 23 UTF-16 units, plus the terminator 24, which is
    // 48 bytes, and "" needs 2. With too little room (10), the call leaves the value unwritten and
    // reports the 48 it needs. A name not found leaves the size as given, 64.
    const struct {
        const WCHAR* name;
        DWORD room;  // bytes; the size the call leaves, with the terminator, follows
        LONG result;
        std::u16string value;
        DWORD size;
    } queries[] = {
        {u"installdir", 64, ERROR_SUCCESS, u"\\Program Files\\Redizor\\", 48},
        {u"InstallDir", 10, ERROR_MORE_DATA, u"", 48},
        {u"Empty", 64, ERROR_SUCCESS, u"", 2},
        {u"Broken", 64, ERROR_FILE_NOT_FOUND, u"", 64},
        {u"Later", 64, ERROR_FILE_NOT_FOUND, u"", 64},
    };
    for (const auto& q : queries) {
        WCHAR value[32] = {};
        DWORD size = q.room;
        auto* bytes = reinterpret_cast<BYTE*>(value);
        EXPECT_EQ(RegQueryValueExW(key, q.name, nullptr, nullptr, bytes, &size), q.result);
        EXPECT_EQ(std::u16string(value), q.value);
        EXPECT_EQ(size, q.size);
    }
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // A root handle other than HKEY_LOCAL_MACHINE is refused, even for a section the file holds.
    const auto otherRoot = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u));
    EXPECT_NE(RegOpenKeyExW(otherRoot, u"SOFTWARE\\Other", 0, KEY_READ, &key), ERROR_SUCCESS);
    // Only whole section paths open: "SOFTWARE" is a prefix of sections but not one itself.
    EXPECT_NE(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE", 0, KEY_READ, &key), ERROR_SUCCESS);
    device.Remove("registry.txt");  // read afresh on every open: the key is gone at once
    EXPECT_NE(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Other", 0, KEY_READ, &key),
              ERROR_SUCCESS);
}

}  // namespace
