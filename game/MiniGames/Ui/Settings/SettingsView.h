/*
 * Looks up the card's buttons and texts by element name and offers the texts for localization. The
 * settings controller subscribes to the buttons, so binding has to come first.
 */
#pragma once
// The settings card: the two links and a close button.
#include "Glossbind/ILocalizable.h"
#include "Tessel/Abstracts/UiView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace MiniGames::Ui::Settings {

class SettingsView : public Tessel::UiView, public Glossbind::ILocalizable {
public:
    using Interfaces = engine::di::InterfaceList<Tessel::IUiView, Glossbind::ILocalizable>;

    engine::Button* btnClose = nullptr;
    engine::Button* btnPrivacyPolicy = nullptr;
    engine::Button* btnTermsOfUse = nullptr;
    engine::Text* setPrivacyPolicy = nullptr;
    engine::Text* setTermsOfTerms = nullptr;
    engine::Text* title = nullptr;

    // Each entry joins a field name, its text pointer and a translation key. The pointers are
    // copied at the call, so before BindElements they would all be null.
    std::vector<Glossbind::LocalizableField> LocalizableFields() const override {
        return {{"setPrivacyPolicy", setPrivacyPolicy, {"text_settingsPrivacyPolicy"}},
                {"setTermsOfTerms", setTermsOfTerms, {"text_settingsTermsOfService"}},
                {"title", title, {"text_settings"}}};
    }

protected:
    void BindElements() override {
        // The controller dereferences these three buttons without a null check, hence Require; the
        // texts below use Find.
        btnClose = Require<engine::Button>("btnClose");
        btnPrivacyPolicy = Require<engine::Button>("btnPrivacyPolicy");
        btnTermsOfUse = Require<engine::Button>("btnTermsOfUse");
        setPrivacyPolicy = Find<engine::Text>("setPrivacyPolicy");
        setTermsOfTerms = Find<engine::Text>("setTermsOfTerms");
        title = Find<engine::Text>("title");
    }
};

}  // namespace MiniGames::Ui::Settings
