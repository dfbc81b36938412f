#pragma once
// The blender: its skeleton shows the two fruits in the drink's colour (skins "1/…", "2/…",
// "3/…"). Animation entries: 0 empty, 1 the jug filling (once, when shown), 2 the mixing
// (once), 3 the mixed drink (loop). Elements of the "MixerCocktail" template: mixerSkeleton,
// btnStart, btnTutorial, btnTutorialClose, windowTutorial.
#include "MiniGames/General/ViewElements.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailStep.h"
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::Ui::MiniGames::Coctail {

class ThirdWindowMixerView : public Tessel::UiView {
public:
    engine::SkeletonGraphic* MixerSkeleton() const { return mixerSkeleton; }
    engine::Button* BtnStart() const { return btnStart; }
    const CocktailHintElements& Hint() const { return hint; }

protected:
    void BindElements() override;

private:
    engine::SkeletonGraphic* mixerSkeleton = nullptr;
    engine::Button* btnStart = nullptr;
    CocktailHintElements hint;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
