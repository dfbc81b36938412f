#pragma once
// What a view caption is localized with: its key, and whether the text carries a pattern
// ("#key|arg#") that is formatted into the key's translation.
#include <string>
#include <utility>

namespace Glossbind {

struct LocalizationAttribute {
    LocalizationAttribute(std::string key, bool dynamic = false) : Key(std::move(key)), Dynamic(dynamic) {}

    std::string Key;
    bool Dynamic = false;
};

}  // namespace Glossbind
