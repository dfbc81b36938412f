#pragma once
// One banner of the strip: where it leads, its name for analytics, and its picture as a
// sprite name (a run-time picture registered with the resources).
#include <string>

namespace Tools::CrossPromo {

struct CrossPromoItem {
    std::string url;
    std::string name;
    std::string image;
};

}  // namespace Tools::CrossPromo
