#pragma once
// The short loading screen between the main menu and the carousel: a looping animation.
#include "Tessel/Abstracts/UiView.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace MiniGames::Ui::Menu {

class LoadingScreenView : public Tessel::UiView {
public:
    engine::SkeletonGraphic* skeleton = nullptr;

protected:
    void BindElements() override { skeleton = Require<engine::SkeletonGraphic>("skeleton"); }
};

}  // namespace MiniGames::Ui::Menu
