/*
 * Passes each window-level call on to the controllers in the order they were added; SetState and
 * Back change every controller's state before ProcessState applies any of it.
 */
#include "Tessel/Abstracts/WindowBase.h"

namespace Tessel {

void WindowBase::SetState(const UiWindowState& state) {
    // The position becomes the controller's order, so three controllers get 0, 1 and 2, front
    // first.
    for (size_t i = 0; i < _controllers.size(); ++i)
        _controllers[i]->SetState(UiControllerState(state.IsActive(), state.InFocus(), int(i)));
    ProcessState();
}

void WindowBase::Back() {
    for (auto& c : _controllers) c->Back();
    ProcessState();
}

void WindowBase::ProcessState() {
    // Reorder everything before any view is shown or hidden.
    for (auto& c : _controllers) c->ProcessStateOrder();
    for (auto& c : _controllers) c->ProcessState();
}

std::vector<IUiElement*> WindowBase::GetUiElements() const {
    std::vector<IUiElement*> out;
    for (auto& c : _controllers) {
        auto elements = c->GetUiElements();
        out.insert(out.end(), elements.begin(), elements.end());
    }
    return out;
}

}  // namespace Tessel
