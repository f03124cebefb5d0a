// What the program did, as the platform tells its observers, for tests to read.
#pragma once

#include <string>
#include <vector>

#include "platform/core/observer.h"

namespace test {

struct CallLog : platform::Observer {
    struct Shown {
        platform::PresentReason reason;
        int copyRows;
    };
    struct Box {
        std::string text, caption;
    };
    struct Text {
        std::string text;
        int left, top, right, bottom;
    };
    std::vector<Shown> shown;  // every presentation, the reveal's steps included
    long presents = 0;         // frames shown (the window's DC released after drawing)
    std::vector<std::string> cues, filesOpened, filesRefused;
    std::vector<Box> messageBoxes;
    std::vector<MSG> dispatched;
    std::vector<Text> texts;

    void Clear();
    // Presentations since the last Clear that were whole frames, each one copy of 293 rows.
    bool AllWholeFrames() const;

    void Presented(const platform::Surface&, platform::PresentReason reason, int rows) override;
    void CuePlayed(const std::string& path) override { cues.push_back(path); }
    void FileOpened(const std::string& path, bool opened) override;
    void MessageBoxShown(const std::string& text, const std::string& caption) override {
        messageBoxes.push_back({text, caption});
    }
    void Dispatching(const MSG& msg) override { dispatched.push_back(msg); }
    void TextDrawn(const std::string& text, const RECT& r) override;
};

// The log every test process keeps, subscribed on first use.
CallLog& Log();

// Thrown when the game ends itself through ExitProcess, once ThrowOnProcessExit is called.
struct ProcessExited {
    int code;
};
void ThrowOnProcessExit();

}  // namespace test
