/*
 * Plays a dish with random gestures and checks that there is still a way back to the menu. Play
 * builds a Player, which turns seeded random choices into script lines and runs them one by one
 * through a ScriptRunner; the same lines go to the trace and to a short history for the failure
 * report. After each line the first error seen in the engine log is checked, and a fault is thrown
 * as Failed up to Play, which reports it and returns 1. Since aimed gestures look at the live
 * screen, a seed replays the same game only as long as the game itself behaves the same.
 */
#include "Monkey.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>
#include <ostream>
#include <random>
#include <sstream>
#include <vector>

#include "Installers/GameScenes.h"
#include "engine/app/App.h"
#include "engine/automation/AutomationHost.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Monkey {
namespace {

// The windows the way home passes through (their Name()s) and the buttons it presses.
constexpr const char* kCarouselWindow = "SelectMenu";
constexpr const char* kFinishWindow = "Finish";
constexpr const char* kHomeButton = "GeneralScene/homeButton";
constexpr const char* kReturnPanel = "GeneralScene/windowReturn";
constexpr const char* kReturnButton = "GeneralScene/windowReturn/returnBtn";
constexpr const char* kFinishButton = "Finish/btnPlay";
// Project-layer windows open above every scene; each has a button that closes it.
struct ProjectWindowClose {
    // Compared with the name the top window query returns for the Project layer. A window that can
    // open there but is missing from this table makes the run fail, so a new one needs an entry
    // here.
    const char* window;
    const char* closeButton;
};
constexpr ProjectWindowClose kProjectWindows[] = {{"Settings", "Settings/btnClose"},
                                                  {"ForParents", "ForParents/buttonCross"}};
constexpr int kRecentLines = 25;  // shown when a run fails
constexpr int kEventsAway = 12;   // gestures outside the dish before the monkey goes back to it

// Not derived from std::exception, so Play catches it on its own and can tell a failed check from
// an exception thrown by a frame.
struct Failed {
    std::string what;
};

class Player {
public:
    // The sink stores the message rather than throwing from inside the logger; CheckLog raises it
    // once the script line has returned. Later errors are ignored, as the first is likelier to be
    // the cause. options is kept by reference and must outlive the Player.
    Player(engine::App& app, const MonkeyOptions& options, std::ostream* trace)
        : app_(app), options_(options), rng_(options.seed), runner_(app, answers_, errors_), trace_(trace) {
        logSink_ = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error && firstError_.empty()) firstError_ = line;
        });
    }
    // The sink captures this, so it has to go before the members it writes to are destroyed.
    ~Player() { engine::Log::RemoveSink(logSink_); }

    // Starts the dish, then plays the events, going home after every homeEvery-th event and after
    // the last one. With 40 events and homeEvery 15 that is after 15, 30 and 40, and the dish is
    // started again after the first two. homeEvery is a divisor and must not be zero.
    void Play() {
        Line("waituntil window Local Menu 10");
        StartDish();
        int away = 0;  // events since the monkey itself left the dish (home button, carousel)
        // event_ is a member so that a failure can name the event it happened in; it is still 0
        // while the menu and the first dish load.
        for (event_ = 1; event_ <= options_.events; ++event_) {
            RandomEvent();
            if (event_ % options_.homeEvery == 0 || event_ == options_.events) {
                GoHome();
                if (event_ < options_.events) StartDish();
                // Counts events that end outside the dish, and the thirteenth one triggers the
                // return. From a menu scene the dish is started again; from any other scene the
                // count just starts over.
                away = 0;
            } else if (engine::SceneManager::ActiveSceneName() != options_.dish && ++away > kEventsAway) {
                // It has played with the menu for a while: back to the dish it is here for.
                if (runner_.FingerHeld()) Line("up");
                if (IsMenuScene(engine::SceneManager::ActiveSceneName())) StartDish();
                away = 0;
            }
        }
    }

    int Event() const { return event_; }
    const std::deque<std::string>& Recent() const { return recent_; }

private:
    // ---- script lines --------------------------------------------------------------------
    void Line(const std::string& line) {
        recent_.push_back(line);
        if (recent_.size() > kRecentLines) recent_.pop_front();
        if (trace_) *trace_ << line << '\n';
        std::string error;
        if (!runner_.RunLine(line, error)) throw Failed{"line '" + line + "' failed: " + error};
        CheckLog();
    }
    // A line whose failure is an answer, not a fault.
    bool Try(const std::string& line) {
        std::string error;
        recent_.push_back(line + "   # may fail");
        if (trace_) *trace_ << line << '\n';
        bool ok = runner_.RunLine(line, error);
        CheckLog();
        return ok;
    }
    void CheckLog() {
        if (!firstError_.empty()) throw Failed{"error in the log: " + firstError_};
    }
    // Rounds to two decimals, so 3.14159 becomes 3.14. The runner gets this same text, so the
    // trace holds exactly the numbers that were played.
    static std::string Num(float v) {
        std::ostringstream s;
        s << std::round(v * 100) / 100;
        return s.str();
    }
    static std::string At(engine::Vec2 p) { return Num(p.x) + " " + Num(p.y); }

    // ---- where to touch ------------------------------------------------------------------
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
    int Between(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    engine::Canvas& Screen() { return app_.GetCanvas(); }
    // Keeps points a pixel inside the edges, since random offsets, swipes and circles can leave
    // the screen. std::clamp needs its bounds in order, so the screen must be at least 2 pixels
    // each way.
    engine::Vec2 Clamp(engine::Vec2 p) {
        float w = float(Screen().ScreenWidth()), h = float(Screen().ScreenHeight());
        return {std::clamp(p.x, 1.0f, w - 1), std::clamp(p.y, 1.0f, h - 1)};
    }
    engine::Vec2 CentreOf(const engine::Node& n) {
        return Screen().WorldToScreen(n.LocalToWorld().Apply(n.LocalRect().Center()));
    }
    // The centres of what a finger can hit now: active elements that catch the pointer.
    std::vector<engine::Vec2> Targets() {
        std::vector<engine::Vec2> out;
        float w = float(Screen().ScreenWidth()), h = float(Screen().ScreenHeight());
        // Walks the tree with its own stack. An inactive node is dropped together with its
        // children, and elements centred off the screen are left out. Point picks from the result
        // by index, so the order of the walk is part of what a seed replays.
        std::vector<const engine::Node*> stack{&Screen().Root()};
        while (!stack.empty()) {
            const engine::Node* n = stack.back();
            stack.pop_back();
            if (!n->IsActiveInHierarchy()) continue;
            if (auto* g = n->GetComponent<engine::Graphic>(); g && g->raycastTarget) {
                engine::Vec2 c = CentreOf(*n);
                if (c.x >= 0 && c.y >= 0 && c.x < w && c.y < h) out.push_back(c);
            }
            for (auto& child : n->Children()) stack.push_back(child.get());
        }
        return out;
    }
    engine::Vec2 Anywhere() {
        return {Uniform(0, float(Screen().ScreenWidth())), Uniform(0, float(Screen().ScreenHeight()))};
    }
    // Half aimed at an element (a little off its centre, as a child's finger is), half anywhere.
    engine::Vec2 Point() {
        // With nothing to aim at, this falls through to a random point. How many random numbers
        // are drawn therefore depends on what is on the screen, and one difference there changes
        // all later gestures.
        if (Chance(0.5)) {
            auto targets = Targets();
            if (!targets.empty()) {
                engine::Vec2 c = targets[size_t(Between(0, int(targets.size()) - 1))];
                return Clamp({c.x + Uniform(-25, 25), c.y + Uniform(-25, 25)});
            }
        }
        return Clamp(Anywhere());
    }

    // ---- gestures ------------------------------------------------------------------------
    void RandomEvent() {
        // The bounds below are running totals out of 100: 24 taps, 8 double taps, 20 drags, 9
        // swipes, 10 shakes, 9 circles, 6 long presses and 14 waits. Changing one, or the order of
        // the draws, changes the game an existing seed plays.
        int kind = Between(0, 99);
        // Drawn for every kind, even for the waits that do not use it.
        engine::Vec2 p = Point();
        if (kind < 24) {
            Line("tap " + At(p));
        } else if (kind < 32) {
            Line("doubletap " + At(p));
        } else if (kind < 52) {  // drag, often onto another element (a drop zone)
            Line("down " + At(p));
            Line("move " + At(Point()) + " " + Num(Uniform(0.1f, 1.5f)));
            if (Chance(0.3)) Line("wait " + Num(Uniform(0.1f, 1.0f)));
            if (Chance(0.3)) Line("move " + At(Point()) + " " + Num(Uniform(0.1f, 0.8f)));
            Line("up");
        } else if (kind < 61) {  // swipe: quick and long
            float angle = Uniform(0, 6.2832f), length = Uniform(150, 900);
            Line("down " + At(p));
            Line("move " + At(Clamp({p.x + length * std::cos(angle), p.y + length * std::sin(angle)})) + " " +
                 Num(Uniform(0.03f, 0.25f)));
            Line("up");
        } else if (kind < 71) {  // shake
            Line("down " + At(p));
            Line("strokes " + Num(Uniform(15, 160)) + " " + std::to_string(Between(2, 30)));
            Line("up");
        } else if (kind < 80) {  // circles round the point, as when stirring
            // Angles are in radians, with 6.2832 as a full turn. One turn in 8 steps moves 45
            // degrees a step, beginning and ending at start. Points off the screen are clamped,
            // which flattens the circle along that edge.
            float radius = Uniform(30, 250), turns = Uniform(0.5f, 3.0f), start = Uniform(0, 6.2832f);
            int steps = Between(8, 36);
            Line("down " + At(Clamp({p.x + radius * std::cos(start), p.y + radius * std::sin(start)})));
            for (int i = 1; i <= steps; ++i) {
                float a = start + 6.2832f * turns * float(i) / float(steps);
                Line("move " + At(Clamp({p.x + radius * std::cos(a), p.y + radius * std::sin(a)})) + " 0.03");
            }
            Line("up");
        } else if (kind < 86) {  // a long press, a finger resting on the screen
            Line("down " + At(p));
            Line("wait " + Num(Uniform(0.4f, 2.5f)));
            Line("up");
        } else {  // the child watches what happens
            Line("wait " + Num(Uniform(0.1f, 3.0f)));
        }
    }

    // ---- the way home --------------------------------------------------------------------
    std::string TopWindow(const char* layer) {
        std::string name;
        const auto& query = engine::GetTopWindowQuery();
        if (query && query(layer, name)) return name;
        return {};
    }
    static bool IsMenuScene(const std::string& scene) {
        return scene == Installers::kMenuScene || scene == Installers::kMenuSceneShortName;
    }

    // Looks again after each tap, because closing one window may uncover another. The limit on
    // tries turns a window that ignores its button into a failure instead of an endless loop.
    void CloseProjectWindows() {
        for (int tries = 0; tries < 4; ++tries) {
            std::string top = TopWindow("Project");
            if (top.empty()) return;
            const ProjectWindowClose* known = nullptr;
            for (auto& w : kProjectWindows)
                if (top == w.window) known = &w;
            if (!known) throw Failed{"no way home: project window '" + top + "' has no known close button"};
            Line(std::string("tap ") + known->closeButton);
            Line("wait 0.6");
        }
        throw Failed{"no way home: the project window '" + TopWindow("Project") + "' does not close"};
    }

    // Presses what a player would press rather than loading the menu scene, because this way back
    // is what the run tests. Project windows are closed first since they lie above the scene and
    // would cover its buttons.
    void GoHome() {
        if (runner_.FingerHeld()) Line("up");
        Line("wait 0.5");
        CloseProjectWindows();
        // scene and top are copies taken before any tap, so the failure messages say where the way
        // home began, not where it got stuck.
        const std::string scene = engine::SceneManager::ActiveSceneName();
        if (IsMenuScene(scene)) return;  // the monkey found its own way home
        // The splash scene has no home button to press; it is only waited out.
        if (scene == Installers::kSplashScene) {
            Line("waituntil window Local Menu 10");
            return;
        }
        const std::string top = TopWindow("Local");
        if (top == kFinishWindow) {
            Line(std::string("tap ") + kFinishButton);
        } else {
            // A missing button and one that does not respond fail with different messages. A
            // button that is drawn but not interactable passes this check and fails at the wait
            // for the return panel below.
            if (!Try(std::string("expect active ") + kHomeButton))
                throw Failed{"no way home: the home button is not on screen over '" + top + "' in " + scene};
            // A random tap may already have opened the return panel, and then the home button is
            // not pressed again.
            if (!Try(std::string("expect active ") + kReturnPanel)) {
                Line(std::string("tap ") + kHomeButton);
                if (!Try(std::string("waituntil active ") + kReturnPanel + " 1"))
                    throw Failed{"no way home: the home button does not answer over '" + top + "' in " + scene};
            }
            Line(std::string("tap ") + kReturnButton);
        }
        // Both routes, from the finish window and from the return panel, have to end at the
        // carousel.
        if (!Try(std::string("waituntil window Local ") + kCarouselWindow + " 15"))
            throw Failed{"no way home: from '" + top + "' in " + scene + " the carousel did not come back"};
    }

    // Loads the scene directly instead of going through the carousel. Project windows are closed
    // first because they open above every scene, and a held finger is lifted so that no press
    // carries over into the new one.
    void StartDish() {
        CloseProjectWindows();
        if (runner_.FingerHeld()) Line("up");
        engine::SceneManager::LoadScene(options_.dish);
        // The active scene is checked after these frames, not straight after the request to load
        // it.
        Line("frames 2");
        if (engine::SceneManager::ActiveSceneName() != options_.dish)
            throw Failed{"the scene '" + options_.dish + "' did not load"};
        Line("wait 1");
    }

    engine::App& app_;
    const MonkeyOptions& options_;
    // The engine's sequence is fixed by the C++ standard but the distributions' results are not,
    // so a seed may play differently with another standard library.
    std::mt19937_64 rng_;
    // Declared before runner_, which is given both streams when it is constructed.
    std::ostringstream answers_, errors_;
    engine::ScriptRunner runner_;
    std::ostream* trace_;
    std::deque<std::string> recent_;
    std::string firstError_;
    int logSink_ = 0;
    int event_ = 0;
};

}  // namespace

// Returns 0 when all events passed and 1 on a failure. trace may be null, and then no trace is
// written.
int Play(engine::App& app, const MonkeyOptions& options, std::ostream& report, std::ostream* trace) {
    const std::string replay = "littledishes-monkey --headless --dish " + options.dish +
                               " --events " + std::to_string(options.events) + " --seed " +
                               std::to_string(options.seed);
    // Flushed before anything is played, so the seed is on record even if the game crashes
    // outright.
    report << "monkey: " << options.dish << ", seed " << options.seed << ", " << options.events
           << " events (replay: " << replay << ")" << std::endl;
    // Created outside the try block so that its event number and last lines can still be read
    // after a failure.
    Player player(app, options, trace);
    std::string failure;
    try {
        player.Play();
    } catch (const Failed& f) {
        failure = f.what;
    } catch (const std::exception& e) {
        failure = std::string("a frame threw: ") + e.what();
    }
    if (failure.empty()) {
        report << "monkey: " << options.dish << " passed " << options.events << " events" << std::endl;
        return 0;
    }
    report << "monkey: FAILED at event " << player.Event() << " of " << options.events << " (" << options.dish
           << ", seed " << options.seed << "): " << failure << "\nlast lines played:\n";
    for (auto& line : player.Recent()) report << "  " << line << "\n";
    report << "replay: " << replay << std::endl;
    return 1;
}

}  // namespace Monkey
