// The translation table and the language substitution table: read into the provider's data
// or refused with a message naming the bad entry.
#include <stdexcept>

#include "FuzzSupport.h"
#include "Localization/Models/LanguageGroups.h"
#include "Localization/Models/LocalizationData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    auto doc = fuzz::Json(data, size);
    if (!doc) return 0;
    try {
        Localization::LocalizationData::FromJson(*doc);
    } catch (const std::runtime_error&) {
    }
    try {
        Localization::LanguageGroups::FromJson(*doc);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
