#pragma once
// A UI element that tutorials can find by name in the active window and highlight.
#include <string>

namespace Tessel {

class IUiElement {
public:
    virtual ~IUiElement() = default;
    virtual std::string Name() const = 0;
    virtual int Id() const = 0;
    virtual void Highlight() = 0;
    virtual void Reset() = 0;
};

}  // namespace Tessel
