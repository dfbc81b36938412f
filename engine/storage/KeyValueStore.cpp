#include "engine/storage/KeyValueStore.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/platform/AppServices.h"

namespace engine {
namespace {

constexpr const char* kReporter = "KeyValueStore";

std::unique_ptr<KeyValueStore>& MainSlot() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

KeyValueStore& KeyValueStore::Main() {
    auto& slot = MainSlot();
    if (!slot) slot = std::make_unique<KeyValueStore>(AppServices::DataDirectory() / kMainFileName);
    return *slot;
}

void KeyValueStore::ResetMain() { MainSlot().reset(); }

void KeyValueStore::Load() {
    if (!Files::Exists(file_)) return;
    auto text = Files::ReadText(file_);
    if (!text) {
        // Unreadable is not damaged: keep the file, run on defaults, say why.
        Log::Warning(kReporter, "Could not read " + text.error + "; starting from defaults");
        return;
    }
    // The JSON reader takes a NUL byte for the end of input; valid JSON never holds one raw.
    if (text.value.find('\0') != std::string::npos) return SetAside("not valid JSON");
    nlohmann::json doc = nlohmann::json::parse(text.value, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return SetAside("not valid JSON");
    if (!doc.is_object()) return SetAside("not a JSON object");
    std::map<std::string, int> values;
    for (auto& [key, value] : doc.items()) {
        bool fits = value.is_number_integer() &&
                    (value.is_number_unsigned()
                         ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                         : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                               value.get<std::int64_t>() <= std::numeric_limits<int>::max());
        if (!fits) return SetAside("value of \"" + key + "\" is not an integer");
        values[key] = value.get<int>();
    }
    values_ = std::move(values);
}

void KeyValueStore::SetAside(const std::string& what) {
    recovered_ = true;
    std::filesystem::path bad = file_;
    bad += ".bad";
    auto moved = Files::Rename(file_, bad);
    if (moved)
        Log::Warning(kReporter, "Damaged store " + file_.string() + " (" + what + "): moved to " + bad.string() +
                                    ", starting from defaults");
    else
        Log::Warning(kReporter, "Damaged store " + file_.string() + " (" + what + "), could not move it aside (" +
                                    moved.error + "), starting from defaults");
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

bool KeyValueStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void KeyValueStore::SetInt(const std::string& key, int value) { values_[key] = value; }

void KeyValueStore::DeleteKey(const std::string& key) { values_.erase(key); }

void KeyValueStore::DeleteAll() { values_.clear(); }

bool KeyValueStore::Save() {
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, value] : values_) doc[key] = value;
    if (auto dir = file_.parent_path(); !dir.empty()) {
        if (auto made = Files::CreateDirectories(dir); !made) {
            Log::Warning(kReporter, "Could not save: " + made.error);
            return false;
        }
    }
    // Keys come from the game's code, but a stray invalid UTF-8 byte must not throw here.
    auto written = Files::WriteAtomic(file_, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    if (!written) {
        Log::Warning(kReporter, "Could not save: " + written.error);
        return false;
    }
    return true;
}

}  // namespace engine
