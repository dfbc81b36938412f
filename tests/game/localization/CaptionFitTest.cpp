// Every translation of a view caption fits the caption's box in the view's template: no word
// is wider than the box (the renderer would break it inside the word) and the wrapped lines
// do not run far beyond the box's height (into the elements around it). Each translation is
// measured in the font the renderer picks for its script.
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Localization/Models/LocalizationData.h"
#include "engine/render/FontChoice.h"
#include "engine/resources/Resources.h"

using namespace Localization;

namespace {

struct Caption {
    const char* templateName;
    const char* node;
    const char* key;
};

const Caption kCaptions[] = {
    {"SelectMenu", "pizza", "text_pizza"},       {"SelectMenu", "cake", "text_cake"},
    {"SelectMenu", "burger", "text_burger"},     {"SelectMenu", "cocktail", "text_cocktail"},
    {"SelectMenu", "icecream", "text_icecream"}, {"SelectMenu", "hotdog", "text_hotdog"},
    {"SelectMenu", "moreGames", "text_moreGames"}, {"Menu", "moreGames", "text_moreGames"},
    {"GeneralScene", "returnMenu", "text_closeMiniGame"}, {"Finish", "complete", "text_complete"},
    {"Settings", "title", "text_settings"},      {"Settings", "setTermsOfTerms", "text_settingsTermsOfService"},
    {"Settings", "setPrivacyPolicy", "text_settingsPrivacyPolicy"}, {"ForParents", "forParents", "text_forParents"},
    {"ForParents", "forParentsText", "text_forParentsHint"}, {"Menu", "title", "text_gameTitle"},
};

const nlohmann::json* FindNode(const nlohmann::json& node, const std::string& name) {
    if (node.value("name", std::string()) == name) return &node;
    if (node.contains("children"))
        for (const auto& c : node.at("children"))
            if (auto* found = FindNode(c, name)) return found;
    return nullptr;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

int Width(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return w;
}

}  // namespace

TEST(ShippedLocalization, EveryCaptionFitsItsBox) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    auto data = LocalizationData::FromJson(engine::Resources::ReadJson("Localization/LocalizationData.json"));
    for (const auto& c : kCaptions) {
        std::string file = std::string("templates/") + c.templateName + ".json";
        if (!engine::Resources::Exists(file)) continue;  // the screen is not built yet
        auto tree = engine::Resources::ReadJson(file);
        const nlohmann::json* node = FindNode(tree, c.node);
        ASSERT_NE(node, nullptr) << c.templateName << " has no " << c.node;
        const nlohmann::json* text = nullptr;
        if (node->contains("components"))
            for (const auto& comp : node->at("components"))
                if (comp.value("type", std::string()) == "Text") text = &comp;
        ASSERT_NE(text, nullptr) << c.templateName << "/" << c.node << " is not a text";
        if (node->value("anchorMin", nlohmann::json::array({0.5, 0.5})) !=
            node->value("anchorMax", nlohmann::json::array({0.5, 0.5})))
            continue;  // stretched with its parent: no fixed box to check against
        float boxWidth = node->at("size")[0].get<float>();
        float boxHeight = node->at("size")[1].get<float>();
        std::string styleFont = text->value("font", std::string("Andika-Bold"));
        int size = static_cast<int>(text->value("size", 48.0f));
        const Key* key = nullptr;
        for (const auto& k : data.keys)
            if (k.name == c.key) key = &k;
        ASSERT_NE(key, nullptr) << c.key;
        for (const auto& v : key->values) {
            std::string fontName = engine::FontForText(styleFont, v.text);
            TTF_Font* font = TTF_OpenFont(engine::Resources::Path("fonts/" + fontName + ".ttf").c_str(), size);
            ASSERT_NE(font, nullptr) << fontName;
            int lineSkip = TTF_FontLineSkip(font);
            int lines = 1, lineWidth = 0;
            int space = Width(font, " ");
            for (const auto& w : Words(v.text)) {
                int ww = Width(font, w);
                EXPECT_LE(ww, boxWidth) << '"' << w << "\" of " << c.key << " (" << LanguageName(v.language)
                                        << ") is wider than " << c.templateName << "/" << c.node;
                if (lineWidth > 0 && lineWidth + space + ww > boxWidth) {
                    ++lines;
                    lineWidth = ww;
                } else {
                    lineWidth += (lineWidth > 0 ? space : 0) + ww;
                }
            }
            // A box may be a little lower than its lines (glyphs leave room above and below), and
            // one line is always allowed.
            int allowed = std::max(1, static_cast<int>(boxHeight * 1.3f / static_cast<float>(lineSkip)));
            EXPECT_LE(lines, allowed)
                << '"' << v.text << "\" (" << LanguageName(v.language) << ") needs " << lines << " lines in "
                << c.templateName << "/" << c.node;
            TTF_CloseFont(font);
        }
    }
    TTF_Quit();
}
