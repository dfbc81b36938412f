/*
 * Ties three type names to the functions that build the components from JSON.
 */
#include "Glossbind/Installers/LocalizationComponents.h"

#include "Glossbind/Impls/LocalizationDynamicInjection.h"
#include "Localization/Components/TextLocalization.h"
#include "Localization/Components/UiTextLocalization.h"
#include "engine/scene/ComponentRegistry.h"

namespace Glossbind {

void LocalizationComponents::Register() {
    // These strings are the names templates use, so renaming one breaks the templates that mention
    // it.
    engine::ComponentRegistry::Register("TextLocalization", Localization::TextLocalization::FromJson);
    engine::ComponentRegistry::Register("UiTextLocalization", Localization::UiTextLocalization::FromJson);
    engine::ComponentRegistry::Register("LocalizationDynamicInjection", LocalizationDynamicInjection::FromJson);
}

}  // namespace Glossbind
