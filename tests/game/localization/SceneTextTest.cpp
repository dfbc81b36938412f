// TextLocalization + UiTextLocalization on scene nodes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Glossbind/Installers/LocalizationComponents.h"
#include "Localization/Components/TextLocalization.h"
#include "Localization/Components/UiTextLocalization.h"
#include "Localization/Impls/LocalizationProvider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

using namespace Localization;

namespace {

// The provider starts in English, the language passed last, with two keys translated into both
// languages. Each test keeps the returned pointer for its whole body and never hands it to the
// components, so it has to be created before the labels are.
std::unique_ptr<LocalizationProvider> MakeProvider() {
    LocalizationData d;
    d.languages = {ELanguage::English, ELanguage::Russian};
    d.keys = {{"text_play", {{ELanguage::English, "Play"}, {ELanguage::Russian, "Играть"}}},
              {"text_menu", {{ELanguage::English, "Menu"}, {ELanguage::Russian, "Меню"}}}};
    return std::make_unique<LocalizationProvider>(std::move(d), LanguageGroups{}, ELanguage::English);
}

// The three raw pointers refer to components attached to the node, so they are only good while the
// node is held and the component has not been removed.
struct Labelled {
    engine::NodePtr node = engine::Node::Create("label");
    engine::Text* text = nullptr;
    TextLocalization* localization = nullptr;
    UiTextLocalization* ui = nullptr;
    int refreshes = 0;
};

// Components in the order a template might list them.
Labelled MakeLabel(const std::string& key, bool uiFirst, TextCase textCase = TextCase::None) {
    Labelled l;
    l.text = l.node->AddComponent<engine::Text>();
    auto ui = std::make_unique<UiTextLocalization>();
    ui->textCase = textCase;
    // The raw pointer is taken before the move, because the unique_ptr is null once
    // AttachComponent has been given it.
    l.ui = ui.get();
    auto tl = std::make_unique<TextLocalization>();
    // The key and the text case are set before attaching, since the first test expects the
    // finished text as soon as MakeLabel returns.
    tl->key = key;
    l.localization = tl.get();
    if (uiFirst) l.node->AttachComponent(std::move(ui));
    l.node->AttachComponent(std::move(tl));
    if (!uiFirst) l.node->AttachComponent(std::move(ui));
    return l;
}

}  // namespace

TEST(SceneText, FilledAtOnceInEitherComponentOrder) {
    auto provider = MakeProvider();
    for (bool uiFirst : {true, false}) {
        // Attaching alone must do both the lookup and the conversion: the key gives "Play" in
        // English, and Upper turns it into "PLAY" with no refresh called here.
        auto l = MakeLabel("text_play", uiFirst, TextCase::Upper);
        EXPECT_EQ(l.text->text, "PLAY") << "ui first: " << uiFirst;
    }
}

TEST(SceneText, LanguageChangeRefreshesEveryEnabledTextOnce) {
    auto provider = MakeProvider();
    auto a = MakeLabel("text_play", false);
    auto b = MakeLabel("text_menu", true);
    auto hidden = MakeLabel("text_menu", false);
    hidden.node->SetActive(false);

    int calls = 0;
    // The ui pointer is captured by value because l changes on each pass, while calls is shared by
    // reference so the three listeners add to one count. Listen itself must not call back, or the
    // total would exceed 2.
    for (auto* l : {&a, &b, &hidden})
        l->localization->Listen([&calls, ui = l->ui](const std::string& v) {
            ++calls;
            ui->Refresh(v);
        });
    provider->SetCurrentLanguage(ELanguage::Russian);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(a.text->text, "Играть");
    EXPECT_EQ(b.text->text, "Меню");
    EXPECT_EQ(hidden.text->text, "Menu");  // kept its English until shown

    hidden.node->SetActive(true);  // asks again when enabled
    EXPECT_EQ(hidden.text->text, "Меню");
}

TEST(SceneText, SetReplacesTheKeyAndRefreshes) {
    auto provider = MakeProvider();
    auto l = MakeLabel("", false);
    EXPECT_FALSE(l.localization->IsOk());
    EXPECT_EQ(l.text->text, "");  // an empty key leaves the text alone
    l.localization->Set("ignored domain", "text_menu");
    EXPECT_TRUE(l.localization->IsOk());
    EXPECT_EQ(l.text->text, "Menu");
    // The first argument differs between the calls and has no effect on the lookup; only the
    // second one selects the text.
    l.localization->Set("", "text_missing");
    EXPECT_EQ(l.text->text, "text_missing");  // a missing key shows itself
    l.localization->Unlisten();
    // After Unlisten a new key no longer reaches the label, otherwise it would now read "Play".
    l.localization->Set("", "text_play");
    EXPECT_EQ(l.text->text, "text_missing");
}

TEST(SceneText, RemovedComponentsAreNotTouched) {
    auto provider = MakeProvider();
    auto l = MakeLabel("text_play", false);
    // The text goes first, so that the language change reaches a label whose localization is
    // present but whose target is not. The removed pointers are not read again, and getting to the
    // end without a crash is the result being tested.
    l.node->RemoveComponent(l.text);
    provider->SetCurrentLanguage(ELanguage::Russian);  // the label is gone: nothing to write
    l.node->RemoveComponent(l.localization);
    l.node->SetActive(false);
    l.node->SetActive(true);  // relinking finds no TextLocalization and does nothing
    SUCCEED();
}

TEST(SceneText, TemplateFields) {
    // Registration has to come before the lookups. Find returns a pointer to a factory taking
    // JSON, which is why the assertion below guards the dereferences.
    Glossbind::LocalizationComponents::Register();
    auto* tl = engine::ComponentRegistry::Find("TextLocalization");
    auto* ui = engine::ComponentRegistry::Find("UiTextLocalization");
    ASSERT_TRUE(tl && ui && engine::ComponentRegistry::Find("LocalizationDynamicInjection"));
    auto c = (*tl)(nlohmann::json{{"key", "text_play"}});
    EXPECT_EQ(dynamic_cast<TextLocalization&>(*c).key, "text_play");
    auto u = (*ui)(nlohmann::json{{"textCase", "Lowwer"}});
    EXPECT_EQ(dynamic_cast<UiTextLocalization&>(*u).textCase, TextCase::Lowwer);
    // A clone must carry over the fields read from JSON, not the defaults.
    auto clone = u->Clone();
    EXPECT_EQ(dynamic_cast<UiTextLocalization&>(*clone).textCase, TextCase::Lowwer);
    EXPECT_THROW((*ui)(nlohmann::json{{"textCase", "Shouty"}}), std::runtime_error);
    EXPECT_THROW((*tl)(nlohmann::json{{"key", 3}}), std::runtime_error);
}
