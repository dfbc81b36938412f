#pragma once
// One slicing fruit, as a template node: the whole fruit (child "front", an
// IngredientFruitFront) and four inactive cut sets, one per range of cut angles, each holding
// the two halves "piece1" and "piece2" (dynamic bodies with an IngredientPiece):
//   slicedAngle1200  cut along the fruit's up axis (angles [0, 22.5) and [157.5, 180])
//   slicedAngle1430  [22.5, 67.5)    slicedAngle1500  [67.5, 112.5)    slicedAngle1630  [112.5, 157.5)
// In templates: {"type": "IngredientFruitNinja", "nameAnalytic": "kiwi"}.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace MiniGames::Coctail {

class IngredientFruitFront;

// The two halves of one way of cutting.
struct IngredientPieces {
    engine::Node* piece1 = nullptr;
    engine::Node* piece2 = nullptr;
};

enum class ECutSet { Angle1200, Angle1430, Angle1500, Angle1630 };

class IngredientFruitNinja : public engine::Component {
public:
    std::string nameAnalytic;

    // The cut set for a cut angle in degrees (0..180; values outside are clamped).
    static ECutSet CutSetFor(float angle);
    static const char* CutSetName(ECutSet set);

    IngredientFruitFront* IngredientFruitBase() const;
    // The node of the cut set and its halves; throws naming the template when one is missing.
    engine::Node& CutSetNode(ECutSet set) const;
    IngredientPieces Pieces(ECutSet set) const;

    std::unique_ptr<engine::Component> Clone() const override;
    static std::unique_ptr<engine::Component> FromJson(const nlohmann::json& fields);
};

}  // namespace MiniGames::Coctail
