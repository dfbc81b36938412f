/*
 * Finds the parts of one slicing fruit by child name and sorts cut angles into the four cut sets.
 * A caller goes from an angle through CutSetFor to Pieces, which uses CutSetNode and CutSetName to
 * reach the two halves. No node is cached, so a copy finds its own children.
 */
#include "MiniGames/Coctail/FruitNinja/IngredientFruitNinja.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "MiniGames/Coctail/FruitNinja/IngredientFruitFront.h"
#include "engine/scene/Node.h"

namespace MiniGames::Coctail {

// Both ends of the range share a set because a line at 0 degrees lies as one at 180 does: 10 and
// 170 both give Angle1200. The later tests run upwards, so each needs only its upper bound: 30
// gives Angle1430, 90 gives Angle1500 and 130 gives Angle1630.
ECutSet IngredientFruitNinja::CutSetFor(float angle) {
    if (angle < 22.5f || angle >= 157.5f) return ECutSet::Angle1200;
    if (angle < 67.5f) return ECutSet::Angle1430;
    if (angle < 112.5f) return ECutSet::Angle1500;
    return ECutSet::Angle1630;
}

const char* IngredientFruitNinja::CutSetName(ECutSet set) {
    switch (set) {
        case ECutSet::Angle1200: return "slicedAngle1200";
        case ECutSet::Angle1430: return "slicedAngle1430";
        case ECutSet::Angle1500: return "slicedAngle1500";
        case ECutSet::Angle1630: return "slicedAngle1630";
    }
    return "";
}

// A missing child or component gives null here, while a missing cut set throws.
IngredientFruitFront* IngredientFruitNinja::IngredientFruitBase() const {
    engine::Node* front = GetNode().FindChild("front");
    return front ? front->GetComponent<IngredientFruitFront>() : nullptr;
}

engine::Node& IngredientFruitNinja::CutSetNode(ECutSet set) const {
    engine::Node* node = GetNode().FindChild(CutSetName(set));
    if (!node) throw std::runtime_error("[IngredientFruitNinja] " + GetNode().Name() + " has no " + CutSetName(set));
    return *node;
}

IngredientPieces IngredientFruitNinja::Pieces(ECutSet set) const {
    engine::Node& cut = CutSetNode(set);
    IngredientPieces pieces{cut.FindChild("piece1"), cut.FindChild("piece2")};
    if (!pieces.piece1 || !pieces.piece2)
        throw std::runtime_error("[IngredientFruitNinja] " + GetNode().Name() + "/" + CutSetName(set) +
                                 " needs piece1 and piece2");
    return pieces;
}

std::unique_ptr<engine::Component> IngredientFruitNinja::Clone() const {
    auto copy = std::make_unique<IngredientFruitNinja>();
    copy->nameAnalytic = nameAnalytic;
    return copy;
}

std::unique_ptr<engine::Component> IngredientFruitNinja::FromJson(const nlohmann::json& fields) {
    auto fruit = std::make_unique<IngredientFruitNinja>();
    // The key is tested first because reading a missing key of a const json object with [] is
    // undefined.
    if (!fields.contains("nameAnalytic") || !fields["nameAnalytic"].is_string())
        throw std::runtime_error("IngredientFruitNinja: \"nameAnalytic\" (a string) is required");
    fruit->nameAnalytic = fields["nameAnalytic"].get<std::string>();
    return fruit;
}

}  // namespace MiniGames::Coctail
