// The tree walk: draw order, what is skipped, and how canvas-group alpha flows down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/RenderContext.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// One drawing call as the recorder saw it. Only the fields that belong to the kind of call are
// filled in; the rest keep their defaults, so a test should look at what before reading the
// others.
struct Recorded {
    std::string what;  // "rect", "sprite", "region", "triangles", "text", or a marker's label
    float groupAlpha = 1;
    Color color;
    Vec2 corners[4];
    Vec2 uvMin, uvMax;
    std::string text;
    TextStyle style;
    size_t vertexCount = 0;
};

// Stands in for a real renderer: each drawing call becomes an entry in calls, in the order it
// arrives, and nothing is painted. Tests clear the list between draws to look at one pass alone.
class RecordingContext : public RenderContext {
public:
    std::vector<Recorded> calls;
    // A factor of 1 keeps recorded sizes equal to canvas units.
    float ScaleFactor() const override { return 1; }
    void DrawSprite(std::string_view sprite, const Vec2 c[4], Color tint) override {
        Add("sprite:" + std::string(sprite), c, tint);
    }
    void DrawSpriteRegion(std::string_view sprite, const Vec2 c[4], Vec2 uvMin, Vec2 uvMax, Color tint) override {
        // Add returns a reference to the entry it has just pushed, so the extra fields are filled
        // in afterwards. The reference holds only until the next push, which may move the vector's
        // storage.
        Add("region:" + std::string(sprite), c, tint).uvMin = uvMin;
        calls.back().uvMax = uvMax;
    }
    void DrawTriangles(std::string_view sprite, const std::vector<Vertex>& v, const std::vector<int>&) override {
        Recorded r;
        r.what = "triangles:" + std::string(sprite);
        r.vertexCount = v.size();
        // The first vertex's colour stands for the whole list, and an empty list must not be
        // indexed.
        r.color = v.empty() ? Color{} : v[0].color;
        calls.push_back(r);
    }
    void DrawRect(const Vec2 c[4], Color color) override { Add("rect", c, color); }
    void DrawText(std::string_view text, const Vec2 c[4], const TextStyle& style) override {
        Add("text", c, style.color).text = text;
        calls.back().style = style;
    }
    Recorded& Add(std::string what, const Vec2 c[4], Color color) {
        Recorded r;
        r.what = std::move(what);
        // Copied at the moment of the call, because the tree walk changes the context's alpha as
        // it enters and leaves groups.
        r.groupAlpha = groupAlpha;
        r.color = color;
        for (int i = 0; i < 4; ++i) r.corners[i] = c[i];
        calls.push_back(r);
        return calls.back();
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> o;
        for (auto& c : calls) o.push_back(c.what);
        return o;
    }
};

// Records its label when drawn, so the order of nodes is visible.
class Marker : public Component {
public:
    explicit Marker(std::string label) : label_(std::move(label)) {}
    void Draw(RenderContext& context) const override {
        // The cast is unchecked, so a tree with markers may only be drawn into a RecordingContext.
        auto& rec = static_cast<RecordingContext&>(context);
        Recorded r;
        r.what = label_;
        r.groupAlpha = context.groupAlpha;
        rec.calls.push_back(r);
    }

private:
    std::string label_;
};

// Gives the node a marker with the node's own name, so the recorded order reads as a list of
// nodes.
NodePtr Marked(const std::string& name) {
    NodePtr n = Node::Create(name);
    n->AddComponent<Marker>(name);
    return n;
}

}  // namespace

TEST(DrawTree, ComponentsBeforeChildrenAndChildrenInSiblingOrder) {
    NodePtr root = Marked("root");
    NodePtr a = Marked("a"), b = Marked("b"), c = Marked("c");
    root->AddChild(a);
    root->AddChild(b);
    root->AddChild(c);
    a->AddChild(Marked("a1"));
    // Added after the children, yet expected before them: a node's components are drawn first,
    // whenever they were added.
    root->AddComponent<Marker>("root-second");

    RecordingContext ctx;
    DrawTree(*root, ctx);
    EXPECT_EQ(ctx.Order(), (std::vector<std::string>{"root", "root-second", "a", "a1", "b", "c"}));

    // Reordering siblings reorders drawing: the last sibling is on top.
    c->SetAsFirstSibling();
    // Starting from a, b, c, the first move gives c, a, b and this one c, b, a. The child a1 moves
    // along with its parent.
    a->SetAsLastSibling();
    ctx.calls.clear();
    DrawTree(*root, ctx);
    EXPECT_EQ(ctx.Order(), (std::vector<std::string>{"root", "root-second", "c", "b", "a", "a1"}));
}

TEST(DrawTree, SkipsInactiveSubtreesAndDisabledComponents) {
    NodePtr root = Marked("root");
    NodePtr hidden = Marked("hidden");
    hidden->AddChild(Marked("hiddenChild"));
    NodePtr shown = Marked("shown");
    root->AddChild(hidden);
    root->AddChild(shown);
    // Only the parent is switched off; its child is still active itself but must vanish with it.
    hidden->SetActive(false);
    auto* off = shown->AddComponent<Marker>("disabled");
    // Disabling affects this component alone, so the node's other marker is still drawn.
    off->SetEnabled(false);

    RecordingContext ctx;
    DrawTree(*root, ctx);
    EXPECT_EQ(ctx.Order(), (std::vector<std::string>{"root", "shown"}));
}

TEST(DrawTree, CanvasGroupAlphaMultipliesDownAndIsRestoredAfterTheSubtree) {
    NodePtr root = Marked("root");
    NodePtr outer = Marked("outer");
    NodePtr inner = Marked("inner");
    NodePtr after = Marked("after");
    // The group is added after the node's marker, yet the marker is expected at 0.5: a group also
    // covers its own node, whatever the order of components.
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    inner->AddComponent<CanvasGroup>()->alpha = 0.4f;
    root->AddChild(outer);
    outer->AddChild(inner);
    root->AddChild(after);
    auto* disabledGroup = after->AddComponent<CanvasGroup>();
    disabledGroup->alpha = 0.1f;
    disabledGroup->SetEnabled(false);

    RecordingContext ctx;
    ctx.groupAlpha = 1;
    DrawTree(*root, ctx);
    ASSERT_EQ(ctx.calls.size(), 4u);
    EXPECT_FLOAT_EQ(ctx.calls[0].groupAlpha, 1.0f);
    EXPECT_FLOAT_EQ(ctx.calls[1].groupAlpha, 0.5f);
    // The inner node gets the product of both groups, 0.5 × 0.4 = 0.2.
    EXPECT_FLOAT_EQ(ctx.calls[2].groupAlpha, 0.2f);
    EXPECT_FLOAT_EQ(ctx.calls[3].groupAlpha, 1.0f);  // sibling after the group, disabled group ignored
    // The walk must leave the context's alpha as it found it, or a later draw would start out
    // faded.
    EXPECT_FLOAT_EQ(ctx.groupAlpha, 1.0f);
}

TEST(DrawTree, FullyTransparentGroupDrawsNothingBelowIt) {
    NodePtr root = Node::Create("root");
    NodePtr faded = Marked("faded");
    faded->AddChild(Marked("child"));
    // Zero alpha skips the node's own marker as well as the child, so not even an invisible call
    // is recorded.
    faded->AddComponent<CanvasGroup>()->alpha = 0;
    root->AddChild(faded);
    root->AddChild(Marked("visible"));
    RecordingContext ctx;
    DrawTree(*root, ctx);
    EXPECT_EQ(ctx.Order(), (std::vector<std::string>{"visible"}));
}

namespace {

// A 200×100 node with its lower-left corner at the world origin.
NodePtr Box() {
    NodePtr n = Node::Create("box");
    // With the pivot at the lower-left corner, the box spans (0, 0) to (200, 100), and expected
    // corners can be read straight off its size.
    n->pivot = {0, 0};
    n->sizeDelta = {200, 100};
    return n;
}

}  // namespace

TEST(ImageDraw, SolidRectWithoutSpriteAndTintTimesGroupAlpha) {
    NodePtr n = Box();
    auto* img = n->AddComponent<Image>();
    img->color = {1, 0.5f, 0, 0.8f};
    RecordingContext ctx;
    ctx.groupAlpha = 0.5f;
    img->Draw(ctx);
    ASSERT_EQ(ctx.calls.size(), 1u);
    EXPECT_EQ(ctx.calls[0].what, "rect");
    // Group alpha scales only the alpha channel: 0.8 × 0.5 = 0.4, while green stays 0.5.
    EXPECT_FLOAT_EQ(ctx.calls[0].color.a, 0.4f);
    EXPECT_FLOAT_EQ(ctx.calls[0].color.g, 0.5f);
    // Corner 0 is the lower left and corner 2 the upper right, so these two are enough to describe
    // an unrotated box.
    EXPECT_EQ(ctx.calls[0].corners[2], Vec2(200, 100));

    img->sprite = "demo/cupcake";
    ctx.calls.clear();
    img->Draw(ctx);
    EXPECT_EQ(ctx.calls[0].what, "sprite:demo/cupcake");
}

// A partial fill has to shorten the quad and its texture range by the same share, or the picture
// would be squeezed instead of cut. A quarter of the width 200 gives x = 50 and u up to 0.25.
TEST(ImageDraw, LinearFillCutsTheQuadAndTheUvsTogether) {
    struct Case {
        FillMethod method;
        float amount;
        Vec2 upperRight, uvMin, uvMax;
    } cases[] = {
        {FillMethod::Horizontal, 0.25f, {50, 100}, {0, 0}, {0.25f, 1}},
        {FillMethod::Horizontal, 0.5f, {100, 100}, {0, 0}, {0.5f, 1}},
        // v points down the picture: the bottom part of the quad is the bottom of the picture.
        {FillMethod::Vertical, 0.25f, {200, 25}, {0, 0.75f}, {1, 1}},
    };
    for (const Case& c : cases) {
        NodePtr n = Box();
        auto* img = n->AddComponent<Image>();
        img->sprite = "s";
        img->fillMethod = c.method;
        img->fillAmount = c.amount;
        RecordingContext ctx;
        img->Draw(ctx);
        ASSERT_EQ(ctx.calls.size(), 1u);
        EXPECT_EQ(ctx.calls[0].what, "region:s");
        EXPECT_EQ(ctx.calls[0].corners[0], Vec2(0, 0));
        EXPECT_EQ(ctx.calls[0].corners[2], c.upperRight);
        // For the vertical case, a quarter of the height 100 gives y = 25, and v starts at 1 -
        // 0.25 = 0.75.
        EXPECT_EQ(ctx.calls[0].uvMin, c.uvMin);
        EXPECT_EQ(ctx.calls[0].uvMax, c.uvMax);
    }
}

TEST(ImageDraw, EmptyFillDrawsNothingAndRadialFillIsAFan) {
    NodePtr n = Box();
    auto* img = n->AddComponent<Image>();
    img->sprite = "s";
    // The fill method is left at its default here; an amount of zero must produce no call at all,
    // not a quad without area.
    img->fillAmount = 0;
    RecordingContext ctx;
    img->Draw(ctx);
    EXPECT_TRUE(ctx.calls.empty());

    img->fillMethod = FillMethod::Radial360;
    img->fillAmount = 0.5f;  // 180°: centre, start, 45°, 90°, 135°, end
    img->Draw(ctx);
    ASSERT_EQ(ctx.calls.size(), 1u);
    EXPECT_EQ(ctx.calls[0].what, "triangles:s");
    EXPECT_EQ(ctx.calls[0].vertexCount, 6u);
}

TEST(TextDraw, SizeFollowsTheNodeScaleAndColourCombines) {
    NodePtr parent = Node::Create("parent");
    parent->localScale = {2, 2, 1};
    NodePtr n = Box();
    parent->AddChild(n);
    auto* text = n->AddComponent<Text>();
    EXPECT_FALSE(text->raycastTarget);
    text->text = "Hello";
    text->style.size = 40;
    text->style.color = {1, 1, 1, 1};
    text->color = {1, 0, 0, 0.5f};
    RecordingContext ctx;
    ctx.groupAlpha = 0.5f;
    text->Draw(ctx);
    ASSERT_EQ(ctx.calls.size(), 1u);
    EXPECT_EQ(ctx.calls[0].text, "Hello");
    // The parent doubles the scale, so a style size of 40 is drawn at 80.
    EXPECT_FLOAT_EQ(ctx.calls[0].style.size, 80.0f);
    // Three alphas multiply: 1 from the style, 0.5 from the component and 0.5 from the group,
    // giving 0.25. Green is 1 × 0 = 0.
    EXPECT_FLOAT_EQ(ctx.calls[0].style.color.a, 0.25f);
    EXPECT_FLOAT_EQ(ctx.calls[0].style.color.g, 0.0f);

    // An empty string makes no call, so renderers are not asked to lay out nothing.
    text->text.clear();
    ctx.calls.clear();
    text->Draw(ctx);
    EXPECT_TRUE(ctx.calls.empty());
}

// The chosen settings are meant to differ from the defaults, so that a field the copy forgets
// shows up as a mismatch.
TEST(Clone, ImageAndTextKeepTheirSettings) {
    NodePtr n = Box();
    auto* img = n->AddComponent<Image>();
    img->sprite = "demo/cupcake";
    img->fillAmount = 0.3f;
    img->fillMethod = FillMethod::Vertical;
    img->preserveAspect = true;
    img->color = {0.1f, 0.2f, 0.3f, 0.4f};
    img->raycastTarget = false;
    auto* txt = n->AddComponent<Text>();
    txt->text = "Hi";
    txt->style.align = TextAlign::Right;
    NodePtr copy = n->Clone();
    auto* img2 = copy->GetComponent<Image>();
    auto* txt2 = copy->GetComponent<Text>();
    // Both components must be present before their fields are read; the assertion leaves the test
    // before a null pointer is used.
    ASSERT_TRUE(img2 && txt2);
    EXPECT_EQ(img2->sprite, "demo/cupcake");
    EXPECT_FLOAT_EQ(img2->fillAmount, 0.3f);
    EXPECT_EQ(img2->fillMethod, FillMethod::Vertical);
    EXPECT_TRUE(img2->preserveAspect);
    EXPECT_EQ(img2->color, img->color);
    EXPECT_FALSE(img2->raycastTarget);
    EXPECT_EQ(txt2->text, "Hi");
    EXPECT_EQ(txt2->style.align, TextAlign::Right);
}
