#pragma once
// The parts of one banner view: the button and the background picture on the item
// template's root.
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Tools::CrossPromo {

struct CrossPromoButtonsHolder {
    engine::Node* root = nullptr;
    engine::Button* button = nullptr;
    engine::Image* background = nullptr;
    int clickListener = 0;  // the action of the item it is bound to

    // Takes both from the root; throws when the template lacks one.
    static CrossPromoButtonsHolder Collect(engine::Node& root);
};

}  // namespace Tools::CrossPromo
