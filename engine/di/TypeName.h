#pragma once
// Readable type names for error messages ("Tessel::PizzaFirstWindow", not a mangled symbol).
#include <string>
#include <typeinfo>

namespace engine::di {

std::string DemangledName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = DemangledName(typeid(T));
    return name;
}

}  // namespace engine::di
