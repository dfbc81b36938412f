#pragma once
// The melon-ball game: the child drags the spoon into the cut watermelon, which scoops a
// ball, then carries it to the bowl. Elements of the "SecondWatermelon" template:
// watermelonSkeleton (entries 1, 3, 5 scoop ball 1, 2, 3; 2, 4, 6 the melon after it),
// watermelonBowlSkeleton (1, 3, 5 a ball dropping in; 2, 4, 6 the bowl after it), the trigger
// zones "Watermelon" and "Bowl", spoon (with the ball in it, `watermelon`), btnTutorial,
// btnTutorialClose, windowTutorial and its animator.
#include "MiniGames/General/ViewElements.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailStep.h"
#include "Tessel/Abstracts/UiView.h"
#include "engine/core/Math.h"

namespace MiniGames::Ui::MiniGames::Coctail {

class SecondWindowWatermelonView : public Tessel::UiView {
public:
    float scaleFactor = 1;
    engine::Vec2 startPos;
    bool isAction = false;
    bool isWatermelon = false;
    int countWatermelon = 1;
    int countWatermelonBowl = 1;
    int countTutorial = 0;
    int countPutBall = 0;
    int countTakeBall = 0;
    bool isCheckAnim = false;

    void SettingsScaleFactor();
    void DestroyKnife();
    engine::SkeletonGraphic* WatermelonSkeleton() const { return watermelonSkeleton; }
    engine::SkeletonGraphic* WatermelonBowlSkeleton() const { return watermelonBowlSkeleton; }
    engine::Image* Spoon() const { return spoon; }
    engine::Node* Watermelon() const { return watermelon; }
    const CocktailHintElements& Hint() const { return hint; }

protected:
    void BindElements() override;

private:
    engine::SkeletonGraphic* watermelonSkeleton = nullptr;
    engine::SkeletonGraphic* watermelonBowlSkeleton = nullptr;
    engine::Image* spoon = nullptr;
    engine::Node* watermelon = nullptr;
    CocktailHintElements hint;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
