/*
 * Looks up a banner view's button and image together, so that the adapter can keep them per view
 * and use both without further null checks.
 */
#include "Tools/CrossPromo/CrossPromoButtonsHolder.h"

#include <stdexcept>

namespace Tools::CrossPromo {

CrossPromoButtonsHolder CrossPromoButtonsHolder::Collect(engine::Node& root) {
    CrossPromoButtonsHolder h;
    h.root = &root;
    h.button = root.GetComponent<engine::Button>();
    h.background = root.GetComponent<engine::Image>();
    if (!h.button || !h.background)
        throw std::runtime_error("[CrossPromoButtonsHolder] the banner template's root needs a Button and an Image");
    return h;
}

}  // namespace Tools::CrossPromo
