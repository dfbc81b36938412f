#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "WindowWorld.h"
#include "engine/automation/AutomationHost.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/ui/Canvas.h"

using namespace tesseltest;

namespace {

// Frames only run a callback: enough for the window verbs, which read the window stacks.
struct FrameHost : engine::AutomationHost {
    engine::Canvas canvas;
    int frame = 0;
    std::function<void(int)> onFrame;
    void AdvanceFrames(int n) override {
        for (int i = 0; i < n; ++i)
            if (onFrame) onFrame(++frame);
    }
    float FrameDuration() const override { return 1.0f / 60; }
    engine::Canvas& GetCanvas() override { return canvas; }
    bool SaveScreenshot(const std::string&, std::string& error) override {
        error = "no screen";
        return false;
    }
    void RequestQuit() override {}
};

}  // namespace

TEST(WindowScriptVerbs, ExpectAndWaitUntilReadTheTopWindowOfEachLayer) {
    WindowWorld world;
    FrameHost host;
    std::ostringstream answers, errors;
    engine::ScriptRunner runner(host, answers, errors);
    world.Do("A");
    world.Do("G");
    // Half a second in, the game opens B over the overlay.
    host.onFrame = [&](int frame) {
        if (frame == 30) world.Do("B");
    };

    struct Case {
        const char* line;
        bool ok;
        const char* errorPart;
    };
    const Case cases[] = {
        {"expect window Local G", true, ""},
        {"expect window Local A", false, "top window of Local is 'G', not 'A'"},
        {"expect window Project S", false, "top window of Project is '', not 'S'"},
        {"expect window Elsewhere G", false, "no top window on layer 'Elsewhere'"},
        {"waituntil window Local B 0.1", false, "timed out"},
        {"waituntil window Local B 2", true, ""},
        {"expect window Local B", true, ""},
    };
    for (const auto& k : cases) {
        std::string error;
        EXPECT_EQ(runner.RunLine(k.line, error), k.ok) << k.line << ": " << error;
        EXPECT_NE(error.find(k.errorPart), std::string::npos) << k.line << ": " << error;
    }
}
