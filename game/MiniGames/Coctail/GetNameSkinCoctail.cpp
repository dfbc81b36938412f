/*
 * Builds the tray item's settings from a template and copies them, refusing a missing or empty
 * skin name and an unclear kind.
 */
#include "MiniGames/Coctail/GetNameSkinCoctail.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace MiniGames::Coctail {

std::unique_ptr<engine::Component> GetNameSkinCoctail::Clone() const {
    auto copy = std::make_unique<GetNameSkinCoctail>();
    copy->nameSkin = nameSkin;
    copy->isAddition = isAddition;
    copy->isTubules = isTubules;
    return copy;
}

std::unique_ptr<engine::Component> GetNameSkinCoctail::FromJson(const nlohmann::json& fields) {
    auto item = std::make_unique<GetNameSkinCoctail>();
    if (!fields.contains("nameSkin") || !fields["nameSkin"].is_string() || fields["nameSkin"].get<std::string>().empty())
        throw std::runtime_error("GetNameSkinCoctail: \"nameSkin\" (a skin name) is required");
    item->nameSkin = fields["nameSkin"].get<std::string>();
    item->isAddition = fields.value("isAddition", false);
    item->isTubules = fields.value("isTubules", false);
    // Equal flags mean both or neither. A template with only "nameSkin" leaves both false and is
    // refused, so an item read here has exactly one flag set.
    if (item->isAddition == item->isTubules)
        throw std::runtime_error("GetNameSkinCoctail: an item is either \"isAddition\" or \"isTubules\"");
    return item;
}

}  // namespace MiniGames::Coctail
