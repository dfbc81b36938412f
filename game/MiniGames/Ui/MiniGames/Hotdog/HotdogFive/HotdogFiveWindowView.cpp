/*
 * Binds the frying window's template nodes and hands the frying parts shared with other steps the
 * addresses of this view's own position and scale.
 */
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogFive/HotdogFiveWindowView.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

void HotdogFiveWindowView::SettingsScaleFactor() { scaleFactor = engine::Canvas::Main().ScaleFactor(); }

void HotdogFiveWindowView::BindElements() {
    parts = General::FindFryingParts(GetNode());
    // Both are pointers into this view, so later writes to startPos or scaleFactor reach every
    // copy that Parts() returns, and the view must outlive those copies.
    parts.home = &startPos;
    parts.scaleFactor = &scaleFactor;
    panAnimations = parts.pan->animationNames;
    if (panAnimations.size() < 5) throw std::runtime_error("[HotdogFiveWindowView] the pan needs five animations");
    sausageReady = Require<engine::Image>("sausageReady")->sprite;
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnCloseTutorial = Require<engine::Button>("btnCloseTutorial");
    windowTutorial = &RequireNode("windowTutorial");
    animator = Require<engine::Animator>("animator");
}

}  // namespace MiniGames::Ui::MiniGames::Hotdog
