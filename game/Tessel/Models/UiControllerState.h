#pragma once
// What a window asks of one of its controllers: visible or not, focused or not, and the
// controller's position in the window (0 = front).
#include <cstdint>

namespace Tessel {

class UiControllerState {
public:
    constexpr UiControllerState(bool isActive, bool inFocus, std::int32_t order)
        : isActive_(isActive), inFocus_(inFocus), order_(order) {}

    constexpr bool IsActive() const { return isActive_; }
    constexpr bool InFocus() const { return inFocus_; }
    constexpr std::int32_t Order() const { return order_; }
    constexpr bool operator==(const UiControllerState&) const = default;

private:
    bool isActive_;
    bool inFocus_;
    std::int32_t order_;
};

}  // namespace Tessel
