#pragma once
// One caption of a view: the field's name (the node name in the view's template), the
// field's current value (usually its engine::Text) and how it is localized.
#include <string>

#include "Glossbind/LocalizationAttribute.h"

namespace engine {
class Component;
}

namespace Glossbind {

struct LocalizableField {
    std::string name;
    engine::Component* value = nullptr;  // null: nothing to localize, skipped
    LocalizationAttribute attribute;
};

}  // namespace Glossbind
