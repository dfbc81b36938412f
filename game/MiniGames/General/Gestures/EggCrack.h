#pragma once
// Eggs carried to the bowl crack there, one at a time. Touching "Bowl", an egg glides to
// `point` and cracks (GameSounds::Eggs, its `crackEntry`, played a little faster); its shell
// fades out over `fadeSeconds` and the bowl plays the pair of entries of this egg, the first fast,
// the second at normal speed: 7/8 for the first egg, 9/10, 11/12 … While an egg cracks no egg
// can be picked up or followed. After each egg `cracked` hears the count; once the next pair
// would start at `lastEntry` or later, `finished` runs.
//
//   EggCrack eggs({.eggs = v.EggsAnim(), .carry = {.home = &v.startPos, .scaleFactor = &v.scaleFactor},
//                  .point = v.EggsPoint(), .bowl = v.BowlAnim(), .sounds = …, .fadeSeconds = 0.2f,
//                  .over = &s.isAction, .busy = &s.isAnimation, .cracking = &s.isAnimationEgg,
//                  .startEntry = &s.startAnim, .endEntry = &s.endAnim, .count = &v.eggsCount,
//                  .cracked = …, .finished = …});
#include <functional>
#include <memory>
#include <vector>

#include "MiniGames/General/Gestures/Carry.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Node;
class SkeletonGraphic;
}  // namespace engine
namespace Tools::Sounds {
class ISoundService;
}

namespace MiniGames::General::Gestures {

struct EggCrackConfig {
    std::vector<engine::SkeletonGraphic*> eggs;
    CarryConfig carry;  // for every egg; its element is set per egg
    engine::Node* point = nullptr;
    engine::SkeletonGraphic* bowl = nullptr;
    Tools::Sounds::ISoundService* sounds = nullptr;
    int crackEntry = 1;
    float fadeSeconds = 0.2f;
    int lastEntry = 14;
    // The view's fields.
    bool* over = nullptr;
    bool* busy = nullptr;
    bool* cracking = nullptr;
    int* startEntry = nullptr;  // the bowl's entries for the next egg
    int* endEntry = nullptr;
    int* count = nullptr;
    std::function<void(int count)> cracked;
    std::function<void()> finished;
};

class EggCrack {
public:
    explicit EggCrack(EggCrackConfig config);
    EggCrack(const EggCrack&) = delete;
    EggCrack& operator=(const EggCrack&) = delete;

    [[nodiscard]] engine::Subscription Wire();

private:
    void Crack(engine::SkeletonGraphic& egg, int startEntry, int endEntry);
    void SetTouchable(bool touchable);

    EggCrackConfig config_;
    std::vector<std::unique_ptr<Carry>> carries_;
};

}  // namespace MiniGames::General::Gestures
