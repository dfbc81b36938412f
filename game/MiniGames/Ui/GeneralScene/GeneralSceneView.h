#pragma once
// The in-game overlay: the home button and its confirmation panel.
#include "Glossbind/ILocalizable.h"
#include "Tessel/Abstracts/UiView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace MiniGames::Ui::GeneralScene {

class GeneralSceneView : public Tessel::UiView, public Glossbind::ILocalizable {
public:
    using Interfaces = engine::di::InterfaceList<Tessel::IUiView, Glossbind::ILocalizable>;

    engine::Button* homeButton = nullptr;
    engine::Node* windowReturn = nullptr;  // the confirmation panel
    engine::Button* closeBtn = nullptr;
    engine::Button* returnBtn = nullptr;
    engine::Text* returnMenu = nullptr;  // filled by the localization binding; may be absent

    std::vector<Glossbind::LocalizableField> LocalizableFields() const override {
        return {{"returnMenu", returnMenu, {"text_closeMiniGame"}}};
    }

protected:
    void BindElements() override {
        homeButton = Require<engine::Button>("homeButton");
        windowReturn = &RequireNode("windowReturn");
        closeBtn = Require<engine::Button>("closeBtn");
        returnBtn = Require<engine::Button>("returnBtn");
        returnMenu = Find<engine::Text>("returnMenu");
    }
};

}  // namespace MiniGames::Ui::GeneralScene
