#pragma once
namespace Tessel {

// Marks a pop-up window: opening it keeps the normal window under it visible.
class IPopUp {
public:
    virtual ~IPopUp() = default;
};

}  // namespace Tessel
