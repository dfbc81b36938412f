#pragma once
// The state the window stack hands a window. The stack only ever uses the three shared
// instances below.
namespace Tessel {

class UiWindowState {
public:
    constexpr UiWindowState(bool isActive, bool inFocus) : isActive_(isActive), inFocus_(inFocus) {}

    constexpr bool IsActive() const { return isActive_; }
    constexpr bool InFocus() const { return inFocus_; }

    static const UiWindowState IsActiveAndFocus;
    static const UiWindowState IsActiveNotFocus;
    static const UiWindowState NotActiveNotFocus;

private:
    bool isActive_;
    bool inFocus_;
};

inline constexpr UiWindowState UiWindowState::IsActiveAndFocus{true, true};
inline constexpr UiWindowState UiWindowState::IsActiveNotFocus{true, false};
inline constexpr UiWindowState UiWindowState::NotActiveNotFocus{false, false};

}  // namespace Tessel
