// The cached promotion records (CrossPromoTexture/JSON.json) as a start without the network
// reads them back: links found or none, whatever the file holds.
#include "FuzzSupport.h"
#include "Tools/CrossPromo/CrossPromoCache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::string text = fuzz::Text(data, size);
    (void)Tools::CrossPromo::CrossPromoCache::ReadOfflineLinks(text);
    (void)Tools::CrossPromo::CrossPromoCache::ReadOfflineLinks(text, 3);
    return 0;
}
