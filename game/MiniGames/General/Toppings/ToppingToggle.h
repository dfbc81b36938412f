#pragma once
// A topping switched on and off by a toggle: on shows its pictures on the dish and tints the
// toggle in the "on" colour with a click; off hides them and tints it in the "off" colour,
// silently. The pictures follow the toggle's state from the start, so a dish never shows a
// topping its toggle says is off.
//
//   ToppingToggle cheese({.toggle = t, .image = img, .pictures = {...}, .on = green, .off = purple}, sound);
//   _disposable += cheese.Wire();
#include <memory>
#include <string>
#include <vector>

#include "Tools/Sounds/ISoundService.h"
#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Image;
class Node;
class Toggle;
}  // namespace engine

namespace MiniGames::General {

struct ToppingToggleConfig {
    engine::Toggle* toggle = nullptr;
    engine::Image* image = nullptr;  // tinted with the state
    std::vector<engine::Node*> pictures;
    engine::Color on = engine::Color::White();
    engine::Color off = engine::Color::White();
    float tintSeconds = 0.5f;
};

class ToppingToggle {
public:
    ToppingToggle(ToppingToggleConfig config, std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    [[nodiscard]] engine::Subscription Wire();
    void Changed(bool on);
    bool IsOn() const;
    // No more changes: the dish is done.
    void Lock();

private:
    void ShowPictures(bool on);

    ToppingToggleConfig _config;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
};

}  // namespace MiniGames::General
