#pragma once
// The end of a dish: the finished dish stands next to an animal that cheers once and then
// idles, with a happy sound; a few seconds later the finish fanfare plays and the shared
// finish window opens on top. Every dish's own finish step runs it when it is first shown.
//
//   _disposable += General::Finish::StartFinishCheer({.animal = View->SkeletonAnimal(),
//                                                     .finishVolume = 0.7f}, *_signalBus, *_soundService);
//
// The animal's animation list holds the cheer (entry 0, once) and the idle (entry 1, loop).
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class SkeletonGraphic;
}

namespace MiniGames::General::Finish {

struct FinishCheerConfig {
    engine::SkeletonGraphic* animal = nullptr;
    float finishVolume = 0.6f;  // of the fanfare
    float delaySeconds = 4;     // from the start to the shared finish window
};

// Starts the cheer and the timer; the subscription holds the timer.
[[nodiscard]] engine::Subscription StartFinishCheer(const FinishCheerConfig& config, engine::di::SignalBus& signalBus,
                                                    Tools::Sounds::ISoundService& soundService);

}  // namespace MiniGames::General::Finish
