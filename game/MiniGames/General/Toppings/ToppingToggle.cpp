/*
 * Keeps a topping's pictures and the toggle's tint in step with the toggle. Wire sets the starting
 * look and then listens; each later change goes through Changed, which adds the click and the
 * fade.
 */
#include "MiniGames/General/Toppings/ToppingToggle.h"

#include <stdexcept>

#include "engine/motion/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace MiniGames::General {

using Tools::Sounds::GameSounds;

ToppingToggle::ToppingToggle(ToppingToggleConfig config, std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : _config(std::move(config)), _soundService(std::move(soundService)) {
    if (!_config.toggle || !_config.image) throw std::invalid_argument("[ToppingToggle] no toggle or image");
}

engine::Subscription ToppingToggle::Wire() {
    // The starting look is set directly, not through Changed, so a topping that begins switched on
    // makes no click and its colour does not fade in.
    ShowPictures(IsOn());
    _config.image->color = IsOn() ? _config.on : _config.off;
    engine::Toggle* toggle = _config.toggle;
    int id = toggle->AddValueChangedListener([this](bool on) { Changed(on); });
    engine::NodeWeak weak = toggle->GetNode().SharedFromThis();
    return engine::Subscription([weak, toggle, id] {
        // The raw toggle pointer is used only while its node is alive; if the scene went first,
        // there is no listener left to remove.
        if (weak.lock()) toggle->RemoveValueChangedListener(id);
    });
}

void ToppingToggle::Changed(bool on) {
    if (on) _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    engine::Tweens::Color(*_config.image, on ? _config.on : _config.off, _config.tintSeconds);
    ShowPictures(on);
}

bool ToppingToggle::IsOn() const { return _config.toggle->IsOn(); }

void ToppingToggle::Lock() { _config.toggle->interactable = false; }

void ToppingToggle::ShowPictures(bool on) {
    for (engine::Node* picture : _config.pictures)
        if (picture) picture->SetActive(on);
}

}  // namespace MiniGames::General
