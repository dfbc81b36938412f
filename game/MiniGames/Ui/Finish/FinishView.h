#pragma once
// The finish window: a celebrating character (animation 0 its entrance, 1 its idle loop) and
// the button back to the menu.
#include "Glossbind/ILocalizable.h"
#include "Tessel/Abstracts/UiView.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace MiniGames::Ui::Finish {

class FinishView : public Tessel::UiView, public Glossbind::ILocalizable {
public:
    using Interfaces = engine::di::InterfaceList<Tessel::IUiView, Glossbind::ILocalizable>;

    static constexpr int kEntranceAnimation = 0;
    static constexpr int kIdleAnimation = 1;

    engine::Button* btnPlay = nullptr;
    engine::SkeletonGraphic* skeleton = nullptr;  // its animation list is the view's `animations`
    engine::Text* complete = nullptr;             // filled by the localization binding; may be absent
    int count = 1;                                // running number of the next finish

    std::vector<Glossbind::LocalizableField> LocalizableFields() const override {
        return {{"complete", complete, {"text_complete"}}};
    }

protected:
    void BindElements() override {
        btnPlay = Require<engine::Button>("btnPlay");
        skeleton = Require<engine::SkeletonGraphic>("skeleton");
        complete = Find<engine::Text>("complete");
    }
};

}  // namespace MiniGames::Ui::Finish
