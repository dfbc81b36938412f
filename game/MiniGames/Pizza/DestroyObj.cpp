#include "MiniGames/Pizza/DestroyObj.h"

#include "engine/core/Time.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"

namespace MiniGames::Pizza {

namespace {
// A count older than this starts over at the next press.
constexpr float kForgetSeconds = 1.0f;
}  // namespace

void DestroyObj::OnAttach() {
    _subscription = engine::OnPointerDownAsObservable(GetNode()).Subscribe([this] { OnClick(float(engine::Time::time)); });
}

void DestroyObj::Dispose() { _subscription.Dispose(); }

void DestroyObj::OnClick(float now) {
    clicked += 1;
    if (clicked == 1) clickTime = now;
    if (clicked > 1 && now - clickTime < clickDelay) {
        clicked = 0;
        clickTime = 0;
        GetNode().Destroy();
        return;
    }
    if (clicked > 2 || now - clickTime > kForgetSeconds) clicked = 0;
}

std::unique_ptr<engine::Component> DestroyObj::Clone() const {
    auto copy = std::make_unique<DestroyObj>();
    copy->clickDelay = clickDelay;
    return copy;
}

}  // namespace MiniGames::Pizza
