/*
 * Joins the shared hint panel to a step's stage counter, so that each opening picks its trigger
 * from the recipe by the current stage.
 */
#include "MiniGames/General/Mixing/MixingHint.h"

#include <memory>
#include <string>

#include "MiniGames/General/Mixing/MixingFrame.h"

namespace MiniGames::General::Mixing {

MixingHint::MixingHint(MixingHintConfig config, const MixingFrame& frame)
    : panel_(frame.Hint({.open = config.open,
                         .close = config.close,
                         .panel = config.panel,
                         .animator = config.animator,
                         .trigger = [&row = frame.Recipe(), stage = config.stage] {
                             // The range check covers a counter past the list: with eight hints,
                             // stage 7 gives the last one and stage 8 gives empty text.
                             const int s = *stage;
                             return s >= 0 && s < int(row.hints.size()) ? row.hints[size_t(s)] : std::string();
                         }})) {}

// The returned subscription shares ownership of the set, which therefore outlives this call.
engine::Subscription MixingHint::Wire() {
    auto set = std::make_shared<engine::SubscriptionSet>();
    panel_.Subscribe(*set);
    return engine::Subscription([set] { set->Clear(); });
}

void MixingHint::SetUsable(bool usable) { panel_.SetUsable(usable); }

// Replaces any pickedUp and arrived callbacks already in the carry. Both hold this object's
// address, so it must not move or die before the carry.
Gestures::CarryConfig MixingHint::OffWhileHeld(Gestures::CarryConfig carry) {
    carry.pickedUp = [this] { SetUsable(false); };
    carry.arrived = [this] { SetUsable(true); };
    return carry;
}

}  // namespace MiniGames::General::Mixing
