#pragma once
// Template component types of the localization: "TextLocalization" {key},
// "UiTextLocalization" {textCase}, "LocalizationDynamicInjection" {}. Idempotent; call once
// at start-up before templates are loaded.
namespace Glossbind {

struct LocalizationComponents {
    static void Register();
};

}  // namespace Glossbind
