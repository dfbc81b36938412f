// Which font a text is drawn in: the rounded font keeps Latin texts, and a Cyrillic text set in
// it goes to the plainer font of the same weight, whose letters a young reader knows.
#include <gtest/gtest.h>

#include "engine/render/FontChoice.h"

namespace {

TEST(FontChoice, CyrillicLeavesTheRoundedFontForOneThatReadsWell) {
    struct Case {
        const char* font;
        const char* text;
        const char* drawnIn;
    };
    const Case cases[] = {
        {"Comfortaa-Bold", "Hot dog", "Comfortaa-Bold"},
        {"Comfortaa-Bold", "Хот-дог", "Andika-Bold"},
        {"Comfortaa-Regular", "Условия использования", "Andika-Regular"},
        {"Comfortaa-Bold", "Піца", "Andika-Bold"},               // Ukrainian
        {"Comfortaa-Bold", "Ґанок", "Andika-Bold"},              // a letter of the Cyrillic extension
        {"Comfortaa-Bold", "Küçük yemekler", "Comfortaa-Bold"},  // Latin with diacritics
        {"Comfortaa-Bold", "Pizza (Пицца)", "Andika-Bold"},      // one Cyrillic word is enough
        {"Comfortaa-Bold", "4+7=", "Comfortaa-Bold"},
        {"Comfortaa-Bold", "", "Comfortaa-Bold"},
        {"Andika-Bold", "Хот-дог", "Andika-Bold"},               // already reads well
        {"Comfortaa-Bold", "Հայերեն", "Comfortaa-Bold"},         // Armenian follows Cyrillic in Unicode
    };
    for (const auto& c : cases) EXPECT_EQ(engine::FontForText(c.font, c.text), c.drawnIn) << c.font << " / " << c.text;
}

}  // namespace
