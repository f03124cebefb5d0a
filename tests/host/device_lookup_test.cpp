// Finding the data without options: the environment, the player's data folder, the installed
// data, then beside the binary; the first that holds the game's data.
#include <gtest/gtest.h>

#include "host/device_lookup.h"
#include "support/temp_device.h"

namespace {

TEST(DeviceLookupTest, TriesThePlacesInOrderAndTakesTheFirstThatHoldsData) {
    test::TempDevice root;
    const std::string r = root.path();
    host::LookupPlaces places{r + "/env", r + "/xdg", r + "/usr/share/redizor", r + "/bin"};
    EXPECT_EQ(host::DeviceCandidates({"", "", "/opt/x", ""}),
              (std::vector<std::string>{"/opt/x/device"}))
        << "places not known are skipped";
    EXPECT_EQ(host::FindDeviceFolder(places), "");
    const std::pair<const char*, std::string> steps[] = {
        {"bin/device/registry.txt", r + "/bin/device"},
        {"share/redizor/device/registry.txt", r + "/bin/../share/redizor/device"},  // moved
        {"usr/share/redizor/device/Program Files/Redizor/image/a.dc8",
         r + "/usr/share/redizor/device"},
        {"xdg/redizor/device/registry.txt", r + "/xdg/redizor/device"},
        {"env/unrelated.txt", r + "/xdg/redizor/device"},  // a folder without the data
        {"env/registry.txt", r + "/env"},
    };
    for (const auto& [file, found] : steps) {
        root.WriteText(file, "x");
        EXPECT_EQ(host::FindDeviceFolder(places), found) << file;
    }
}

}  // namespace
