#pragma once
// The burger, hot dog and cake scenes composed in-process (the pizza's world, another scene),
// and the rows that tell the tests how each game names its bun, oven and cut steps, so every
// test of a shared step runs over every game that plays it.
#include <string>
#include <vector>

#include "game/pizza/PizzaWorld.h"
#include "support/LogLines.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace bunoventest {

using pizzatest::GameSounds;

struct BunGame {
    const char* scene;
    const char* game;
    const char* bunWindow;
    const char* ovenWindow;
    const char* cutWindow;
    const char* nextAfterCut;
    const char* cutEvent;
    const char* finishWindow;
};
inline const BunGame kBurger{"Burger", "start.game.burger", "SecondBurger", "BurgerThird", "FourthBurger", "BurgerFive",
                             "cut.burger", "BurgerFinish"};
inline const BunGame kHotdog{"HotDog", "start.game.hotdog", "HotdogSecond", "HotdogThird", "HotdogFourth", "HotdogFive",
                             "cut.hotdog", "HotdogFinish"};
inline const std::vector<BunGame> kBunGames{kBurger, kHotdog};

struct OvenGame {
    const char* scene;
    const char* game;
    const char* window;
    const char* next;
    const char* tray;
    const char* food;  // the first (or only) food skeleton
    const char* trayEvent;
    int rawIdle, burntIdle;
    bool locksHint;
};
inline const std::vector<OvenGame> kOvenGames{
    {"Cake", "start.game.cake", "CakeThird", "FourthCake", "formCakes", "cupCakesAnim0", "get.cupcakes.to.bake", 0, 3, false},
    {"Burger", "start.game.burger", "BurgerThird", "FourthBurger", "formBurgers", "doughAnim", "get.burger.to.bake", 0, 2, true},
    {"HotDog", "start.game.hotdog", "HotdogThird", "HotdogFourth", "formBurgers", "doughAnim", "get.hotdog.to.bake", 0, 2, true},
};

inline std::string NameOf(const BunGame& g) { return g.scene; }
inline std::string NameOf(const OvenGame& g) { return g.scene; }

class World : public pizzatest::PizzaWorld {
public:
    explicit World(const std::string& scene) : PizzaWorld(scene) {}

    // The step's view is showing (the overlay is the top window above every step).
    bool Shown(const std::string& window) const {
        engine::Node* root = engine::SceneManager::SceneRoot();
        engine::Node* n = root ? root->Find(window) : nullptr;
        return n && n->IsActiveSelf();
    }
    bool WaitShown(const std::string& window, float timeout) {
        for (float t = 0; t < timeout && !Shown(window); t += kFrame) Frame();
        return Shown(window);
    }
    // The step opened `window`: it shows, or (a step another part of the game binds, not in
    // this build yet) the scene was asked for it by name.
    bool Opened(const std::string& window) const {
        return Shown(window) || log.Contains("'" + window + "'");
    }
    std::string Path(const std::string& window, const std::string& field) const { return window + "/" + field; }
    engine::SkeletonGraphic& Skeleton(const std::string& path) { return Get<engine::SkeletonGraphic>(path); }
    std::string Playing(const std::string& path) {
        auto& s = Skeleton(path);
        const auto& e = s.Animation().Current();
        return e ? e->Name() : "";
    }

    testsupport::LogLines log;
};

}  // namespace bunoventest
