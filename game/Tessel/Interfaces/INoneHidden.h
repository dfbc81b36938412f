#pragma once
namespace Tessel {

// Marks a window that stays visible (unfocused) when another window opens over it.
class INoneHidden {
public:
    virtual ~INoneHidden() = default;
};

}  // namespace Tessel
