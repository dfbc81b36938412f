#include "MiniGames/General/Mixing/MixingHint.h"

#include <memory>

#include "MiniGames/General/Mixing/MixingFrame.h"
#include "engine/animation/Animator.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace MiniGames::General::Mixing {

using Tools::Sounds::GameSounds;

MixingHint::MixingHint(MixingHintConfig config, const MixingFrame& frame) : config_(config), frame_(frame) {}

engine::Subscription MixingHint::Wire() {
    auto set = std::make_shared<engine::SubscriptionSet>();
    *set += engine::OnClickAsObservable(*config_.open).Subscribe([this] { Open(); });
    *set += engine::OnClickAsObservable(*config_.close).Subscribe([this] { Close(); });
    return engine::Subscription([set] { set->Clear(); });
}

void MixingHint::SetUsable(bool usable) { config_.open->SetEnabled(usable); }

void MixingHint::Open() {
    const MixingRecipe& row = frame_.Recipe();
    frame_.Sound().BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    if (row.hintLocksButton) SetUsable(false);
    frame_.Send("hint.click");
    config_.panel->SetActive(true);
    if (row.hintIdleFirst) config_.animator->SetTrigger("IsIdle");
    int stage = *config_.stage;
    if (stage >= 0 && stage < int(row.hints.size())) config_.animator->SetTrigger(row.hints[size_t(stage)]);
}

void MixingHint::Close() {
    frame_.Sound().BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    if (frame_.Recipe().hintLocksButton) SetUsable(true);
    config_.panel->SetActive(false);
}

}  // namespace MiniGames::General::Mixing
