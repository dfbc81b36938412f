#pragma once
// The blender: its skeleton shows the two fruits in the drink's colour (skins "1/…", "2/…",
// "3/…"). Animation entries: 0 empty, 1 the jug filling (once, when shown), 2 the mixing
// (once), 3 the mixed drink (loop). Elements of the "MixerCocktail" template: mixerSkeleton,
// btnStart, btnTutorial, btnTutorialClose, windowTutorial.
#include "Tessel/Abstracts/UiView.h"

namespace engine {
class Button;
class Node;
class SkeletonGraphic;
}  // namespace engine

namespace MiniGames::Ui::MiniGames::Coctail {

class ThirdWindowMixerView : public Tessel::UiView {
public:
    engine::SkeletonGraphic* MixerSkeleton() const { return mixerSkeleton; }
    engine::Button* BtnStart() const { return btnStart; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* BtnTutorialClose() const { return btnTutorialClose; }
    engine::Node* WindowTutorial() const { return windowTutorial; }

protected:
    void BindElements() override;

private:
    engine::SkeletonGraphic* mixerSkeleton = nullptr;
    engine::Button* btnStart = nullptr;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnTutorialClose = nullptr;
    engine::Node* windowTutorial = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
