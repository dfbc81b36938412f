#pragma once
// The game carousel: six dish buttons (0 pizza, 1 cake, 2 burger, 3 cocktail, 4 ice cream,
// 5 hot dog), the two arrows and the home button.
#include <vector>

#include "Glossbind/ILocalizable.h"
#include "Tessel/Abstracts/UiView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace MiniGames::Ui::SelectMenuGame {

class SelectMenuView : public Tessel::UiView, public Glossbind::ILocalizable {
public:
    using Interfaces = engine::di::InterfaceList<Tessel::IUiView, Glossbind::ILocalizable>;

    static constexpr int kDishCount = 6;

    std::vector<engine::Button*> buttonGame;  // buttonGame0 .. buttonGame5
    engine::Button* nextButton = nullptr;
    engine::Button* prevButton = nullptr;
    engine::Button* homeButton = nullptr;
    // Filled by the localization binding; any of them may be absent.
    engine::Text* pizza = nullptr;
    engine::Text* cake = nullptr;
    engine::Text* cocktail = nullptr;
    engine::Text* icecream = nullptr;
    engine::Text* burger = nullptr;
    engine::Text* hotdog = nullptr;
    engine::Text* moreGames = nullptr;
    int count = 1;  // running number of the next game start

    std::vector<Glossbind::LocalizableField> LocalizableFields() const override {
        return {{"pizza", pizza, {"text_pizza"}},         {"cake", cake, {"text_cake"}},
                {"cocktail", cocktail, {"text_cocktail"}}, {"icecream", icecream, {"text_icecream"}},
                {"burger", burger, {"text_burger"}},       {"hotdog", hotdog, {"text_hotdog"}},
                {"moreGames", moreGames, {"text_moreGames"}}};
    }

protected:
    void BindElements() override;
};

}  // namespace MiniGames::Ui::SelectMenuGame
