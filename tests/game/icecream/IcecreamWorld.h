#pragma once
// The ice-cream scene composed in-process by the game's own installers, on the pizza's test
// world (recording sound and analytics, the app's frame loop, a finger in screen pixels). A
// step can be opened directly, so each test starts where it needs to; the helpers below play
// the steps the way a child does.
#include <string>
#include <vector>

#include "game/pizza/PizzaWorld.h"

namespace icecreamtest {

using pizzatest::GameSounds;

// The ice cream's step events without the game name: "make.ball.1", "choose.form.glass".
inline std::vector<std::string> Steps(const pizzatest::RecordingAnalytics& a) {
    std::vector<std::string> out;
    for (auto& e : a.events) {
        if (e.size() < 3 || e[1] != "start.game.icecream") continue;
        std::string line;
        for (size_t i = 2; i < e.size(); ++i) line += (i > 2 ? "." : "") + e[i];
        out.push_back(line);
    }
    return out;
}

class IcecreamWorld : public pizzatest::PizzaWorld {
public:
    IcecreamWorld() {
        engine::SceneManager::LoadScene("Icecream");
        Frame();
        analytics->events.clear();
        sound->calls.clear();
    }

    std::vector<std::string> Steps() const { return icecreamtest::Steps(*analytics); }
    int Count(const std::string& step) const {
        auto s = Steps();
        return int(std::count(s.begin(), s.end(), step));
    }

    // Carries the bowl onto the container and lets go once it has poured.
    void PourBowl() {
        Carry("IcecreamSecond/bowlSkeleton", "IcecreamSecond/Container");
        Up();
        Wait(2.8f);
    }
    // Two downward swipes over the fruit brought in, each waiting for its squeeze.
    void SqueezeFruit(const std::string& fruit) {
        for (int i = 0; i < 2; ++i) {
            Down("IcecreamSecond/" + fruit);
            MoveTo(finger + engine::Vec2{0, -120}, 3 * kFrame);
            Up();
            Wait(1.3f);
        }
        Wait(1.2f);
    }
    void GrateChocolate() {
        Down("IcecreamSecond/scrollbarChocolate");
        MoveBy({0, -12});
        Strokes(16, 200);
        Up();
        Wait(1.0f);
    }
    void FruitAndChocolate() {
        PourBowl();
        SqueezeFruit("cherrySkeleton");
        PourBowl();
        SqueezeFruit("orangeSkeleton");
        PourBowl();
        GrateChocolate();
    }

    // Stirring: waits for the spoon of the current mixture and circles it until the spoon is
    // taken back.
    void StirOnce() {
        for (int i = 0; i < 300 && !Find("IcecreamThird/spoon").IsActiveSelf(); ++i) Frame();
        Down("IcecreamThird/spoon");
        engine::Vec2 c = ScreenOf("IcecreamThird/circleBG");
        for (int i = 0; i < 400 && Find("IcecreamThird/spoon").IsActiveSelf(); ++i) {
            float a = float(i) * 0.25f;
            MoveTo(c + engine::Vec2{std::cos(a) * 140, std::sin(a) * 40}, kFrame);
        }
        Up();
    }
    void StirAll() {
        for (int m = 0; m < 3; ++m) {
            StirOnce();
            Wait(1.6f);
        }
    }
    void ShutDoor() {
        Down("IcecreamFourth/door");
        MoveBy({-14, 0});
        MoveTo(ScreenOf("IcecreamFourth/door") + engine::Vec2{-1100, 0}, 0.6f);
        Up();
    }
    // Carries the spoon into tub i and lets go there; waits for the scoop.
    void Scoop(int tub) {
        Carry("IcecreamSix/spoon", "IcecreamSix/containersSkeleton" + std::to_string(tub));
        Up();
        Wait(1.8f);
    }
    void PutOnForm(int cap) {
        Carry("IcecreamSix/spoon", "IcecreamSix/glass" + std::to_string(cap) + "/GlassBack");
        Up();
        Wait(0.8f);
    }
    void PlaceDecoration(int item, engine::Vec2 offset = {}) {
        Down("IcecreamSeven/decorations" + std::to_string(item));
        MoveBy({0, 14});
        MoveTo(ScreenOf("IcecreamSeven/glassPoint") + offset, 0.4f);
        Wait(0.1f);
        Up();
        Frame();
    }
};

}  // namespace icecreamtest
