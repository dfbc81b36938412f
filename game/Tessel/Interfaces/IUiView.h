/*
 * Sets out what code may ask of a view without knowing its class: visibility, sibling order,
 * parent, contained UI elements and destruction.
 */
#pragma once
#include <vector>

#include "Tessel/Interfaces/IUiElement.h"

namespace engine {
class Node;
}

namespace Tessel {

class IUiView {
public:
    virtual ~IUiView() = default;
    virtual bool IsShow() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual std::vector<IUiElement*> GetUiElements() const = 0;
    virtual void SetOrder(int index) = 0;
    virtual void SetParent(engine::Node* parent) = 0;
    virtual void Destroy() = 0;
};

}  // namespace Tessel
