/*
 * Holds the range of skeleton animations that preparing a fruit plays, and checks it in two
 * stages: FromJson tests the numbers alone, while Fits tests them against the skeleton on the
 * node.
 */
#include "MiniGames/Coctail/IngredientFruit/IngredientFruitCount.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace MiniGames::Coctail {

namespace {
// A missing key gives the fallback, while a negative number, a fraction or a string throws.
int ReadIndex(const nlohmann::json& fields, const char* key, int fallback) {
    if (!fields.contains(key)) return fallback;
    if (!fields[key].is_number_integer() || fields[key].get<int>() < 0)
        throw std::runtime_error(std::string("IngredientFruitCount: \"") + key + "\" must be an index (0 or more)");
    return fields[key].get<int>();
}
}  // namespace

engine::SkeletonGraphic* IngredientFruitCount::Animations() const {
    return GetNode().GetComponent<engine::SkeletonGraphic>();
}

// Both ends of the range are played, so an odd difference means whole pairs: 0 to 3 is four
// animations, or two swipes. With 0 to 2 the second swipe would run on to index 3, past the end of
// the range.
bool IngredientFruitCount::Fits() const {
    auto* skeleton = Animations();
    return skeleton && listAnimations < int(skeleton->animationNames.size()) &&
           (listAnimations - countAnimations) % 2 == 1;
}

std::unique_ptr<engine::Component> IngredientFruitCount::Clone() const {
    auto copy = std::make_unique<IngredientFruitCount>();
    copy->commonId = commonId;
    copy->countAnimations = countAnimations;
    copy->listAnimations = listAnimations;
    copy->nameFruitAnalytic = nameFruitAnalytic;
    return copy;
}

std::unique_ptr<engine::Component> IngredientFruitCount::FromJson(const nlohmann::json& fields) {
    auto fruit = std::make_unique<IngredientFruitCount>();
    fruit->ReadCommonId(fields, "IngredientFruitCount");
    fruit->countAnimations = ReadIndex(fields, "countAnimations", 0);
    fruit->listAnimations = ReadIndex(fields, "listAnimations", 1);
    // The defaults 0 and 1 make one pair. Setting only "countAnimations" to 1 throws, because the
    // last index is then 1 too.
    if (fruit->listAnimations <= fruit->countAnimations)
        throw std::runtime_error("IngredientFruitCount: \"listAnimations\" must come after \"countAnimations\"");
    if (fields.contains("nameFruitAnalytic")) {
        if (!fields["nameFruitAnalytic"].is_string())
            throw std::runtime_error("IngredientFruitCount: \"nameFruitAnalytic\" must be a string");
        fruit->nameFruitAnalytic = fields["nameFruitAnalytic"].get<std::string>();
    }
    return fruit;
}

}  // namespace MiniGames::Coctail
