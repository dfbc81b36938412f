/*
 * Runs window commands through the engine's ScriptRunner against a live WindowWorld. FrameHost
 * stands in for the application: it has no screen and counts frames, so a test can make the game
 * act while a script line waits. The tests check each line's result, its error text and, for the
 * listing and opening verbs, the answers and the resulting stacks.
 */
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
    // Frames count from 1 and go on across script lines, but the counter moves just while a
    // callback is set.
    void AdvanceFrames(int n) override {
        for (int i = 0; i < n; ++i)
            if (onFrame) onFrame(++frame);
    }
    // Sets the scale for waits: 0.1 seconds is 6 frames, 2 seconds is 120.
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
        // An exact match opens B once, since the frame number does not repeat.
        if (frame == 30) world.Do("B");
    };

    struct Case {
        const char* line;
        bool ok;
        const char* errorPart;
    };
    // The rows share one runner and run in order. The 0.1 second wait ends well before frame 30
    // and times out; the 2 second wait goes past it and sees B, which the last row then finds on
    // top.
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
        // An empty errorPart is found in any string, so this check has force just for the failing
        // rows.
        EXPECT_NE(error.find(k.errorPart), std::string::npos) << k.line << ": " << error;
    }
}

// What the contact sheet walks: the windows each layer can open, by name, and opening one.
TEST(WindowScriptVerbs, WindowsListsEachLayersOwnWindowsAndOpenOpensOneByName) {
    WindowWorld world;
    FrameHost host;
    std::ostringstream answers, errors;
    engine::ScriptRunner runner(host, answers, errors);
    std::string error;
    ASSERT_TRUE(runner.RunLine("windows Local", error)) << error;
    // The order is the one in which StartScene binds the windows, and pop-ups are marked.
    EXPECT_EQ(answers.str(), "A\nB\nG pop-up\nF pop-up\nM\n") << "the Project layer's S is not the scene's";
    // Empties the stream, so the next check sees the Project answer alone.
    answers.str("");
    ASSERT_TRUE(runner.RunLine("windows Project", error)) << error;
    EXPECT_EQ(answers.str(), "S pop-up\n");

    struct Case {
        const char* line;
        const char* errorPart;  // empty: it passes
    } cases[] = {
        {"open Local B", ""},
        {"open Local G", ""},
        {"open Project S", ""},
        {"open Local S", "no window named 'S' on layer Local"},
        {"open Local Nope", "no window named 'Nope'"},
        {"open Elsewhere B", "no window framework serves layer 'Elsewhere'"},
        {"windows Elsewhere", "no windows on layer 'Elsewhere'"},
        {"open Local", "bad arguments"},
    };
    for (const auto& k : cases) {
        error.clear();
        // An empty errorPart means that the line should succeed.
        EXPECT_EQ(runner.RunLine(k.line, error), !*k.errorPart) << k.line << ": " << error;
        EXPECT_NE(error.find(k.errorPart), std::string::npos) << k.line << ": " << error;
    }
    // The failed opens must leave no trace: just B, then G over it, and S on its own layer.
    EXPECT_EQ(world.StackNames(world.Local()), (std::vector<std::string>{"G", "B"}));
    EXPECT_EQ(world.StackNames(world.ProjectLayer()), std::vector<std::string>{"S"});
}
