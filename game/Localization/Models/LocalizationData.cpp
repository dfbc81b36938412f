/*
 * Turns the parsed translation table into LocalizationData, and reads single language fields for
 * the group table too. FromJson walks the keys and their values in file order, checks shapes
 * before use and stops at the first bad entry with a runtime_error. It extends a path on the way
 * down, so a message can begin with keys[3] "text_pizza" values[1].
 */
#include "Localization/Models/LocalizationData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Localization {

ELanguage ParseLanguage(const nlohmann::json& value, const std::string& where) {
    if (value.is_string()) {
        auto s = value.get<std::string>();
        // A quoted number such as "30" is looked up as a name and rejected.
        if (auto l = LanguageFromName(s)) return *l;
        throw std::runtime_error(where + ": unknown language \"" + s + "\"");
    }
    if (value.is_number_integer()) {
        // Read as long long before the range check, so 4294967326 is refused instead of being
        // narrowed to 30. A float such as 30.0 does not reach this branch.
        if (auto l = LanguageFromNumber(value.get<long long>())) return *l;
        throw std::runtime_error(where + ": language number " + value.dump() + " is out of range");
    }
    throw std::runtime_error(where + ": a language is a name or a number, got " + value.dump());
}

namespace {

std::vector<ELanguage> ParseLanguageList(const nlohmann::json& json, const char* field) {
    std::vector<ELanguage> out;
    // An absent list counts as empty, not as an error; with no languages offered, the provider
    // settles on English.
    if (!json.contains(field)) return out;
    const auto& list = json.at(field);
    if (!list.is_array()) throw std::runtime_error(std::string("\"") + field + "\" must be an array");
    for (size_t i = 0; i < list.size(); ++i)
        out.push_back(ParseLanguage(list[i], std::string(field) + "[" + std::to_string(i) + "]"));
    return out;
}

}  // namespace

LocalizationData LocalizationData::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::runtime_error("the translation table must be a JSON object");
    LocalizationData data;
    data.languagesMap = ParseLanguageList(json, "languagesMap");
    data.languages = ParseLanguageList(json, "languages");
    if (!json.contains("keys")) return data;
    const auto& keys = json.at("keys");
    if (!keys.is_array()) throw std::runtime_error("\"keys\" must be an array");
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto& k = keys[i];
        std::string where = "keys[" + std::to_string(i) + "]";
        if (!k.is_object() || !k.contains("name") || !k.at("name").is_string())
            throw std::runtime_error(where + ": a key needs a string \"name\"");
        Key key;
        key.name = k.at("name").get<std::string>();
        where += " \"" + key.name + "\"";
        if (k.contains("values")) {
            const auto& values = k.at("values");
            if (!values.is_array()) throw std::runtime_error(where + ": \"values\" must be an array");
            for (size_t j = 0; j < values.size(); ++j) {
                const auto& v = values[j];
                std::string at = where + " values[" + std::to_string(j) + "]";
                // The language is required because Value starts out as Afrikaans, and a missing
                // one would silently pass as that.
                if (!v.is_object() || !v.contains("language"))
                    throw std::runtime_error(at + ": a value needs a \"language\"");
                Value value;
                value.language = ParseLanguage(v.at("language"), at);
                // A null text reads as no text, like a missing one.
                if (v.contains("text") && !v.at("text").is_null()) {
                    if (!v.at("text").is_string()) throw std::runtime_error(at + ": \"text\" must be a string");
                    value.text = v.at("text").get<std::string>();
                }
                // Duplicates are kept in file order; a lookup takes the first value of a language.
                key.values.push_back(std::move(value));
            }
        }
        // Repeated names are kept as well; the provider's index uses the first.
        data.keys.push_back(std::move(key));
    }
    return data;
}

}  // namespace Localization
