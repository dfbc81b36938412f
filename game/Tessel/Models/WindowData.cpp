/*
 * Indexes elements by the name they have at construction, skipping null entries. The pointers are
 * not owned, so the elements must stay alive as long as they are used through this index.
 */
#include "Tessel/Models/WindowData.h"

#include <stdexcept>

namespace Tessel {

WindowData::WindowData(std::string name, const std::vector<IUiElement*>& elements) : name_(std::move(name)) {
    for (IUiElement* e : elements) {
        if (!e) continue;
        ElementData data(e);
        if (!elements_.emplace(data.Name, data).second)
            throw std::invalid_argument("[WindowData] " + name_ + " has two elements named '" + data.Name + "'");
    }
}

IUiElement* WindowData::Element(const std::string& name) const {
    auto it = elements_.find(name);
    if (it == elements_.end()) throw std::out_of_range("[WindowData] " + name_ + " has no element '" + name + "'");
    return it->second.Element;
}

}  // namespace Tessel
