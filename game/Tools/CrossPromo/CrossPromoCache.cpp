/*
 * Keeps the last good set of banners on disk and reads it back for offline use. Replace builds the
 * whole set in a ".new" directory, moves the current one to ".old" and renames the new one into
 * place; Recover clears up after a swap that stopped halfway. The two readers scan the records
 * text by hand, since objects written back to back are not one JSON document.
 */
#include "Tools/CrossPromo/CrossPromoCache.h"

#include <nlohmann/json.hpp>

#include "engine/files/Files.h"

namespace Tools::CrossPromo {
namespace fs = std::filesystem;

namespace {
// For "data/CrossPromoTexture" and ".old" this gives "data/CrossPromoTexture.old", in the same
// parent, so the swap is a plain rename.
fs::path Sibling(const fs::path& dir, const char* suffix) { return dir.parent_path() / (dir.filename().string() + suffix); }
}  // namespace

CrossPromoCache::CrossPromoCache(fs::path dataDirectory) : dataDirectory_(std::move(dataDirectory)) {}

void CrossPromoCache::Recover() const {
    std::error_code ec;
    fs::path dir = Directory(), old = Sibling(dir, ".old"), fresh = Sibling(dir, ".new");
    // Only a stop between the two renames of Replace leaves the old copy without a current one; it
    // is put back. A ".new" directory is dropped even if complete.
    if (!fs::exists(dir, ec) && fs::is_directory(old, ec)) fs::rename(old, dir, ec);
    fs::remove_all(old, ec);
    fs::remove_all(fresh, ec);
}

bool CrossPromoCache::HasRecords() const { return engine::Files::Exists(RecordsFile()); }

bool CrossPromoCache::Replace(const std::vector<RawItem>& records, const std::vector<std::vector<std::uint8_t>>& pngs,
                              std::string& error) const {
    std::error_code ec;
    fs::path dir = Directory(), old = Sibling(dir, ".old"), fresh = Sibling(dir, ".new");
    // Leftover siblings must go first: a directory cannot be renamed onto one that still has
    // content.
    Recover();
    // The message is taken by value, so it is already built when the clean-up reuses the error
    // code.
    auto fail = [&](std::string what) {
        error = std::move(what);
        fs::remove_all(fresh, ec);
        return false;
    };
    if (auto s = engine::Files::CreateDirectories(fresh); !s.Ok()) return fail(s.error);
    std::string text;
    for (const auto& r : records) text += r.ToJson();
    for (size_t i = 0; i < pngs.size(); ++i)
        if (auto s = engine::Files::WriteBytes(fresh / PictureName(i), pngs[i]); !s.Ok()) return fail(s.error);
    // The records go last: a directory with records always has all its pictures.
    if (auto s = engine::Files::WriteAtomic(fresh / kRecords, text); !s.Ok()) return fail(s.error);
    if (fs::exists(dir, ec)) {
        fs::rename(dir, old, ec);
        if (ec) return fail("cannot move the old cache aside: " + ec.message());
    }
    fs::rename(fresh, dir, ec);
    if (ec) {
        // A separate code keeps the reason of the failed swap for the message below.
        std::error_code back;
        fs::rename(old, dir, back);
        return fail("cannot put the new cache in place: " + ec.message());
    }
    fs::remove_all(old, ec);
    return true;
}

std::vector<std::string> CrossPromoCache::ReadOfflineLinks(std::string text, size_t limit) {
    static const std::string kKey = "button_url";
    std::vector<std::string> links;
    while (links.size() < limit) {
        size_t key = text.find(kKey);
        if (key == std::string::npos) break;
        text.erase(0, key + kKey.size());
        size_t src = text.find("src\"");
        size_t start = src != std::string::npos ? src + 4 : 3;  // past `":"`
        text.erase(0, std::min(start, text.size()));
        links.push_back(text.substr(0, text.find('"')));
    }
    return links;
}

std::vector<std::string> CrossPromoCache::ReadOfflineNames(const std::string& text, size_t limit) {
    // The records are compact objects one after another: split them at depth 0, minding
    // strings, and read each on its own so that a damaged one costs only its own name.
    std::vector<std::string> names;
    // In {"app_name":"A}"}{"app_name":"B"} the brace inside the string is skipped, so the names
    // are "A}" and "B". A last record that never closes adds no name.
    int depth = 0;
    bool inString = false, escaped = false;
    size_t start = 0;
    for (size_t i = 0; i < text.size() && names.size() < limit; ++i) {
        char c = text[i];
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' && depth++ == 0) start = i;
        else if (c == '}' && depth > 0 && --depth == 0) {
            // Parsing without exceptions turns damaged text into a discarded value, which is not
            // an object.
            auto record = nlohmann::json::parse(text.substr(start, i + 1 - start), nullptr, false);
            auto name = record.is_object() ? record.find("app_name") : record.end();
            // The empty name holds the record's place, so later names keep their index.
            names.push_back(record.is_object() && name != record.end() && name->is_string() ? name->get<std::string>()
                                                                                             : "");
        }
    }
    return names;
}

}  // namespace Tools::CrossPromo
