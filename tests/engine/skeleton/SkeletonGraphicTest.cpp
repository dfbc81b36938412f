// The Skeleton UI component: drawing in the node's space, hit tests, templates, clones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletonTestData.h"
#include "engine/core/Log.h"
#include "engine/render/RenderContext.h"
#include "engine/resources/AssetError.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/SkeletonGraphic.h"

using namespace engine;
using nlohmann::json;

namespace {

// Tests the component that puts a skeleton on a scene node: what it draws, how it plays from its
// list of names, what counts as a hit, and how it is built from JSON and cloned. Drawing goes into
// a context that records sprite quads instead of rendering them, so positions and tints can be
// compared as numbers. The first tests share a fixture with a node at a known place and size. The
// later ones create the component through the registry or a template, and use the shipped sample.
class RecordingContext : public RenderContext {
public:
    // Keeps its own copy of the name and corners, because DrawSprite receives only a view and a
    // pointer.
    struct Quad {
        std::string sprite;
        Vec2 corners[4];
        Color tint;
    };
    // In the order of the draw calls, which is the order from back to front.
    std::vector<Quad> quads;
    float ScaleFactor() const override { return 1; }
    void DrawSprite(std::string_view sprite, const Vec2 corners[4], Color tint) override {
        Quad q{std::string(sprite), {corners[0], corners[1], corners[2], corners[3]}, tint};
        quads.push_back(q);
    }
    // The remaining draw calls are ignored, so the quad count covers plain sprites only.
    void DrawSpriteRegion(std::string_view, const Vec2[4], Vec2, Vec2, Color) override {}
    void DrawTriangles(std::string_view, const std::vector<Vertex>&, const std::vector<int>&) override {}
    void DrawRect(const Vec2[4], Color) override {}
    void DrawText(std::string_view, const Vec2[4], const TextStyle&) override {}
};

// A node at world (500, 300) with the base skeleton; "hat" only shows with a skin.
struct Fixture {
    NodePtr node = Node::Create("chef");
    // Points into the node, which holds the component, so it is valid only as long as the node is.
    SkeletonGraphic* graphic = nullptr;
    explicit Fixture(std::shared_ptr<const SkeletonData> data) {
        node->sizeDelta = {200, 200};
        node->SetWorldPosition({500, 300});
        graphic = node->AddComponent<SkeletonGraphic>();
        // The position in this list is the index PlayAnimation takes: 0 is "idle", 1 is "wave".
        graphic->animationNames = {"idle", "wave"};
        graphic->SetSkeletonData(std::move(data));
    }
};

// "idle" has no timelines and leaves the setup pose alone. "wave" turns the arm to 90 degrees and
// fires its event exactly at its end, which puts the event and the completion into the same
// update.
std::shared_ptr<const SkeletonData> DataWithTwoAnimations() {
    auto doc = skeleton_test::BaseDocument();
    doc["animations"]["idle"] = {{"duration", 1.0}};
    doc["animations"]["wave"] = {{"duration", 0.5},
                                 {"bones", {{"arm", {{"rotate", {{{"time", 0.0}, {"value", 90}}}}}}}},
                                 {"events", {{{"time", 0.5}, {"name", "end"}}}}};
    return skeleton_test::Parse(doc);
}

TEST(SkeletonGraphic, DrawsSlotsInOrderInTheNodesSpaceWithTint) {
    Fixture f(DataWithTwoAnimations());
    f.graphic->color = {1, 1, 1, 0.5f};
    f.graphic->scale = 2;
    RecordingContext ctx;
    ctx.groupAlpha = 0.5f;
    // Nothing has been played or updated by the test, so SetSkeletonData alone must leave a pose
    // that can be drawn.
    f.graphic->Draw(ctx);
    // Has to stop the test on a mismatch, since the quads are indexed below.
    ASSERT_EQ(ctx.quads.size(), 2u);  // body and hand; the hat has no attachment in "default"
    EXPECT_EQ(ctx.quads[0].sprite, "test/body");
    EXPECT_EQ(ctx.quads[1].sprite, "test/hand_open");
    // body 40×20 around the root, doubled by the graphic's scale, at the node's pivot
    EXPECT_NEAR(ctx.quads[0].corners[0].x, 460, 1e-3);
    EXPECT_NEAR(ctx.quads[0].corners[0].y, 280, 1e-3);
    // Corner 2 is diagonally opposite corner 0, so the two together fix the whole box: 80×40
    // around (500, 300).
    EXPECT_NEAR(ctx.quads[0].corners[2].x, 540, 1e-3);
    EXPECT_NEAR(ctx.quads[0].corners[2].y, 320, 1e-3);
    EXPECT_NEAR(ctx.quads[0].tint.a, 0.25f, 1e-4);  // colour alpha × group alpha
    // hand: slot colour #ff8000 times the graphic's colour
    EXPECT_NEAR(ctx.quads[1].tint.g, 128.0f / 255, 1e-4);
    EXPECT_NEAR(ctx.quads[1].tint.b, 0, 1e-4);
}

// At zero alpha no draw call is made at all, rather than one with a transparent tint.
TEST(SkeletonGraphic, HiddenWhenAlphaIsZero) {
    Fixture f(DataWithTwoAnimations());
    RecordingContext ctx;
    ctx.groupAlpha = 0;
    f.graphic->Draw(ctx);
    EXPECT_TRUE(ctx.quads.empty());
}

TEST(SkeletonGraphic, PlaysByIndexAndUpdatesThroughTheTree) {
    Fixture f(DataWithTwoAnimations());
    std::vector<std::string> heard;
    f.graphic->OnEvent([&](const std::string& n) { heard.push_back(n); });
    f.graphic->OnComplete([&] { heard.push_back("complete"); });
    ASSERT_NE(f.graphic->PlayAnimation(1, false), nullptr);
    // Time reaches the component through its node. Two steps of 0.25 add up to exactly the 0.5
    // second duration.
    f.node->UpdateTree(0.25f);
    f.node->UpdateTree(0.25f);
    // An event at the very end is still delivered, and before the completion.
    EXPECT_EQ(heard, (std::vector<std::string>{"end", "complete"}));
    // A finished animation that doesn't loop keeps its last pose.
    EXPECT_FLOAT_EQ(f.graphic->GetSkeleton()->FindBone("arm")->rotation, 90);
}

TEST(SkeletonGraphic, IndexOutsideTheListIsLoggedAndIgnored) {
    Fixture f(DataWithTwoAnimations());
    std::vector<std::string> lines;
    // The sink refers to a local vector, so it must be removed before the test ends.
    int sink = Log::AddSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    // Gives the rejected calls below something to leave untouched.
    f.graphic->PlayAnimation(0, true);
    EXPECT_EQ(f.graphic->PlayAnimation(2, false), nullptr);
    EXPECT_EQ(f.graphic->PlayAnimation(-1, false), nullptr);
    Log::RemoveSink(sink);
    EXPECT_EQ(f.graphic->Animation().Current()->Name(), "idle");
    // One line for each rejected index, and none for the valid call.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("[SkeletonGraphic]"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("index 2"), std::string::npos) << lines[0];
}

// The same points are tried in two modes. The rect spans 400 to 600 in x and 200 to 400 in y. At
// the default scale the body covers 480 to 520 in x and the hand 640 to 660, so 535 falls in the
// gap between them. The hand lies outside the rect, which shows that testing by attachments isn't
// limited to the node's size.
TEST(SkeletonGraphic, HitTestByRectOrByAttachments) {
    Fixture f(DataWithTwoAnimations());
    struct Case {
        bool byAttachments;
        Vec2 point;
        bool hit;
    };
    const std::vector<Case> cases = {
        {false, {590, 390}, true},   // inside the 200×200 rect, outside every sprite
        {false, {610, 300}, false},  // outside the rect
        {true, {590, 390}, false},
        {true, {515, 305}, true},   // on the body (40×20 around the pivot)
        {true, {650, 300}, true},   // on the hand: root 500 + arm 100 + hand 50, 10×10 scaled 2
        {true, {535, 300}, false},  // between body and hand
    };
    for (const Case& c : cases) {
        f.graphic->hitTestAttachments = c.byAttachments;
        EXPECT_EQ(f.graphic->HitTest(c.point), c.hit)
            << (c.byAttachments ? "attachments " : "rect ") << c.point.x << "," << c.point.y;
    }
}

TEST(SkeletonGraphic, TemplateFieldsAndClone) {
    RegisterEngineComponents();
    const auto* factory = ComponentRegistry::Find("Skeleton");
    ASSERT_NE(factory, nullptr);
    json fields = {{"skeleton", "skeletons/sample_chef"}, {"skin", "hat/red"}, {"animations", {"idle", "wave"}},
                   {"animation", 1},  {"loop", false},         {"timeScale", 0.5}, {"color", "#ffffff80"}};
    // The factory alone loads the data, applies the skin and starts the animation; the component
    // isn't on a node yet.
    auto component = (*factory)(fields);
    auto* g = dynamic_cast<SkeletonGraphic*>(component.get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Animation().Current()->Name(), "wave");
    EXPECT_FALSE(g->Animation().Current()->loop);
    EXPECT_FLOAT_EQ(g->TimeScale(), 0.5f);
    EXPECT_EQ(g->GetSkeleton()->SkinNames(), (std::vector<std::string>{"hat/red"}));
    // The last two hex digits of the colour are its alpha: 80 is 128, so 128/255.
    EXPECT_NEAR(g->color.a, 128.0f / 255, 1e-4);

    auto node = Node::Create("chef");
    // Moves the ownership but not the object, so g can still be compared with the copy below.
    node->AttachComponent(std::move(component));
    auto copy = node->Clone();
    auto* c = copy->GetComponent<SkeletonGraphic>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->animationNames, g->animationNames);
    EXPECT_EQ(c->Animation().Current()->Name(), "wave");
    EXPECT_EQ(c->GetSkeleton()->SkinNames(), (std::vector<std::string>{"hat/red"}));
    // If both shared one skeleton, animating the copy would move the original too.
    EXPECT_NE(c->GetSkeleton(), g->GetSkeleton());  // its own pose
}

TEST(SkeletonGraphic, TemplateErrorsSayWhatIsWrong) {
    RegisterEngineComponents();
    const auto& factory = *ComponentRegistry::Find("Skeleton");
    struct Case {
        json fields;
        // Normally a part of the error text; for the missing skeleton it is the complete file
        // name.
        const char* message;
    };
    const std::vector<Case> cases = {
        {{{"animations", {"idle"}}}, "\"skeleton\""},
        {{{"skeleton", "skeletons/sample_chef"}, {"animations", {"idle", "dance"}}}, "no animation \"dance\""},
        {{{"skeleton", "skeletons/sample_chef"}, {"animations", {"idle"}}, {"animation", 3}}, "\"animation\" is 3"},
        {{{"skeleton", "skeletons/sample_chef"}, {"skin", "hat/purple"}}, "no skin \"hat/purple\""},
        {{{"skeleton", "skeletons/sample_chef"}, {"color", "pink"}}, "\"color\""},
        {{{"skeleton", "skeletons/missing"}}, "skeletons/missing.json"},
    };
    for (const Case& c : cases) {
        try {
            factory(c.fields);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.fields.dump() << " accepted";
        } catch (const AssetError& e) {
            // Only the missing file ends up here. The other cases are faults in the fields and
            // raise other exceptions, handled below.
            EXPECT_EQ(e.File(), c.message) << c.fields.dump() << ": " << e.what();
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.fields.dump() << ": " << e.what();
        }
    }
}

// The shipped sample through a template, as a view uses it: wave once, hear "hello", then
// the completion, then go back to idle.
TEST(SkeletonGraphic, SampleChefInATemplateWavesAndReturnsToIdle) {
    RegisterEngineComponents();
    auto parent = Node::Create("root");
    json tree = json::parse(R"({"name": "view", "children": [{"name": "chefAnim", "size": [360, 640],
        "components": [{"type": "Skeleton", "skeleton": "skeletons/sample_chef",
                        "animations": ["idle", "wave"], "animation": 0, "loop": true}]}]})");
    NodePtr view = Templates::FromJson(tree, *parent, "test");
    auto* chef = view->Find("chefAnim")->GetComponent<SkeletonGraphic>();
    ASSERT_NE(chef, nullptr);
    std::vector<std::string> log;
    chef->OnEvent([&](const std::string& n) { log.push_back(n); });
    auto wave = chef->PlayAnimation(1, false);
    ASSERT_NE(wave, nullptr);
    // Set on the track that PlayAnimation returned, not on the component, so it belongs to this
    // one run of the wave.
    wave->onComplete = [&] {
        log.push_back("complete");
        // Starts the next animation from inside the callback of the one just finishing, which the
        // component has to support during an update.
        chef->PlayAnimation(0, true);
    };
    // Two seconds in frames of 1/60, enough for the wave to finish and idle to take over.
    for (int i = 0; i < 120; ++i) parent->UpdateTree(1.0f / 60);
    // A single "complete" also shows that the looping idle doesn't trigger the wave's callback.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "hello", "end", "complete"}));
    EXPECT_EQ(chef->Animation().Current()->Name(), "idle");
}

}  // namespace
