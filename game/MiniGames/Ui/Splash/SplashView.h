#pragma once
// The splash screen: whatever its template shows; the view has no elements of its own.
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::Ui::Splash {

class SplashView : public Tessel::UiView {};

}  // namespace MiniGames::Ui::Splash
