#pragma once
// The process-wide provider, built from the shipped tables on first use.
#include <memory>

#include "Localization/Impls/LocalizationProvider.h"

namespace Localization {

class LocalizationService {
public:
    // Throws engine::AssetError naming the file when a table is missing or damaged (see Create).
    static std::shared_ptr<LocalizationProvider> Instance();
    // A new provider from "Localization/LocalizationData" and "Localization/LanguageGroups"
    // for the device language (the locale). A missing table throws
    // "[LocalizationService] You must create '<name>' int resources".
    static std::shared_ptr<LocalizationProvider> Create();
    // As Create, for a given device language.
    static std::shared_ptr<LocalizationProvider> Create(ELanguage deviceLanguage);
    // The device language from LC_ALL / LC_MESSAGES / LANG.
    static ELanguage DeviceLanguage();
    // Drops the instance (tests).
    static void Reset();
};

}  // namespace Localization
