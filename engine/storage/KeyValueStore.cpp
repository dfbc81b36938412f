#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/platform/AppServices.h"
#include "engine/storage/StoreWriter.h"

namespace engine {
namespace {

constexpr const char* kReporter = "KeyValueStore";

std::unique_ptr<KeyValueStore>& MainSlot() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

bool FitsInt(const nlohmann::json& value) {
    if (!value.is_number_integer()) return false;
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    auto v = value.get<std::int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// The numbers N of the "<name>.bad.N" files beside the store, ascending.
std::vector<long> SetAsideNumbers(const std::filesystem::path& file) {
    std::vector<long> numbers;
    auto names = Files::List(file.parent_path().empty() ? "." : file.parent_path());
    if (!names) return numbers;
    const std::string prefix = file.filename().string() + ".bad.";
    for (const auto& name : names.value) {
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        long n = 0;
        const char* b = name.data() + prefix.size();
        const char* e = name.data() + name.size();
        auto [p, ec] = std::from_chars(b, e, n);
        if (ec == std::errc() && p == e && n > 0) numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::filesystem::path SetAsideName(const std::filesystem::path& file, long n) {
    std::filesystem::path p = file;
    p += ".bad." + std::to_string(n);
    return p;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

KeyValueStore::~KeyValueStore() = default;  // the writer finishes its last write
KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;
KeyValueStore& KeyValueStore::operator=(KeyValueStore&&) noexcept = default;

KeyValueStore& KeyValueStore::Main() {
    auto& slot = MainSlot();
    if (!slot) slot = std::make_unique<KeyValueStore>(AppServices::DataDirectory() / kMainFileName);
    return *slot;
}

void KeyValueStore::ResetMain() { MainSlot().reset(); }

void KeyValueStore::Load() {
    if (!Files::Exists(file_)) return;
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(file_, sizeError);
    // Checked before reading: a store of many megabytes would be read, parsed and written
    // back whole on every save.
    if (!sizeError && size > kMaxFileBytes)
        return SetAside(std::to_string(size) + " bytes, larger than any store of ours");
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
    // One bad value spoils only itself: the good keys are kept, the file goes aside all the
    // same so the damage can be looked at, and the good keys are written back at once.
    std::string badKeys;
    int bad = 0;
    for (auto& [key, value] : doc.items()) {
        if (FitsInt(value)) {
            values_[key] = value.get<int>();
            continue;
        }
        if (++bad <= 3) badKeys += (badKeys.empty() ? "\"" : ", \"") + key + "\"";
    }
    if (bad == 0) return;
    if (bad > 3) badKeys += " and " + std::to_string(bad - 3) + " more";
    SetAside((bad == 1 ? "value of " : "values of ") + badKeys + " not an integer");
    if (!values_.empty()) Save();
}

void KeyValueStore::SetAside(const std::string& what) {
    recovered_ = true;
    // Each damaged file gets its own number, so a second one does not overwrite the first;
    // only the newest few are kept.
    std::vector<long> numbers = SetAsideNumbers(file_);
    const long next = numbers.empty() ? 1 : numbers.back() + 1;
    const std::filesystem::path bad = SetAsideName(file_, next);
    auto moved = Files::Rename(file_, bad);
    const std::string after = values_.empty() ? "starting from defaults"
                                              : "kept the other " + std::to_string(values_.size()) + " keys";
    if (moved) {
        numbers.push_back(next);
        for (size_t i = 0; i + kKeptDamagedFiles < numbers.size(); ++i) Files::Delete(SetAsideName(file_, numbers[i]));
        Log::Warning(kReporter, "Damaged store " + file_.string() + " (" + what + "): moved to " + bad.string() +
                                    ", " + after);
    } else {
        Log::Warning(kReporter, "Damaged store " + file_.string() + " (" + what + "), could not move it aside (" +
                                    moved.error + "), " + after);
    }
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
    if (!writer_) writer_ = std::make_unique<StoreWriter>(file_);
    return writer_->Write(values_);
}

bool KeyValueStore::Flush() { return writer_ ? writer_->Flush() : true; }

}  // namespace engine
