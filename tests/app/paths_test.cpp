// The install directory from the registry and the paths built from it in one shared buffer.
#include <gtest/gtest.h>

#include "app/paths.h"
#include "platform/core/utf.h"
#include "platform/headless/headless.h"
#include "support/call_log.h"
#include "support/temp_device.h"

namespace {

using platform::ToUtf8;

// Each test runs on a fresh temporary device installed as the headless backend, with the call log
// emptied so that earlier message boxes don't count.
class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Config config;
        config.deviceDir = device.path();
        config.quiet = true;
        headless::Install(config);
        test::Log().Clear();
    }
    // Constructed with the fixture, so its path exists before SetUp hands it to the backend.
    test::TempDevice device;
};

TEST_F(PathsTest, PathIsDirectoryFolderAndNameInTheOneBuffer) {
    // The cases are a directory without a trailing separator, one ending in a separator (which
    // gives a doubled one) and an empty one.
    for (std::string dir : {"\\Program Files\\Redizor", "\\Games\\", ""}) {
        device.WriteRegistry(dir);
        ReadInstallDir();
        LPWSTR image = ImagePath(u"\\menu.dc8");
        EXPECT_EQ(ToUtf8(image), dir + "\\image\\menu.dc8") << "no separator added or removed";
        LPWSTR sound = SoundPath(u"\\menu.mc8");
        EXPECT_EQ(image, sound) << "the sound path overwrites the image path";
        EXPECT_EQ(ToUtf8(sound), dir + "\\sound\\menu.mc8");
    }
    EXPECT_TRUE(test::Log().messageBoxes.empty());
}

TEST_F(PathsTest, DirectoryThatCannotBeReadLeavesTheOneBefore) {
    auto expect = [&](const std::string& dir, std::size_t boxes) {
        ReadInstallDir();
        EXPECT_EQ(ToUtf8(g_installDir), dir);
        EXPECT_EQ(test::Log().messageBoxes.size(), boxes) << "a missing key is reported each time";
    };
    // Before any registry file exists, the read fails, the directory is empty and one box is
    // shown.
    expect("", 1);
    EXPECT_EQ(test::Log().messageBoxes[0].text,
              "This is a problem in process of installation please reinstall");
    EXPECT_EQ(test::Log().messageBoxes[0].caption, "Message");
    device.WriteRegistry("\\First");
    expect("\\First", 1);
    // With the file gone the key is missing again: the directory is kept and a second box appears.
    device.Remove("registry.txt");
    expect("\\First", 2);
    const std::string fits(126, 'a');  // 126 units and the terminator fill the 255-byte query
    device.WriteRegistry(fits);
    expect(fits, 2);
    // 127 units plus the terminator need 256 bytes, one more than the query holds, so the earlier
    // value stays and no box is shown.
    device.WriteRegistry(std::string(127, 'b'));
    expect(fits, 2);
    device.WriteText("registry.txt", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Apps\\Vorn Redizor Demo]\n");
    expect(fits, 2);  // a missing value is not reported
}

}  // namespace
