#pragma once
// The short progress bar shown when the baking restarts; its handle shows the scene's dish.
#include "Tessel/Abstracts/UiView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace MiniGames::Ui::LoadingRefreshScreen {

class LoadingRefreshScreenView : public Tessel::UiView {
public:
    engine::Slider* slider = nullptr;  // range 0..100
    engine::Image* handler = nullptr;  // the slider's handle
    engine::Image* cake = nullptr;
    engine::Image* burger = nullptr;
    engine::Image* hotdog = nullptr;

protected:
    void BindElements() override {
        slider = Require<engine::Slider>("slider");
        handler = Require<engine::Image>("handler");
        cake = Require<engine::Image>("cake");
        burger = Require<engine::Image>("burger");
        hotdog = Require<engine::Image>("hotdog");
    }
};

}  // namespace MiniGames::Ui::LoadingRefreshScreen
