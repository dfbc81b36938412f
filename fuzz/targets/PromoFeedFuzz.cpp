// The promotion feed as the server sends it: records parsed, or refused with one line of
// reason.
#include "FuzzSupport.h"
#include "Tools/CrossPromo/RawItem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    auto feed = Tools::CrossPromo::ParseFeed(fuzz::Text(data, size), 100);
    for (auto& item : feed.items) (void)item.ToJson();
    return 0;
}
