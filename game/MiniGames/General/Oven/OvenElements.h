#pragma once
// What the oven views of the cake, the burger and the hot dog hold, found by node name in the
// step's template. The games name a few fields differently (the tray, the food, the hint's
// close button); the row says which names the template uses.
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class SkeletonGraphic;
class Slider;
class Text;
}  // namespace engine

namespace MiniGames::General {

struct OvenFieldNames {
    const char* tray;        // "formCakes", "formBurgers"
    const char* food;        // "cupCakesAnim" (a list: cupCakesAnim0 …), "doughAnim"
    bool foodIsList;
    const char* closeHint;   // "btnTutorialClose", "btnCloseTutorial"
};

struct OvenElements {
    engine::Button* btnOvenClick = nullptr;  // the switch
    engine::Slider* arrow = nullptr;         // the gauge, 0..1
    engine::Image* tray = nullptr;           // dragged into the oven
    engine::Slider* doorSlider = nullptr;    // 1 is shut
    std::vector<engine::SkeletonGraphic*> food;
    std::vector<std::string> foodAnimations;
    engine::Node* pointForm = nullptr;       // the tray's place inside the oven
    engine::Button* btnOvenReady = nullptr;
    engine::Node* windowRefresh = nullptr;   // the try-again panel
    engine::Button* btnRefresh = nullptr;
    engine::Text* tryAgain = nullptr;        // may be absent
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnTutorialClose = nullptr;
    engine::Node* windowTutorial = nullptr;
    engine::Image* bGSlider = nullptr;       // the gauge's background

    static OvenElements Find(const engine::Node& root, const OvenFieldNames& names);
};

}  // namespace MiniGames::General
