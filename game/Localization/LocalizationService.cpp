/*
 * Loads the two shipped localization tables, builds a provider from them and keeps one in a shared
 * slot. Instance fills the slot when it is empty; Create builds a fresh provider without touching
 * it. Read and parse errors leave as an AssetError naming the table's file.
 */
#include "Localization/LocalizationService.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/AppServices.h"
#include "engine/resources/Resources.h"

namespace Localization {

namespace {

std::shared_ptr<LocalizationProvider>& Slot() {
    static std::shared_ptr<LocalizationProvider> instance;
    return instance;
}

// The tables are shipped files: a missing or damaged one is an asset error naming the file,
// which stops start-up with the damaged-file status rather than a plain failure.
std::string FileOf(const std::string& name) { return name + ".json"; }

[[noreturn]] void Damaged(const std::string& name, const std::string& what) {
    throw engine::AssetError(FileOf(name), "[LocalizationService] '" + name + "' is damaged: " + what);
}

nlohmann::json LoadTable(const std::string& name) {
    std::string file = FileOf(name);
    // Tested outside the try block, so the message about a missing table is not rewrapped as
    // damage.
    if (!engine::Resources::Exists(file))
        throw engine::AssetError(file, "[LocalizationService] You must create '" + name + "' int resources");
    try {
        return engine::Resources::ReadJson(file);
    } catch (const std::exception& e) {
        Damaged(name, e.what());
    }
}

}  // namespace

std::shared_ptr<LocalizationProvider> LocalizationService::Instance() {
    auto& slot = Slot();
    // Create finishes before the assignment, so if it throws, the slot stays empty and the next
    // call tries again.
    if (!slot) slot = Create();
    return slot;
}

std::shared_ptr<LocalizationProvider> LocalizationService::Create() { return Create(DeviceLanguage()); }

std::shared_ptr<LocalizationProvider> LocalizationService::Create(ELanguage deviceLanguage) {
    const std::string dataName = "Localization/LocalizationData";
    const std::string groupsName = "Localization/LanguageGroups";
    // Both files are read before either is interpreted, so a missing groups table is reported
    // ahead of a bad entry in the data.
    nlohmann::json dataJson = LoadTable(dataName);
    nlohmann::json groupsJson = LoadTable(groupsName);
    LocalizationData data;
    LanguageGroups groups;
    try {
        data = LocalizationData::FromJson(dataJson);
    } catch (const std::exception& e) {
        Damaged(dataName, e.what());
    }
    try {
        groups = LanguageGroups::FromJson(groupsJson);
    } catch (const std::exception& e) {
        Damaged(groupsName, e.what());
    }
    return std::make_shared<LocalizationProvider>(std::move(data), std::move(groups), deviceLanguage);
}

ELanguage LocalizationService::DeviceLanguage() {
    return LanguageFromIsoCode(engine::AppServices::SystemLanguage());
}

// Callers still holding the shared_ptr keep the old provider alive; the next Instance call builds
// another.
void LocalizationService::Reset() { Slot().reset(); }

}  // namespace Localization
