#pragma once
// What a decoration tray item puts on the cup: the cup skeleton's skin `nameSkin`, as a fruit
// decoration (`isAddition`) or as a straw (`isTubules`). In templates:
//   {"type": "GetNameSkinCoctail", "nameSkin": "addition/orange", "isAddition": true}
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"

namespace MiniGames::Coctail {

class GetNameSkinCoctail : public engine::Component {
public:
    std::string nameSkin;
    bool isAddition = false;
    bool isTubules = false;

    const std::string& NameSkin() const { return nameSkin; }

    std::unique_ptr<engine::Component> Clone() const override;
    static std::unique_ptr<engine::Component> FromJson(const nlohmann::json& fields);
};

}  // namespace MiniGames::Coctail
