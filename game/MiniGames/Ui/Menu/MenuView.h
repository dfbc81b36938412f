#pragma once
// The main menu: the game's title, the animated play button (a skeleton that is also a button;
// animation 0 the idle loop, 1 the press) and the parents button.
#include "Glossbind/ILocalizable.h"
#include "Tessel/Abstracts/UiView.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace MiniGames::Ui::Menu {

class MenuView : public Tessel::UiView, public Glossbind::ILocalizable {
public:
    using Interfaces = engine::di::InterfaceList<Tessel::IUiView, Glossbind::ILocalizable>;

    static constexpr int kIdleAnimation = 0;
    static constexpr int kPressAnimation = 1;

    engine::SkeletonGraphic* btnPlayAnimation = nullptr;
    engine::Button* btnPlay = nullptr;  // the button on btnPlayAnimation's node
    engine::Button* btnParents = nullptr;
    engine::Text* moreGames = nullptr;  // filled by the localization binding; may be absent
    engine::Text* title = nullptr;      // likewise

    // btnAnimations is the skeleton's ordered animation list.
    void PlayButtonAnimation(int index, bool loop);

    std::vector<Glossbind::LocalizableField> LocalizableFields() const override {
        return {{"moreGames", moreGames, {"text_moreGames"}}, {"title", title, {"text_gameTitle"}}};
    }

protected:
    void BindElements() override;
};

}  // namespace MiniGames::Ui::Menu
