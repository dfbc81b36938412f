#pragma once
// Base of every controller: owns one view and a stack of states, and turns changes of state
// into Show/Hide, reordering and focus calls. Pushing the same state twice has no visible
// effect, and each Back undoes one SetState.
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Tessel/Interfaces/IUiController.h"
#include "engine/di/Container.h"

namespace Tessel {

template <class TView>
class UiController : public IUiController {
public:
    using Interfaces = engine::di::InterfaceList<IUiController>;

    explicit UiController(std::shared_ptr<TView> view) : View(std::move(view)) {
        if (!View) throw std::invalid_argument("[UiController] A controller needs its view");
    }
    // Resolves the view bound beside it (BindUiView).
    explicit UiController(engine::di::Container& container) : UiController(container.Resolve<TView>()) {}

    bool IsActive() const override { return isActive_; }
    bool InFocus() const override { return inFocus_; }

    void SetState(const UiControllerState& state) override {
        _currentState = state;
        _states.push_back(state);
    }

    void ProcessStateOrder() override {
        if (_currentState && _currentState->IsActive()) SetOrder(_currentState->Order());
    }

    void ProcessState() override {
        if (!_currentState) return;
        if (isActive_ != _currentState->IsActive()) {
            isActive_ = _currentState->IsActive();
            if (isActive_)
                Show();
            else
                Hide();
        }
        if (inFocus_ != _currentState->InFocus()) {
            inFocus_ = _currentState->InFocus();
            OnHasFocus(inFocus_);
        }
    }

    void Back() override {
        if (!_states.empty()) _states.pop_back();
        if (!_states.empty()) {
            UiControllerState previous = _states.back();
            _states.pop_back();
            SetState(previous);
        } else {
            _currentState = _defaultState;
        }
    }

    std::vector<IUiElement*> GetUiElements() const override { return View->GetUiElements(); }

    // How many states are stacked (tests and diagnostics).
    size_t StateDepth() const { return _states.size(); }

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnHasFocus(bool inFocus) {}

    void Show() {
        View->Show();
        OnShow();
    }
    void Hide() {
        View->Hide();
        OnHide();
    }
    void SetOrder(int index) { View->SetOrder(index); }

    std::shared_ptr<TView> View;

private:
    std::vector<UiControllerState> _states;
    UiControllerState _defaultState{false, false, 0};
    std::optional<UiControllerState> _currentState;
    bool isActive_ = false;
    bool inFocus_ = false;
};

}  // namespace Tessel
