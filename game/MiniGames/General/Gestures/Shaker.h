#pragma once
// A shaker carried over the bowl and shaken: sugar, salt, yeast, vanilla. It is a Carry, a
// DropZone (the bowl's zones) and a StrokeMeter (downward strokes fast enough to count):
//
//   Shaker sugar({.carry = {.element = v.Sugar(), .home = &v.startPos, .scaleFactor = &v.scaleFactor},
//                 .grains = v.SugarParticle(), .sound = GameSounds::Shiver, .sounds = _soundService.get(),
//                 .bowl = v.BowlAnim(), .bowlEntry = 0,
//                 .over = &v.isAction, .soundLatch = &v.isSound, .progress = &v.countSugar,
//                 .prepared = &v.isAnimationSugar, .done = &v.isSugar, .finishedLatch = &v.isTutorShiver,
//                 .finished = [this] { FinishSugar(); }});
//   _disposable += sugar.Wire();
//
// Each drag follows the finger (nothing at all once *done). Over a zone, each stroke that counts
// plays `sound` once per burst (a stroke back up lets the next one sound again), adds `rate` ×
// the frame time to *progress, lets the bowl's paused entry run, and shows the shaking: the grains
// of an image shaker, the shake entry of a skeletal one. At `needed`, `finished` runs once, then
// the shaker goes home with its grains put away and *done and *finishedLatch are set.
//
// Image shakers (with `grains`) show their grains while held and may tilt to `tilt` degrees; on
// release the grains stop and the shaker turns back upright over 0.3 s. Skeletal shakers (with
// `skeleton`) play `arrive` then `over` looping on entering a zone and `idle` on leaving it.
// Leaving the zones plays the shake sound's silent stop (GameSounds::Sugar at volume 0).
#include <functional>
#include <string>
#include <vector>

#include "MiniGames/General/Gestures/Carry.h"
#include "MiniGames/General/Gestures/DropZone.h"
#include "MiniGames/General/Gestures/StrokeMeter.h"
#include "Tools/Sounds/GameSounds.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class ParticleEmitter;
class SkeletonGraphic;
}  // namespace engine
namespace Tools::Sounds {
class ISoundService;
}

namespace MiniGames::General::Gestures {

struct ShakerEntries {
    int idle = 0, over = 1, shake = 2, arrive = 3;
};

struct ShakerConfig {
    CarryConfig carry;
    std::vector<std::string> zones = {"Bowl", "SaltColider"};
    engine::ParticleEmitter* grains = nullptr;   // an image shaker's falling grains
    engine::SkeletonGraphic* skeleton = nullptr; // a skeletal shaker
    ShakerEntries entries;
    bool shakeEndMutes = false;     // the end of a shake entry sets the sound latch (the rest of a burst stays silent)
    bool releaseIdles = true;       // a skeletal shaker released goes back to its idle entry
    bool tilts = false;             // an image shaker turns to `tilt` degrees when picked up
    float tilt = 0;
    float tiltSeconds = 0.3f;
    Tools::Sounds::GameSounds sound = Tools::Sounds::GameSounds::Sugar;
    Tools::Sounds::ISoundService* sounds = nullptr;
    engine::SkeletonGraphic* bowl = nullptr;  // its entry `bowlEntry` waits paused from the first drag
    int bowlEntry = -1;                       // < 0: the bowl is not touched
    float rate = 10;                          // progress per second of counted strokes
    float needed = 2;
    StrokeConfig strokes;
    // The view's fields (any may be null).
    bool* over = nullptr;           // over a zone
    bool* soundLatch = nullptr;     // the shake sound has played in this burst
    float* progress = nullptr;
    bool* prepared = nullptr;       // the bowl's entry has been prepared
    bool* done = nullptr;           // drags are ignored
    bool* finishedLatch = nullptr;
    std::function<bool()> canPickUp;           // false: the press does not pick the shaker up
    std::function<void(float progress)> shook; // after each counted stroke
    std::function<void()> finished;
};

class Shaker {
public:
    explicit Shaker(ShakerConfig config);
    Shaker(const Shaker&) = delete;
    Shaker& operator=(const Shaker&) = delete;

    [[nodiscard]] engine::Subscription Wire();

    Carry& GetCarry() { return carry_; }
    const ShakerConfig& Config() const { return config_; }

private:
    void PickUp();
    void Drag(const engine::PointerEventData& e);
    void Release();
    void Stroked();
    void Finish();
    void Entered();
    void Left();

    ShakerConfig config_;
    Carry carry_;
    StrokeMeter meter_;
    DropZone zone_;
    // The view's fields, or these where the view has none.
    struct Own {
        bool over = false, soundLatch = false, prepared = false, done = false, finishedLatch = false;
        float progress = 0;
    } own_;
    bool *over_, *soundLatch_, *prepared_, *done_, *finishedLatch_;
    float* progress_;
};

}  // namespace MiniGames::General::Gestures
