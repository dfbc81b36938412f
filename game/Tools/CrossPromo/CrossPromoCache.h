#pragma once
// The promotion cache under the data directory:
//   CrossPromoTexture/JSON.json   the records of the last good online load, one compact JSON
//                                 object after another
//   CrossPromoTexture/Pic<N>.png  the picture of record N (from 0, in feed order)
// A new load is written into a fresh directory beside it and swapped in only when complete,
// so that a failed or interrupted load never loses the previous cache.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Tools/CrossPromo/RawItem.h"

namespace Tools::CrossPromo {

class CrossPromoCache {
public:
    static constexpr const char* kDirectory = "CrossPromoTexture";
    static constexpr const char* kRecords = "JSON.json";
    static constexpr size_t kMaxOfflineItems = 100;

    explicit CrossPromoCache(std::filesystem::path dataDirectory);

    std::filesystem::path Directory() const { return dataDirectory_ / kDirectory; }
    std::filesystem::path RecordsFile() const { return Directory() / kRecords; }
    std::filesystem::path PicturePath(size_t index) const { return Directory() / PictureName(index); }
    static std::string PictureName(size_t index) { return "Pic" + std::to_string(index) + ".png"; }

    // Finishes or undoes a swap that a crash interrupted.
    void Recover() const;
    bool HasRecords() const;
    // Replaces records and pictures together (pngs[i] is the picture of records[i]).
    bool Replace(const std::vector<RawItem>& records, const std::vector<std::vector<std::uint8_t>>& pngs,
                 std::string& error) const;

    // The links of the cached records, read the forgiving way the cache has always been
    // read: for each "button_url" key (at most `limit`), the text after the next `src"` if
    // there is one, else the value right after the key, up to the next double quote.
    static std::vector<std::string> ReadOfflineLinks(std::string text, size_t limit = kMaxOfflineItems);
    // The app names of the cached records, in order (at most `limit`); a record that does not
    // read as a JSON object with a text "app_name" gives an empty name.
    static std::vector<std::string> ReadOfflineNames(const std::string& text, size_t limit = kMaxOfflineItems);

private:
    std::filesystem::path dataDirectory_;
};

}  // namespace Tools::CrossPromo
