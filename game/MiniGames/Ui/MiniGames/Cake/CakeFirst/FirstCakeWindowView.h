#pragma once
// The cake's mixing step, with milk for the liquid. The view holds the scene elements (found by node name in the
// "CakeFirstWindow" template) and the step's state, which the step's gestures read and write.
#include "MiniGames/General/Mixing/BowlStep.h"
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::Ui::MiniGames::Cake {

class FirstCakeWindowView : public Tessel::UiView {
public:
    // The scale factor of the canvas the view lives on, into the state's scaleFactor.
    void SettingsScaleFactor();

    General::Mixing::BowlStepElements elements;
    General::Mixing::BowlStepState state;
    int countEgg = 0;  // eggs cracked

protected:
    void BindElements() override;
};

}  // namespace MiniGames::Ui::MiniGames::Cake
