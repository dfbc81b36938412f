/*
 * Feeds script lines to ScriptRunner through a fake host and checks the answers, pointer events,
 * touch positions and frames used. The host passes frames through the real Input code, so a finger
 * verb reaches the listeners on a small canvas just as a touch would. With 0.1 s per frame,
 * durations turn into small frame counts. Most tests run single lines; others run whole scripts,
 * where RunFile stops at the first failing line and reports on the error stream, while RunStream
 * answers on the output stream and goes on. Input, the scene registry and the window query are
 * global, so they are reset around their use.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/automation/AutomationHost.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/input/PointerListener.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A bare canvas (1920×1080, scale 0.75) run one input frame at a time.
class FakeHost : public AutomationHost {
public:
    // Input is global, so a finger left down by an earlier test would otherwise still be held
    // here.
    FakeHost() { Input::Reset(); }
    ~FakeHost() override {
        Input::Reset();
        // A test's query may hold references to its locals, so it must not stay installed after
        // the test.
        SetTopWindowQuery({});
    }
    void AdvanceFrames(int n) override {
        for (int i = 0; i < n; ++i) {
            // Input runs first, then the frame is counted, its touches are recorded and the hook
            // is called. A change made by the hook in frame n is therefore visible to the runner
            // once frame n is done, but not to the input of that frame.
            Input::ProcessFrame(canvas);
            ++frames;
            for (auto& t : Input::Touches()) touches.push_back(t.position);
            if (onFrame) onFrame(frames);
        }
    }
    float FrameDuration() const override { return 0.1f; }  // coarse, to keep the counts readable
    Canvas& GetCanvas() override { return canvas; }
    bool SaveScreenshot(const std::string& path, std::string& error) override {
        // One reserved path fails, so that the runner's error branch can be reached without
        // touching the disk.
        if (path == "denied.png") {
            error = "permission denied";
            return false;
        }
        shots.push_back(path);
        return true;
    }
    void RequestQuit() override { quit = true; }

    Canvas canvas;
    int frames = 0;
    std::vector<Vec2> touches;  // every touch position seen, frame by frame
    std::vector<std::string> shots;
    bool quit = false;
    // Called after each frame with the number of frames since the host was made, starting at 1. It
    // lets a test change the scene in the middle of a verb that takes time.
    std::function<void(int frame)> onFrame;
};

// A runner with its host, its two output streams and a small scene. The runner works on the host
// and streams declared above it, so they must stay before it: members are built in order and
// destroyed in reverse.
struct Fixture {
    FakeHost host;
    std::ostringstream out, err;
    ScriptRunner runner{host, out, err};
    std::vector<std::string> events;

    Fixture() {
        // Window/panel/sugar: a box at canvas (400..600, 400..600) = screen (300..450).
        NodePtr window = Add(host.canvas.Root(), "Window");
        NodePtr panel = Add(*window, "panel");
        NodePtr sugar = Add(*panel, "sugar", {400, 400}, {200, 200});
        sugar->AddComponent<Graphic>();
        auto* l = sugar->AddComponent<PointerListener>();
        // The handlers capture this, so a Fixture has to stay where it was built. Only these four
        // kinds are recorded; drag moves leave no entry in events.
        for (auto kind : {IPointerHandler::Down, IPointerHandler::Up, IPointerHandler::Click, IPointerHandler::BeginDrag})
            l->Add(kind, [this, kind](const PointerEventData&) { events.push_back(Name(kind)); });
        NodePtr label = Add(*window, "label");
        // The text sits on a child, so verbs aimed at "label" have to look below the target to
        // find it.
        Add(*label, "inner")->AddComponent<Text>()->text = "Hello there";
        Add(host.canvas.Root(), "hidden")->SetActive(false);
    }
    static const char* Name(IPointerHandler::Kind k) {
        switch (k) {
            case IPointerHandler::Down: return "down";
            case IPointerHandler::Up: return "up";
            case IPointerHandler::Click: return "click";
            default: return "begindrag";
        }
    }
    // With anchors and pivot at zero, pos is the lower left corner of the box in canvas units,
    // relative to the parent. Screen pixels are 0.75 times that, and y grows upwards.
    static NodePtr Add(Node& parent, const std::string& name, Vec2 pos = {}, Vec2 size = {100, 100}) {
        NodePtr n = Node::Create(name);
        n->anchorMin = n->anchorMax = n->pivot = {0, 0};
        n->anchoredPosition = pos;
        n->sizeDelta = size;
        parent.AddChild(n);
        return n;
    }
    // Folds success and error text into one string, so a single comparison checks both that a line
    // failed and why.
    std::string Run(const std::string& line) {
        std::string error;
        return runner.RunLine(line, error) ? "ok" : error;
    }
};

TEST(ScriptRunner, TimeVerbsAdvanceFrames) {
    Fixture f;
    struct Case {
        const char* line;
        int frames;
    } cases[] = {{"frames 3", 3}, {"wait 0.5", 5}, {"wait 0", 0}, {"# comment", 0}, {"   ", 0}, {"frames 2 # two", 2}};
    // At 0.1 s per frame "wait 0.5" takes 5 frames. Blank lines and comments succeed without
    // taking one, and a comment may follow a verb on its line.
    for (auto& c : cases) {
        SCOPED_TRACE(c.line);
        int before = f.host.frames;
        EXPECT_EQ(f.Run(c.line), "ok");
        EXPECT_EQ(f.host.frames - before, c.frames);
    }
}

TEST(ScriptRunner, TapAtATargetGoesThroughTheRealInputPath) {
    Fixture f;
    // The path leaves out "panel", which lies between the two: a step in a target path matches a
    // descendant, not only a direct child.
    EXPECT_EQ(f.Run("tap Window/sugar"), "ok");
    EXPECT_EQ(f.events, (std::vector<std::string>{"down", "up", "click"}));
    ASSERT_FALSE(f.host.touches.empty());
    EXPECT_EQ(f.host.touches.front(), Vec2(375, 375));  // centre of the target in screen pixels
    EXPECT_FALSE(f.runner.FingerHeld());
}

TEST(ScriptRunner, DoubletapGivesTwoClicks) {
    Fixture f;
    EXPECT_EQ(f.Run("doubletap sugar"), "ok");
    // There is no event of its own for a double tap; it is two complete taps.
    EXPECT_EQ(f.events, (std::vector<std::string>{"down", "up", "click", "down", "up", "click"}));
}

TEST(ScriptRunner, FingerGlidesInPerFrameSteps) {
    Fixture f;
    EXPECT_EQ(f.Run("down 100 100"), "ok");
    EXPECT_EQ(f.Run("move 300 100 0.4"), "ok");
    EXPECT_EQ(f.Run("moveby 0 -50"), "ok");  // default 0.3 s
    EXPECT_EQ(f.Run("up"), "ok");
    // The press takes 1 frame, 0.4 s gives 4 steps of 50 px, the default 0.3 s gives 3 steps of
    // 50/3 px, and the release takes 1 more frame at the last position: 9 in all.
    std::vector<Vec2> expected = {{100, 100}, {150, 100}, {200, 100}, {250, 100}, {300, 100},
                                  {300, 100 - 50.0f / 3}, {300, 100 - 100.0f / 3}, {300, 50}, {300, 50}};
    // The loop indexes touches by the expected size, so a shorter list has to end the test here.
    ASSERT_EQ(f.host.touches.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(f.host.touches[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(f.host.touches[i].y, expected[i].y, 1e-3f) << i;
    }
}

TEST(ScriptRunner, StrokesShakeTheHeldFinger) {
    Fixture f;
    f.Run("down 500 500");
    // A stroke is two frames, one 40 px down and one back, so two strokes after the press leave 5
    // positions and the finger where it began.
    EXPECT_EQ(f.Run("strokes 40 2"), "ok");
    std::vector<Vec2> expected = {{500, 500}, {500, 460}, {500, 500}, {500, 460}, {500, 500}};
    EXPECT_EQ(f.host.touches, expected);
}

TEST(ScriptRunner, CircleGoesRoundTheTargetCentre) {
    Fixture f;
    f.Run("down 475 375");  // 100 px right of the sugar's centre
    // One turn in 0.4 s is 4 steps of 90 degrees. Starting right of the centre (375, 375), the
    // first step ends above it at (375, 475) and the fourth is back at the start.
    EXPECT_EQ(f.Run("circle sugar 100 1 0.4"), "ok");
    // Entry 0 is the press itself, so the circle's own steps are entries 1 to 4.
    ASSERT_EQ(f.host.touches.size(), 5u);
    Vec2 quarter = f.host.touches[1], end = f.host.touches[4];
    EXPECT_NEAR(quarter.x, 375, 1e-2f);
    EXPECT_NEAR(quarter.y, 475, 1e-2f);
    EXPECT_NEAR(end.x, 475, 1e-2f);
    EXPECT_NEAR(end.y, 375, 1e-2f);
}

TEST(ScriptRunner, SwipeDragsFromTheTarget) {
    Fixture f;
    EXPECT_EQ(f.Run("swipe sugar 200 0 0.2"), "ok");
    // Once the movement counts as a drag, the release gives no click.
    EXPECT_EQ(f.events, (std::vector<std::string>{"down", "begindrag", "up"}));
    // The drag starts at the target's centre and DX is in screen pixels: 375 + 200 = 575.
    EXPECT_EQ(f.host.touches.back(), Vec2(575, 375));
}

// A finger cannot act where there is no screen, and a press goes to whatever is on top: a
// script aimed at a parked or covered element fails instead of touching something else.
TEST(ScriptRunner, FingerVerbsAtTargetsOffTheScreenOrCoveredFail) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;  // all but the last must pass
        std::string error;               // of the last; empty: it passes
    } cases[] = {
        {"tap a parked dish", {"tap parked"}, "target 'parked' is off the screen: its centre (2325, 375) lies outside 1920x1080"},
        {"down at it", {"down parked"}, "target 'parked' is off the screen"},
        {"doubletap it", {"doubletap parked"}, "target 'parked' is off the screen"},
        {"swipe from it", {"swipe parked -400 0"}, "target 'parked' is off the screen"},
        {"move onto it", {"down 100 100", "move parked"}, "target 'parked' is off the screen"},
        {"circle round it", {"down 100 100", "circle parked 50 1 0.2"}, "target 'parked' is off the screen"},
        {"below the screen", {"tap sunk"}, "target 'sunk' is off the screen: its centre (375, -75)"},
        {"covered", {"tap Window/sugar"}, "target 'Window/sugar' is covered at (375, 375): a touch there goes to 'Canvas/lid'"},
        {"down on a covered target", {"down Window/sugar"}, "is covered"},
        {"inactive", {"tap hidden"}, "target 'hidden' is inactive"},
        {"a glide may pass under a cover", {"down 100 100", "move Window/sugar"}, ""},
        {"a label on what catches the touch", {"tap lid/caption"}, ""},
        {"a part of the target", {"tap lid"}, ""},
        {"nothing catches it there", {"tap label/inner"}, ""},
    };
    for (const auto& k : cases) {
        // A new fixture per case, so that neither a held finger nor recorded events carry over to
        // the next one.
        Fixture f;
        // The centre is at canvas (3100, 500), which times 0.75 is the (2325, 375) in the message,
        // right of the 1920 px wide screen.
        Fixture::Add(f.host.canvas.Root(), "parked", {3000, 400}, {200, 200})->AddComponent<Graphic>();
        // Here the centre is at canvas (500, -100), or (375, -75) on the screen, below its lower
        // edge.
        Fixture::Add(f.host.canvas.Root(), "sunk", {400, -200}, {200, 200})->AddComponent<Graphic>();
        // Added last, so it lies on top of Window. It spans canvas 350..650 and hides the sugar's
        // 400..600 box, but leaves the label at 0..100 free.
        NodePtr lid = Fixture::Add(f.host.canvas.Root(), "lid", {350, 350}, {300, 300});
        lid->AddComponent<Graphic>();
        // Centred on the lid but without a Graphic, so a touch there goes to the lid, its parent.
        // The runner accepts that as hitting the target.
        Fixture::Add(*lid, "caption", {100, 100}, {100, 100});
        for (size_t i = 0; i + 1 < k.lines.size(); ++i) ASSERT_EQ(f.Run(k.lines[i]), "ok") << k.name;
        std::string result = f.Run(k.lines.back());
        if (k.error.empty()) {
            EXPECT_EQ(result, "ok") << k.name;
        } else {
            // Looks for a part of the message, since some cases give only its beginning or a few
            // words from the middle.
            EXPECT_NE(result.find(k.error), std::string::npos) << k.name << ": " << result;
            // This also holds for the cases that press first: (100, 100) on the screen is canvas
            // (133, 133), away from the sugar, which has the only listener.
            EXPECT_TRUE(f.events.empty()) << k.name << ": nothing was touched";
        }
    }
}

TEST(ScriptRunner, ScenesListsAndSceneLoadsByName) {
    SceneManager::Reset();
    Fixture f;
    // The scene verb asks for a load, and ProcessPendingLoad carries it out. The fake host does
    // not call that itself, so the hook does it after each frame.
    f.host.onFrame = [&](int) { SceneManager::ProcessPendingLoad(f.host.canvas); };
    std::vector<std::string> built;
    for (const char* name : {"Splash", "Kitchen", "Garden"})
        SceneManager::Register(name, [&built, name](Node&) { built.push_back(name); });
    EXPECT_EQ(f.Run("scenes"), "ok");
    EXPECT_EQ(f.out.str(), "Splash\nKitchen\nGarden\n") << "in the order they were registered";
    EXPECT_EQ(f.Run("scene Kitchen"), "ok");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Kitchen");
    EXPECT_EQ(built, std::vector<std::string>{"Kitchen"});
    EXPECT_EQ(f.Run("scene Cellar"), "no scene named 'Cellar'");
    EXPECT_EQ(f.Run("scene"), "bad arguments, expected: scene NAME");
    // Neither the unknown name nor the missing argument changed the active scene.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Kitchen");
    // The registered builders refer to the local list built, so they have to be gone before it is.
    SceneManager::Reset();
}

TEST(ScriptRunner, ChecksAndPrint) {
    Fixture f;
    // The lines share one fixture and run in order. "up" and "move 1 2" fail only because no line
    // before them leaves a finger down, so take care when adding a case.
    struct Case {
        const char* line;
        const char* result;
    } cases[] = {
        {"expect active Window/sugar", "ok"},
        {"expect inactive hidden", "ok"},
        {"expect active hidden", "'hidden' is inactive"},
        {"expect inactive sugar", "'sugar' is active"},
        {"expect text Window/label Hello there", "ok"},
        {"expect text label \"Hello there\"", "ok"},
        {"expect text label Goodbye", "text of 'label' is \"Hello there\", not \"Goodbye\""},
        {"expect text sugar x", "'sugar' has no text"},
        {"expect active Window/nothing", "target 'Window/nothing' not found"},
        {"tap nothing", "target 'nothing' not found"},
        {"expect window Local MenuWindow", "window verbs are not available: no window framework is installed"},
        {"bake pizza", "unknown verb 'bake'"},
        {"wait soon", "bad arguments, expected: wait SECONDS"},
        {"frames 1.5", "bad arguments, expected: frames N"},
        {"up", "up needs a finger down first"},
        {"move 1 2", "move needs a finger down first"},
        {"expect sideways sugar", "bad arguments, expected: expect active|inactive TARGET | expect text TARGET TEXT | expect window LAYER NAME"},
        {"shot denied.png", "screenshot failed: permission denied"},
        {"shot frame.png", "ok"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(f.Run(c.line), c.result);
    }
    // The refused "denied.png" must not appear in the list.
    EXPECT_EQ(f.host.shots, std::vector<std::string>{"frame.png"});
    EXPECT_EQ(f.Run("print label"), "ok");
    EXPECT_EQ(f.Run("print hidden"), "ok");
    EXPECT_EQ(f.Run("print sugar"), "ok");
    // Print gives the target's text if it has one, and otherwise whether it is active.
    EXPECT_EQ(f.out.str(), "Hello there\ninactive\nactive\n");
}

TEST(ScriptRunner, NumbersBeyondTheLimitsAreRefusedNotWrapped) {
    // Each of these once wrapped round to a negative or zero count and silently did nothing.
    Fixture f;
    // The move verbs need a held finger; without one they would fail for that reason before their
    // numbers mattered.
    f.Run("down 500 500");
    // 3601 and 216001 are one past their limits, and 2147483648 is one more than a 32-bit int can
    // hold. A negative count is a malformed argument, not a limit, and gets the usage message
    // instead.
    struct Case {
        const char* line;
        const char* result;
    } cases[] = {
        {"wait 1e30", "SECONDS is beyond the limit of 3600"},
        {"wait 3601", "SECONDS is beyond the limit of 3600"},
        {"frames 2147483648", "N is beyond the limit of 216000"},
        {"frames 216001", "N is beyond the limit of 216000"},
        {"strokes 10 1e12", "N is beyond the limit of 10000"},
        {"strokes 1e30 1", "DY is beyond the limit of 1e+06"},
        {"move 1e30 5", "X is beyond the limit of 1e+06"},
        {"moveby 0 -1e30", "DY is beyond the limit of 1e+06"},
        {"move 5 5 1e30", "SECONDS is beyond the limit of 3600"},
        {"circle sugar 1e30 1 1", "RADIUS is beyond the limit of 1e+06"},
        {"circle sugar 10 1e30 1", "TURNS is beyond the limit of 1000"},
        {"circle sugar 10 1 1e30", "SECONDS is beyond the limit of 3600"},
        {"waituntil active hidden 1e30", "SECONDS is beyond the limit of 3600"},
        {"swipe sugar 1e30 0", "DX is beyond the limit of 1e+06"},
        {"frames -1", "bad arguments, expected: frames N"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.line);
        int before = f.host.frames;
        EXPECT_EQ(f.Run(c.line), c.result);
        EXPECT_EQ(f.host.frames, before);  // refused before any time passed
    }
    f.Run("up");
    f.Run("down 0 0");
    EXPECT_EQ(f.Run("move 1000000 -1000000 0"), "ok");  // the limits themselves are fine
    EXPECT_EQ(f.Run("up"), "ok");
}

TEST(ScriptRunner, OverlongLineIsAnErrorInBothModes) {
    // The first 10 characters are a valid line and the rest is a comment, so only the length, 10
    // bytes over the limit, can make it fail. Were it accepted, the frame count would show it.
    const std::string longLine = "frames 1 #" + std::string(ScriptRunner::kMaxLineLength, 'x');
    {
        Fixture f;
        std::string path = ::testing::TempDir() + "ld_script_long.txt";
        std::ofstream(path) << "frames 1\n" << longLine << "\nframes 5\n";
        EXPECT_FALSE(f.runner.RunFile(path));
        // rfind with position 0 matches only at the start, so the report has to begin with line
        // number 2 and the start of the line itself.
        EXPECT_EQ(f.err.str().rfind("2: frames 1 #xxx", 0), 0u) << f.err.str();
        EXPECT_NE(f.err.str().find(": line longer than 4096 bytes"), std::string::npos) << f.err.str();
        EXPECT_EQ(f.host.frames, 1);
        std::remove(path.c_str());
    }
    {
        Fixture f;
        std::istringstream in("frames 1\n" + longLine + "\nframes 5\n");
        // Stream mode normally goes on after a failing line; an overlong one is the exception.
        EXPECT_FALSE(f.runner.RunStream(in));
        EXPECT_NE(f.out.str().find("error: frames 1 #xxx"), std::string::npos) << f.out.str();
        EXPECT_EQ(f.host.frames, 1);  // where the next line begins is unknown: the run ended
    }
    {
        // A line just at the limit is still a line.
        Fixture f;
        // "frames 2 #" has 10 characters, so the whole line is exactly kMaxLineLength long, not
        // counting the line break.
        std::string atLimit = "frames 2 #" + std::string(ScriptRunner::kMaxLineLength - 10, 'y');
        std::istringstream in(atLimit + "\n");
        EXPECT_TRUE(f.runner.RunStream(in));
        EXPECT_EQ(f.host.frames, 2);
    }
}

TEST(ScriptRunner, EndlessInputWithoutLineBreaksStopsAtTheLimit) {
    // /dev/zero once grew the line buffer by hundreds of megabytes a second.
    Fixture f;
    // The device never ends and never yields a line break, so it matters that this call returns at
    // all.
    EXPECT_FALSE(f.runner.RunFile("/dev/zero"));
    // Zero bytes are shown as question marks, which keeps the report printable.
    EXPECT_NE(f.err.str().find("1: ???"), std::string::npos) << f.err.str();
    EXPECT_NE(f.err.str().find("line longer than 4096 bytes"), std::string::npos) << f.err.str();
}

TEST(ScriptRunner, WindowVerbsUseTheInstalledQuery) {
    Fixture f;
    std::string top = "SplashWindow";
    // Returns whether the layer has a top window and puts its name into the second argument.
    // Capturing top by reference lets the hook below change the answer during a wait.
    SetTopWindowQuery([&top](const std::string& layer, std::string& name) {
        if (layer != "Local") return false;
        name = top;
        return true;
    });
    EXPECT_EQ(f.Run("expect window Local SplashWindow"), "ok");
    EXPECT_EQ(f.Run("expect window Local MenuWindow"), "top window of Local is 'SplashWindow', not 'MenuWindow'");
    EXPECT_EQ(f.Run("expect window Project Settings"), "no top window on layer 'Project'");
    // The expect lines took no frames, so frame 4 is the fourth frame of the wait, well within its
    // 2 s or 20 frames.
    f.host.onFrame = [&top](int frame) {
        if (frame == 4) top = "MenuWindow";
    };
    EXPECT_EQ(f.Run("waituntil window Local MenuWindow 2"), "ok");
    EXPECT_EQ(f.host.frames, 4);
}

TEST(ScriptRunner, WaituntilAdvancesUntilItHoldsOrTimesOut) {
    Fixture f;
    // Find also returns inactive nodes. The canvas tree owns the node, and the pointer is good as
    // long as the fixture lives.
    Node* hidden = f.host.canvas.Root().Find("hidden");
    f.host.onFrame = [hidden](int frame) {
        if (frame == 3) hidden->SetActive(true);
    };
    // The condition is tested again after each frame, so the wait ends with frame 3 and does not
    // use up its time.
    EXPECT_EQ(f.Run("waituntil active hidden"), "ok");
    EXPECT_EQ(f.host.frames, 3);
    hidden->SetActive(false);
    f.host.onFrame = {};
    int before = f.host.frames;
    // The message carries the reason of the last failed check, and 1 s is the 10 frames counted
    // below.
    EXPECT_EQ(f.Run("waituntil active hidden 1"), "timed out after 1 s: 'hidden' is inactive");
    EXPECT_EQ(f.host.frames - before, 10);
    // For a wait, a missing target is no immediate error, since it may still appear; it is
    // reported when the time is up.
    EXPECT_EQ(f.Run("waituntil active ghost 0.2"), "timed out after 0.2 s: target 'ghost' not found");
}

TEST(ScriptRunner, FileModeStopsAtTheFirstFailingLine) {
    Fixture f;
    std::string path = ::testing::TempDir() + "ld_script_test.txt";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // runner opens it.
    std::ofstream(path) << "# warm up\nframes 1\nexpect active hidden\nframes 5\n";
    EXPECT_FALSE(f.runner.RunFile(path));
    // Comment lines count towards the line number: the failing line is the third of the file,
    // though only the second that does anything.
    EXPECT_EQ(f.err.str(), "3: expect active hidden: 'hidden' is inactive\n");
    EXPECT_EQ(f.host.frames, 1);  // the line after the failure did not run
    EXPECT_EQ(f.out.str(), "");   // standard output carries only answers
    std::remove(path.c_str());
    EXPECT_FALSE(f.runner.RunFile(path));  // gone now
}

TEST(ScriptRunner, FileModeQuitEndsTheRun) {
    Fixture f;
    std::string path = ::testing::TempDir() + "ld_script_quit.txt";
    std::ofstream(path) << "frames 1\nquit\nframes 5\n";
    // Quit counts as success even though a line is left over, which the frame count shows was not
    // run.
    EXPECT_TRUE(f.runner.RunFile(path));
    EXPECT_TRUE(f.host.quit);
    EXPECT_EQ(f.host.frames, 1);
    std::remove(path.c_str());
}

TEST(ScriptRunner, StreamModeAnswersErrorsAndGoesOn) {
    Fixture f;
    std::istringstream in("print label\nexpect active hidden\ntap sugar\nfly away\nprint hidden\n");
    // The result is false as soon as one line has failed, although the later lines still run.
    EXPECT_FALSE(f.runner.RunStream(in));
    EXPECT_EQ(f.out.str(),
              "Hello there\n"
              "error: expect active hidden: 'hidden' is inactive\n"
              "error: fly away: unknown verb 'fly'\n"
              "inactive\n");
    EXPECT_EQ(f.events, (std::vector<std::string>{"down", "up", "click"}));  // the run went on
    std::istringstream good("frames 1\nprint label\n");
    // A failure in the earlier stream does not stick to the runner.
    EXPECT_TRUE(f.runner.RunStream(good));
}

}  // namespace
