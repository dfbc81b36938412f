#pragma once
// The burger and hot dog scenes composed in-process (the pizza's world, another scene), with the
// rows that tell the frying tests how each game names its frying step, so that every test of
// the shared frying runs over both games.
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/pizza/PizzaWorld.h"

namespace frystacktest {

using pizzatest::GameSounds;

struct FryGame {
    const char* scene;
    const char* game;    // the analytics name
    const char* window;  // the frying step
    const char* next;    // the step it opens
    bool salts;          // the burger salts before the stove
    bool tapAtTap;       // "tap.on.pan" at the tap (burger) or after the turn (hot dog)
};
inline const FryGame kBurgerFry{"Burger", "start.game.burger", "BurgerFive", "BurgerSix", true, true};
inline const FryGame kHotdogFry{"HotDog", "start.game.hotdog", "HotdogFive", "HotdogSix", false, false};
inline const std::vector<FryGame> kFryGames{kBurgerFry, kHotdogFry};
inline std::string NameOf(const FryGame& g) { return g.scene; }
inline void PrintTo(const FryGame& g, std::ostream* os) { *os << g.scene; }

class World : public pizzatest::PizzaWorld {
public:
    explicit World(const std::string& scene) : PizzaWorld(scene) {}

    std::string At(const FryGame& g, const std::string& field) const { return std::string(g.window) + "/" + field; }
    engine::SkeletonGraphic& Skeleton(const std::string& path) { return Get<engine::SkeletonGraphic>(path); }
    std::string Playing(const std::string& path) {
        auto e = Skeleton(path).Animation().Current();
        return e ? e->Name() : "";
    }
    bool Clears() const {
        for (auto& c : sound->calls)
            if (c.channel == "clear") return true;
        return false;
    }
    bool Sizzling() const {
        bool on = false;
        for (auto& c : sound->calls) {
            if (c.channel == "effect" && c.clip == GameSounds::Fry && c.loop) on = true;
            if (c.channel == "clear") on = false;
        }
        return on;
    }
    // The burger's choice: ingredient i of the strip, confirmed, and the strip out of the way.
    void Choose(int i) {
        Tap("BurgerFive/ingredients" + std::to_string(i));
        Wait(0.3f);
        Tap("BurgerFive/approveBtnIngredient");
        Wait(0.6f);
    }
    // The burger's salt: the shaker over the pan and shaken until it is done.
    void Salt() {
        Carry("BurgerFive/saltSkeleton", "BurgerFive/Pan");
        Wait(0.4f);
        Strokes(30, 16);
        Up();
        Wait(0.7f);
    }
    // From the food on the board to the food ready on the pan: into the pan, salted (the
    // burger), the stove on, turned, the stove off.
    void FryUntilOff(const FryGame& g, int ingredient = 0) {
        if (g.salts) Choose(ingredient);
        Carry(At(g, "ingredientWrapper"), At(g, "Pan"));
        Up();
        Wait(0.7f);
        if (g.salts) Salt();
        Tap(At(g, "btnActivate"));
        if (g.salts && ingredient == 4) {
            Wait(3.3f);
        } else {
            Wait(1.6f);
            Tap(At(g, "panSkeleton"));
            Wait(2.5f);
        }
        Tap(At(g, "btnDeactivate"));
        Frame();
    }
};

}  // namespace frystacktest
