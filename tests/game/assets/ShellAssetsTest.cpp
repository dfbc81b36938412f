// The shipped content of the application shell: every template builds, every sprite and
// skeleton it names exists and draws, the view fields the controllers look up are there with
// the components they use, and the overlay never blocks the cooking step under it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Installers/GameComponents.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteInfo.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

class ShellAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Installers::RegisterGameComponents(); }
    NodePtr scratch = Node::Create("scratch");

    NodePtr Build(const std::string& name) { return Templates::Instantiate(name, *scratch); }
};

std::vector<std::string> FilesIn(const std::string& relativeDir, const std::string& extension) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(Resources::Path(relativeDir))) {
        if (entry.is_regular_file() && entry.path().extension() == extension)
            names.push_back(fs::relative(entry.path(), Resources::Path(relativeDir)).replace_extension().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Every "sprite" value anywhere in a JSON document (images, particles, attachments).
void CollectSprites(const json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "sprite" && it.value().is_string()) out.insert(it.value().get<std::string>());
            else CollectSprites(it.value(), out);
        }
    } else if (j.is_array()) {
        for (const auto& v : j) CollectSprites(v, out);
    }
}

// Attachments without a "sprite" use their own name as the sprite.
void CollectAttachmentSprites(const json& skeleton, std::set<std::string>& out) {
    if (!skeleton.contains("skins")) return;
    for (const auto& [skin, slots] : skeleton["skins"].items())
        for (const auto& [slot, attachments] : slots.items())
            for (const auto& [name, attachment] : attachments.items())
                out.insert(attachment.value("sprite", name));
}

enum Needs : unsigned { kButton = 1, kImage = 2, kText = 4, kSkeleton = 8, kSlider = 16 };

struct FieldCase {
    const char* window;
    const char* field;
    unsigned needs;
};

// The fields each window's view looks up by name, with the components its controller uses.
const FieldCase kFields[] = {
    {"Menu", "btnPlayAnimation", kSkeleton | kButton},
    {"Menu", "btnParents", kButton | kImage},
    {"Menu", "moreGames", kText},
    {"Loading", "skeleton", kSkeleton},
    {"SelectMenu", "buttonGame0", kButton | kImage},
    {"SelectMenu", "buttonGame1", kButton | kImage},
    {"SelectMenu", "buttonGame2", kButton | kImage},
    {"SelectMenu", "buttonGame3", kButton | kImage},
    {"SelectMenu", "buttonGame4", kButton | kImage},
    {"SelectMenu", "buttonGame5", kButton | kImage},
    {"SelectMenu", "nextButton", kButton},
    {"SelectMenu", "prevButton", kButton},
    {"SelectMenu", "homeButton", kButton},
    {"SelectMenu", "pizza", kText},
    {"SelectMenu", "cake", kText},
    {"SelectMenu", "burger", kText},
    {"SelectMenu", "cocktail", kText},
    {"SelectMenu", "icecream", kText},
    {"SelectMenu", "hotdog", kText},
    {"SelectMenu", "moreGames", kText},
    {"GeneralScene", "homeButton", kButton},
    {"GeneralScene", "windowReturn", 0},
    {"GeneralScene", "closeBtn", kButton},
    {"GeneralScene", "returnBtn", kButton},
    {"GeneralScene", "returnMenu", kText},
    {"Finish", "btnPlay", kButton},
    {"Finish", "skeleton", kSkeleton},
    {"Finish", "complete", kText},
    {"LoadingRefresh", "slider", kSlider},
    {"LoadingRefresh", "handler", kImage},
    {"LoadingRefresh", "cake", kImage},
    {"LoadingRefresh", "burger", kImage},
    {"LoadingRefresh", "hotdog", kImage},
};

const char* const kWindows[] = {"Splash", "Menu", "Loading", "SelectMenu", "GeneralScene", "Finish", "LoadingRefresh"};
const char* const kCanvases[] = {"SplashCanvas", "MenuCanvas", "ProjectCanvas", "PizzaCanvas", "CakeCanvas",
                                 "BurgerCanvas", "CocktailCanvas", "IcecreamCanvas", "HotDogCanvas"};

// Builds each shell template (other modules' templates use component types their installers
// register, so they are built by their own suites).
TEST_F(ShellAssets, EveryShellTemplateBuildsAndIsRootedByItsName) {
    for (const char* name : kWindows) {
        SCOPED_TRACE(name);
        NodePtr root = Build(name);
        EXPECT_EQ(root->Name(), name);
    }
    for (const char* name : kCanvases) {
        SCOPED_TRACE(name);
        NodePtr root = Build(name);
        EXPECT_EQ(root->Name(), name);
        // Canvases fill the screen whatever its shape.
        EXPECT_EQ(root->anchorMin, Vec2(0, 0));
        EXPECT_EQ(root->anchorMax, Vec2(1, 1));
    }
}

TEST_F(ShellAssets, EveryViewFieldExistsWithTheComponentsItsControllerUses) {
    for (const FieldCase& c : kFields) {
        SCOPED_TRACE(std::string(c.window) + "/" + c.field);
        NodePtr root = Build(c.window);
        Node* node = root->Find(c.field);
        ASSERT_NE(node, nullptr);
        if (c.needs & kButton) {
            EXPECT_NE(node->GetComponent<Button>(), nullptr);
        }
        if (c.needs & kImage) {
            EXPECT_NE(node->GetComponent<Image>(), nullptr);
        }
        if (c.needs & kText) {
            EXPECT_NE(node->GetComponent<Text>(), nullptr);
        }
        if (c.needs & kSkeleton) {
            EXPECT_NE(node->GetComponent<SkeletonGraphic>(), nullptr);
        }
        if (c.needs & kSlider) {
            EXPECT_NE(node->GetComponent<Slider>(), nullptr);
        }
    }
}

TEST_F(ShellAssets, SkeletonElementsCarryTheAnimationListsTheViewsAddress) {
    struct Case {
        const char* window;
        const char* field;
        size_t minCount, maxCount;
    } cases[] = {
        {"Menu", "btnPlayAnimation", 2, 2},  // 0 idle loop, 1 press
        {"Loading", "skeleton", 1, 99},      // 0 the loop whose completion ends the screen
        {"Finish", "skeleton", 2, 2},        // 0 entrance, 1 idle loop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + "/" + c.field);
        NodePtr root = Build(c.window);
        Node* node = root->Find(c.field);
        ASSERT_NE(node, nullptr);
        auto* graphic = node->GetComponent<SkeletonGraphic>();
        ASSERT_NE(graphic, nullptr);
        ASSERT_NE(graphic->Data(), nullptr);
        EXPECT_GE(graphic->animationNames.size(), c.minCount);
        EXPECT_LE(graphic->animationNames.size(), c.maxCount);
        for (const std::string& name : graphic->animationNames) {
            const Animation* animation = graphic->Data()->FindAnimation(name);
            ASSERT_NE(animation, nullptr) << name;
            // A zero-length animation would complete at once: no press, no entrance, no loading.
            EXPECT_GT(animation->duration, 0.0f) << name;
        }
    }
}

TEST_F(ShellAssets, LoadingLoopIsLongEnoughToBeSeenAndShortEnoughNotToBore) {
    NodePtr root = Build("Loading");
    auto* graphic = root->Find("skeleton")->GetComponent<SkeletonGraphic>();
    ASSERT_NE(graphic, nullptr);
    const Animation* loop = graphic->Data()->FindAnimation(graphic->animationNames.at(0));
    ASSERT_NE(loop, nullptr);
    EXPECT_GE(loop->duration, 1.5f);
    EXPECT_LE(loop->duration, 2.0f);
}

TEST_F(ShellAssets, EverySkeletonLoads) {
    std::vector<std::string> names = FilesIn("skeletons", ".json");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(SkeletonData::Load("skeletons/" + name));
    }
}

// Every sprite named by a template or skeleton exists and rasterizes.
TEST_F(ShellAssets, EveryNamedSpriteExistsAndDraws) {
    std::set<std::string> sprites;
    for (const std::string& name : FilesIn("templates", ".json"))
        CollectSprites(Resources::ReadJson("templates/" + name + ".json"), sprites);
    for (const std::string& name : FilesIn("skeletons", ".json"))
        CollectAttachmentSprites(Resources::ReadJson("skeletons/" + name + ".json"), sprites);
    ASSERT_FALSE(sprites.empty());

    OffscreenTarget target(64, 64);
    ASSERT_TRUE(target.Ok()) << target.Error();
    SpriteCache cache(target.Renderer());
    for (const std::string& sprite : sprites) {
        SCOPED_TRACE(sprite);
        ASSERT_FALSE(Resources::SpritePath(sprite).empty()) << "no such sprite";
        EXPECT_NE(cache.Get(sprite, {64, 64}), nullptr);
    }
}

// The SVG rasterizer draws unknown colour forms black and skips text, so a sprite using them
// looks broken on screen while still "loading" fine.
TEST_F(ShellAssets, SvgSpritesAvoidWhatTheRasterizerCannotDraw) {
    for (const std::string& name : FilesIn("sprites", ".svg")) {
        SCOPED_TRACE(name);
        std::ifstream in(Resources::Path("sprites/" + name + ".svg"));
        std::stringstream text;
        text << in.rdbuf();
        const std::string svg = text.str();
        EXPECT_EQ(svg.find("<text"), std::string::npos) << "text element";
        for (size_t at = svg.find("=\"#"); at != std::string::npos; at = svg.find("=\"#", at + 1)) {
            size_t end = svg.find('"', at + 2);
            size_t digits = end - (at + 3);
            EXPECT_TRUE(digits == 3 || digits == 6) << svg.substr(at, end - at + 1);
        }
    }
}

// Buttons a child presses are at least 120 canvas units in both directions, as placed.
TEST_F(ShellAssets, TouchTargetsAreBigEnoughForSmallFingers) {
    for (const char* window : kWindows) {
        NodePtr root = Build(window);
        std::vector<Node*> pending{root.get()};
        while (!pending.empty()) {
            Node* node = pending.back();
            pending.pop_back();
            for (const NodePtr& child : node->Children()) pending.push_back(child.get());
            if (!node->GetComponent<Button>()) continue;
            SCOPED_TRACE(std::string(window) + "/" + node->Name());
            Vec2 size = node->RectSize();
            EXPECT_GE(size.x * std::fabs(node->localScale.x), 120.0f);
            EXPECT_GE(size.y * std::fabs(node->localScale.y), 120.0f);
        }
    }
}

// While the confirmation is closed the overlay may only catch the pointer on its home button,
// or the cooking step under it could not be touched at all.
TEST_F(ShellAssets, OverlayAndProjectCanvasLeaveThePointerToTheStep) {
    struct Case {
        const char* templ;
        std::set<std::string> allowed;
    } cases[] = {{"GeneralScene", {"homeButton"}}, {"ProjectCanvas", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templ);
        NodePtr root = Build(c.templ);
        std::vector<Graphic*> graphics;
        root->GetComponentsInChildren<Graphic>(graphics);
        for (Graphic* g : graphics) {
            if (!g->raycastTarget || !g->GetNode().IsActiveInHierarchy()) continue;
            EXPECT_TRUE(c.allowed.count(g->GetNode().Name())) << g->GetNode().Name() << " catches the pointer";
        }
    }
    NodePtr overlay = Build("GeneralScene");
    EXPECT_FALSE(overlay->Find("windowReturn")->IsActiveSelf());
}

// Phones are about 19.5:9 and tablets 4:3; with the design area fitted inside, the screen shows
// up to 3120 units across (phones) and 1920 units up (tablets). Backdrops cover both, centred,
// and keep their picture's proportions.
TEST_F(ShellAssets, BackdropsCoverWidePhonesAndTabletsUndistorted) {
    struct Case {
        const char* templ;
        const char* node;
    } cases[] = {{"SplashCanvas", "background"},   {"MenuCanvas", "background"},     {"PizzaCanvas", "background"},
                 {"CakeCanvas", "background"},     {"BurgerCanvas", "background"},   {"CocktailCanvas", "background"},
                 {"IcecreamCanvas", "background"}, {"HotDogCanvas", "background"},   {"Loading", "backdrop"},
                 {"LoadingRefresh", "backdrop"},   {"GeneralScene", "windowReturn/dim"}, {"Finish", "dim"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.templ) + "/" + c.node);
        NodePtr root = Build(c.templ);
        Node* node = root->Find(c.node);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->anchoredPosition, Vec2(0, 0));
        EXPECT_EQ(node->anchorMin, Vec2(0.5f, 0.5f));
        Vec2 size = node->RectSize();
        EXPECT_GE(size.x * node->localScale.x, 3120.0f);
        EXPECT_GE(size.y * node->localScale.y, 1920.0f);
        auto* image = node->GetComponent<Image>();
        ASSERT_NE(image, nullptr);
        Vec2 picture;
        if (image->sprite.empty() || !SpriteIntrinsicSize(image->sprite, picture)) continue;  // a plain colour
        EXPECT_NEAR(picture.x / picture.y, size.x / size.y, 0.01f);
    }
}

// The carousel shows dish 0 in the middle; the dishes not beside it wait off screen.
TEST_F(ShellAssets, CarouselDishesOffTheScreenAreOutOfSight) {
    NodePtr root = Build("SelectMenu");
    for (int i : {2, 3, 4}) {
        SCOPED_TRACE(i);
        Node* dish = root->Find("buttonGame" + std::to_string(i));
        ASSERT_NE(dish, nullptr);
        float halfHeight = dish->RectSize().y * dish->localScale.y / 2;
        EXPECT_GT(dish->anchoredPosition.y - halfHeight, 720.0f);
    }
}

// A node's rect in the coordinates of `frame` (an ancestor), as drawn.
Rect BoundsIn(const Node& node, const Node& frame) {
    Affine toFrame = frame.WorldToLocal() * node.LocalToWorld();
    Rect r = node.LocalRect();
    Vec2 corners[] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}};
    Vec2 lo = toFrame.Apply(corners[0]), hi = lo;
    for (Vec2 c : corners) {
        Vec2 p = toFrame.Apply(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void CollectTypes(const json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        if (j.contains("components") && j["components"].is_array())
            for (const auto& c : j["components"])
                if (c.contains("type") && c["type"].is_string()) out.insert(c["type"].get<std::string>());
        for (const auto& [key, value] : j.items()) CollectTypes(value, out);
    } else if (j.is_array()) {
        for (const auto& v : j) CollectTypes(v, out);
    }
}

}  // namespace

// The game's one registration call knows every component type any shipped template names, so
// no screen fails to build because its type was registered only in some other start-up path.
TEST_F(ShellAssets, EveryComponentTypeATemplateNamesIsRegistered) {
    std::set<std::string> types;
    for (const std::string& name : FilesIn("templates", ".json"))
        CollectTypes(Resources::ReadJson("templates/" + name + ".json"), types);
    ASSERT_TRUE(types.count("CrossPromoAdapter"));
    for (const std::string& type : types) EXPECT_NE(ComponentRegistry::Find(type), nullptr) << type;
}

// On the main menu and on the settled carousel (dish 0 in the middle, 5 and 1 beside it) no
// two touch targets overlap, and the promotion strip with its caption covers none of them, on
// a 16:9 screen, a wide phone and a 4:3 tablet (canvas units at scale factor 1).
TEST_F(ShellAssets, PromotionStripAndItsCaptionLeaveEveryButtonFree) {
    const Vec2 screens[] = {{2560, 1440}, {3120, 1440}, {2560, 1920}};
    for (const char* window : {"Menu", "SelectMenu"}) {
        for (Vec2 screen : screens) {
            SCOPED_TRACE(std::string(window) + " " + std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
            scratch->sizeDelta = screen;
            NodePtr root = Build(window);
            Node* strip = root->Find("crossPromo");
            ASSERT_NE(strip, nullptr);
            EXPECT_NE(strip->GetComponent<RecyclingListView>(), nullptr);
            Node* caption = strip->Find("moreGames");
            ASSERT_NE(caption, nullptr) << "the caption fades out with the strip only when it rides on it";

            std::vector<Node*> buttons;
            std::vector<Node*> pending{root.get()};
            while (!pending.empty()) {
                Node* node = pending.back();
                pending.pop_back();
                for (const NodePtr& child : node->Children()) pending.push_back(child.get());
                if (node->GetComponent<Button>() && node->IsActiveInHierarchy()) buttons.push_back(node);
            }
            Rect screenRect = BoundsIn(*scratch, *scratch);
            for (size_t i = 0; i < buttons.size(); ++i) {
                Rect b = BoundsIn(*buttons[i], *scratch);
                if (!Overlap(b, screenRect)) continue;  // a dish waiting off screen
                EXPECT_FALSE(Overlap(b, BoundsIn(*strip, *scratch))) << buttons[i]->Name() << " under the strip";
                EXPECT_FALSE(Overlap(b, BoundsIn(*caption, *scratch))) << buttons[i]->Name() << " under the caption";
                for (size_t k = i + 1; k < buttons.size(); ++k)
                    EXPECT_FALSE(Overlap(b, BoundsIn(*buttons[k], *scratch)))
                        << buttons[i]->Name() << " and " << buttons[k]->Name();
            }
        }
    }
}

// Every dish takes a side slot at some point: at (+-1100, 120) and half scale, its plate and
// its caption box stay inside the 2560 units a 16:9 screen shows.
TEST_F(ShellAssets, SideDishesFitOnA16By9Screen) {
    scratch->sizeDelta = {2560, 1440};
    NodePtr root = Build("SelectMenu");
    for (int i = 0; i < 6; ++i) {
        Node* dish = root->Find("buttonGame" + std::to_string(i));
        ASSERT_NE(dish, nullptr);
        for (float x : {-1100.0f, 1100.0f}) {
            SCOPED_TRACE("dish " + std::to_string(i) + " at " + std::to_string(int(x)));
            dish->anchoredPosition = {x, 120};
            dish->localScale = {0.5f, 0.5f, 0};
            std::vector<Node*> parts{dish};
            for (const NodePtr& child : dish->Children()) parts.push_back(child.get());
            for (Node* part : parts) {
                Rect r = BoundsIn(*part, *scratch);
                EXPECT_GE(r.x, -1280.0f) << part->Name();
                EXPECT_LE(r.x + r.w, 1280.0f) << part->Name();
            }
        }
    }
}
