// The content the cake steps' code addresses: every sprite they show, the entries and named
// events they play and wait for, the forms, creams and decorations the stacks, bags and plates
// carry, the trigger zones by the names the code matches, the hint clips, and touch targets big
// enough for small fingers.
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CakeWorld.h"
#include "MiniGames/Cake/DragCakeView.h"
#include "MiniGames/Ui/MiniGames/Cake/FourthCake/FourthCakeWindowController.h"
#include "MiniGames/Ui/MiniGames/Cake/FourthCake/FourthCakeWindowView.h"
#include "MiniGames/Ui/MiniGames/Cake/SecondCake/SecondCakeView.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace caketest {
namespace {

using namespace MiniGames::Ui::MiniGames::Cake;

// Checks the cake's content against the names, indexes and sizes that the steps rely on. One test
// reads the template files as JSON and looks up every sprite they mention; the others compose a
// CakeWorld and inspect its views, skeletons, animators and colliders. Renaming or reordering an
// entry in the content can therefore fail here without any change to the code.
const char* const kTemplates[] = {"SecondCake", "FourthCake", "FiveCake", "CakeFinish"};

// Walks the JSON to any depth and gathers each non-empty "sprite" string. A "skeleton" string is
// loaded as well, and the sprites of all attachments in all its skins are added, since the
// template itself does not list them. The set drops repeats.
void CollectSprites(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (auto& [key, value] : j.items()) {
            if (key == "sprite" && value.is_string() && !value.get<std::string>().empty()) out.insert(value);
            if (key == "skeleton" && value.is_string()) {
                auto data = engine::SkeletonData::Load(value.get<std::string>());
                for (auto& skin : data->skins)
                    for (auto& slot : skin.slots)
                        for (auto& [name, attachment] : slot) out.insert(attachment.sprite);
            }
            // Called for every value, plain ones included: a string or a number matches neither
            // branch and ends the recursion.
            CollectSprites(value, out);
        }
    } else if (j.is_array()) {
        for (auto& v : j) CollectSprites(v, out);
    }
}

// Names the events of one animation, chosen by its zero-based place in the skeleton's list. An
// index past the end or an unknown animation gives a placeholder text and not an empty list, so it
// cannot be mistaken for an animation without events. The index must not be negative.
std::vector<std::string> EventsOf(const engine::SkeletonGraphic& s, int entry) {
    if (entry >= int(s.animationNames.size())) return {"<no entry>"};
    const auto* a = s.Data()->FindAnimation(s.animationNames[size_t(entry)]);
    if (!a) return {"<unknown animation>"};
    std::vector<std::string> out;
    for (auto& e : a->events) out.push_back(e.name);
    return out;
}

TEST(CakeContent, EverySpriteOfEveryStepExists) {
    for (const char* name : kTemplates) {
        std::set<std::string> sprites;
        CollectSprites(engine::Resources::ReadJson(std::string("templates/") + name + ".json"), sprites);
        // Guards against an empty pass: had the walk found nothing, the loop below would check
        // nothing and succeed.
        EXPECT_GT(sprites.size(), 5u) << name;
        for (auto& s : sprites) EXPECT_FALSE(engine::Resources::SpritePath(s).empty()) << name << ": " << s;
    }
}

TEST(CakeContent, TheBowlPoursFourTimesAndTheFormsFill) {
    CakeWorld w;
    auto& view = w.Get<SecondCakeView>("SecondCake");
    using Events = std::vector<std::string>;
    for (int n = 1; n <= 4; ++n) {
        // Odd entries are the pours and even ones the rests between them: pour 1 is entry 1 with
        // its rest at 2, pour 4 is entry 7 with its rest at 8. The list therefore needs at least
        // nine entries.
        EXPECT_EQ(EventsOf(*view.BowlAnim(), 2 * n - 1), (Events{"start", "end"})) << n;
        EXPECT_EQ(EventsOf(*view.BowlAnim(), 2 * n), Events{}) << n;
    }
    for (auto* form : view.CupCakesAnim()) {
        // Compares order as well as names, so one index means the same animation on every form.
        EXPECT_EQ(form->animationNames, view.CupCakesAnimations());
        EXPECT_FALSE(form->raycastTarget);
    }
    EXPECT_EQ(view.CupCakesAnimations().front(), "fill");
}

TEST(CakeContent, TheStacksHoldTheFourFormsAndTheBagsTheFourCreams) {
    CakeWorld w;
    std::set<std::string> colours;
    for (auto* form : w.Get<SecondCakeView>("SecondCake").Forms())
        colours.insert(MiniGames::Cake::DragCakeView::FormColour(form->Skin()));
    // With four forms, two of the same colour would leave the set one short, so this also shows
    // that no colour is repeated.
    EXPECT_EQ(colours, (std::set<std::string>{"yellow", "blue", "purple", "red"}));
    auto& fourth = w.Get<FourthCakeWindowView>("FourthCake");
    std::set<std::string> creams;
    for (auto* bag : fourth.CreamsAnim()) {
        // Reads the skin set in the content, where the forms above are asked for their current
        // one.
        creams.insert(FourthCakeWindowController::CreamColour(bag->initialSkinName));
        EXPECT_EQ(bag->animationNames, fourth.CreamsAnimations());
    }
    EXPECT_EQ(creams, (std::set<std::string>{"blue", "pink", "purple", "yellow"}));
    // The order matters: squeeze is entry 0 and idle is entry 1.
    EXPECT_EQ(fourth.CreamsAnimations(), (std::vector<std::string>{"squeeze", "idle"}));
}

TEST(CakeContent, HintTriggersHaveClipsThatMoveTheHand) {
    CakeWorld w;
    w.Open("SecondCake");
    w.Find("SecondCake/windowTutorial").SetActive(true);
    auto& animator = *w.Get<SecondCakeView>("SecondCake").Animator();
    for (const char* trigger : {"IsDrag", "IsBowl"}) {
        animator.SetTrigger(trigger);
        EXPECT_FALSE(animator.CurrentClip().empty()) << trigger;
    }
    for (const char* step : {"FourthCake", "FiveCake"}) {
        // No trigger is set for these two steps; their hint has to have a clip to play by default.
        auto& hint = w.Get<engine::Animator>(std::string(step) + "/animator");
        EXPECT_FALSE(hint.defaultClip.empty()) << step;
    }
}

TEST(CakeContent, ZonesAreTriggersAndTouchTargetsAreBigEnough) {
    CakeWorld w;
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(w.Get<engine::Collider2D>("SecondCake/Point" + std::to_string(n)).isTrigger) << n;
    }
    const char* zones[] = {"First", "Second", "Third", "Fourth"};
    for (int k = 0; k < 4; ++k) {
        // The zone's name goes with the cake's index: cake 0 holds "First" and cake 3 holds
        // "Fourth", in both steps. Swapping two names would make the lookup miss.
        EXPECT_TRUE(w.Get<engine::Collider2D>("FourthCake/cupcakeAnim" + std::to_string(k) + "/" + zones[k]).isTrigger);
        EXPECT_TRUE(w.Get<engine::Collider2D>("FiveCake/cakesAnim" + std::to_string(k) + "/" + zones[k]).isTrigger);
    }
    std::vector<std::string> touched = {"SecondCake/bowlAnim", "SecondCake/btnTutorial", "FourthCake/btnTutorial",
                                        "FiveCake/btnTutorial", "FiveCake/btnNext"};
    for (int i = 0; i < 4; ++i) {
        touched.push_back("SecondCake/formItem" + std::to_string(i));
        touched.push_back("FourthCake/creamsAnim" + std::to_string(i));
    }
    for (int i = 0; i < 6; ++i) touched.push_back("FiveCake/decorations" + std::to_string(i));
    for (auto& path : touched) {
        engine::Vec2 size = w.Find(path).RectSize();
        // The shorter side decides, in canvas units and before any screen scaling: a target of 300
        // by 110 fails although it is wide.
        EXPECT_GE(std::min(size.x, size.y), 120) << path;
    }
}

}  // namespace
}  // namespace caketest
