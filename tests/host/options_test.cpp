// The host's own command-line options, and the two texts that tell them: --help and the manual.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "host/options.h"

namespace {

// Builds argv as a shell would, with "redizor" as argv[0] and the line split on whitespace, so
// "--pass-ms=" stays one word. The char pointers borrow from args, which outlives the call.
bool Parse(const std::string& line, host::Options& o, std::string& error) {
    std::istringstream words("redizor " + line);
    std::vector<std::string> args{std::istream_iterator<std::string>(words), {}};
    std::vector<const char*> argv(args.size());
    std::transform(args.begin(), args.end(), argv.begin(), std::mem_fn(&std::string::c_str));
    return host::ParseOptions(static_cast<int>(argv.size()), argv.data(), o, error);
}

// Every option appears in both spellings, "--name value" and "--name=value". The numbers sit at
// their accepted edges: passes 0, pass-ms 60000, scale 16 and fps 1.
TEST(HostOptionsTest, ReadsEachOptionBothWaysToItsLimitsAndRefusesWhatItCannotUse) {
    host::Options o;
    std::string error;
    ASSERT_TRUE(
        Parse("--headless --device /d --passes=0 --pass-ms 60000 --scale=16 --fps 1 "
              "--screenshot-at 1,50,299 --fullscreen --script s --record=r --trace t "
              "--screenshot-dir p --version -h",
              o, error))
        << error;
    EXPECT_TRUE(o.headless && o.fullscreen && o.version && o.help);
    // Concatenation checks all five string options in one comparison: "/d", "s", "r", "t" and "p"
    // join to "/dsrtp".
    EXPECT_EQ(o.deviceDir + o.script + o.record + o.trace + o.screenshotDir, "/dsrtp");
    EXPECT_EQ((std::vector<long>{o.passes, o.passMs, o.scale, o.framesPerSecond}),
              (std::vector<long>{0, 60000, 16, 1}));
    EXPECT_EQ(o.screenshotAt, (std::vector<long>{1, 50, 299}));
    // Each refusal gets fresh Options, one past a limit either side (scale 0 and 17, fps 0 and
    // 1001) or a value missing or malformed. The error must name the option: "--pass-ms=60001" is
    // cut at its '=' to "--pass-ms".
    for (const std::string bad :
         {"--bogus", "--scale", "--scale 0", "--scale 17", "--scale 2x", "--fps 0", "--fps 1001",
          "--passes=-1", "--pass-ms 0", "--pass-ms=60001", "--pass-ms=", "--screenshot-at 1,,2",
          "--screenshot-at=", "--device", "--script", "--record", "--trace", "--screenshot-dir"}) {
        host::Options refused;
        EXPECT_FALSE(Parse(bad, refused, error)) << bad;
        EXPECT_NE(error.find(bad.substr(0, bad.find_first_of(" ="))), std::string::npos) << error;
    }
}

// The controls are told twice, by --help and by the manual page; both must name each option and
// each binding the desktop backend has (one changed in one place and not the other shows here).
TEST(HostOptionsTest, HelpAndManualPageNameEveryOptionAndBinding) {
    std::stringstream manual;
    // REDIZOR_MAN_PAGE comes from the build as the manual's path; an unreadable file leaves the
    // text empty and every name below fails.
    manual << std::ifstream(REDIZOR_MAN_PAGE).rdbuf();
    for (std::string text : {host::UsageText(), manual.str()}) {
        // Dropping backslashes and lowercasing lets "\-\-scale" match "--scale" and "D-pad" match
        // "d-pad".
        text.erase(std::remove(text.begin(), text.end(), '\\'), text.end());  // roff's "\-"
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        std::istringstream names(
            "--device,--scale,--fullscreen,--fps,--record,--headless,--passes,--pass-ms,--script,"
            "--trace,--screenshot-dir,--screenshot-at,--version,--help,d-pad,left stick,"
            "south button (a),(y),back,stylus cursor,taps,minimised,pause,mute,tab");
        // Split on commas only, so names with spaces such as "left stick" stay whole.
        for (std::string name; std::getline(names, name, ',');) {
            EXPECT_NE(text.find(name), std::string::npos) << name << " in " << text.substr(0, 40);
        }
        EXPECT_EQ(text.find("east button"), std::string::npos) << "B does nothing";
    }
}

}  // namespace
