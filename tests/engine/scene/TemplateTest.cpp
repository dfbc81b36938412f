/*
 * Writes small JSON templates into a temporary asset directory, builds node trees from them, and
 * compares either the finished tree or the error text. The asset directory and the template cache
 * are global, so TemplateFiles sets them up before each test and clears them afterwards.
 * TemplateErrors runs a table of damaged templates on the same fixture. A test writes its files
 * before it instantiates them, since loading reads from that directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

using namespace engine;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// A private asset dir with hand-written templates.
class TemplateFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time from deleting each other's
        // files in TearDown.
        dir_ = fs::temp_directory_path() / ("ld_templates_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "templates");
        Resources::SetAssetDir(dir_.string());
        // Each row of the error table writes its own Bad.json, so a cached copy from the row
        // before would hide the new text.
        Templates::ClearCache();
    }
    void TearDown() override {
        Resources::SetAssetDir("");
        Templates::ClearCache();
        fs::remove_all(dir_);
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // file before a template is loaded.
        std::ofstream(dir_ / "templates" / (name + ".json")) << text;
    }
    // Joins file and message, so one comparison covers both. Exceptions of another type pass
    // through and fail the test, and a build that succeeds gives a text that no test expects.
    std::string Error(const std::function<void()>& build) {
        try {
            build();
        } catch (const AssetError& e) {
            return e.File() + ": " + e.what();
        }
        return "(no error)";
    }

    fs::path dir_;
    Canvas canvas;
};

TEST_F(TemplateFiles, BuildsNodesFieldsComponentsAndNestedTemplates) {
    Write("Star", R"({"size": [50, 60], "components": [{"type": "Button"}],
                      "children": [{"name": "glow", "active": false}]})");
    Write("Panel", R"({
        "tag": "ui", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1], "pos": [10, 20],
        "size": [-40, -50], "scale": [2, 3], "rotation": 45, "survivesSceneLoad": true,
        "_note": "ignored",
        "components": [{"type": "CanvasGroup", "alpha": 0.5}],
        "children": [
            {"name": "title", "scale": 1.5, "rotation": [10, 20, 30]},
            {"template": "Star", "name": "star1", "pos": [5, 5],
             "children": [{"name": "extra"}]},
            {"template": "Star"}
        ]})");
    NodePtr root = Templates::Instantiate("Panel", canvas.Root());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Parent(), &canvas.Root());
    EXPECT_EQ(root->Name(), "Panel");  // named after the template
    EXPECT_EQ(root->Tag(), "ui");
    EXPECT_EQ(root->anchorMax, Vec2(1, 1));
    EXPECT_EQ(root->pivot, Vec2(0, 1));
    EXPECT_EQ(root->anchoredPosition, Vec2(10, 20));
    EXPECT_EQ(root->sizeDelta, Vec2(-40, -50));
    // Two scale numbers set x and y and leave z at 1, and a single rotation number turns about z.
    // For title, one scale number serves both x and y, and three rotation numbers fill all axes.
    EXPECT_EQ(root->localScale, Vec3(2, 3, 1));
    EXPECT_EQ(root->localEulerAngles, Vec3(0, 0, 45));
    EXPECT_TRUE(root->survivesSceneLoad);
    ASSERT_NE(root->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(root->GetComponent<CanvasGroup>()->alpha, 0.5f);

    ASSERT_EQ(root->ChildCount(), 3u);
    Node* title = root->Child(0);
    EXPECT_EQ(title->localScale, Vec3(1.5f, 1.5f, 1));
    EXPECT_EQ(title->localEulerAngles, Vec3(10, 20, 30));

    Node* star1 = root->Child(1);
    EXPECT_EQ(star1->Name(), "star1");
    // Fields given at the place of use are laid over the template's own: pos comes from Panel,
    // size and the Button from Star.
    EXPECT_EQ(star1->anchoredPosition, Vec2(5, 5));
    EXPECT_EQ(star1->sizeDelta, Vec2(50, 60));  // from the nested template
    EXPECT_NE(star1->GetComponent<Button>(), nullptr);
    // Children are added, not replaced: the template's glow comes first, then extra from the place
    // of use.
    ASSERT_EQ(star1->ChildCount(), 2u);
    EXPECT_EQ(star1->Child(0)->Name(), "glow");
    EXPECT_FALSE(star1->Child(0)->IsActiveSelf());
    EXPECT_EQ(star1->Child(1)->Name(), "extra");
    EXPECT_EQ(root->Child(2)->Name(), "Star");
}

TEST_F(TemplateFiles, InstancesAreIndependent) {
    Write("Box", R"({"pos": [1, 2]})");
    NodePtr a = Templates::Instantiate("Box", canvas.Root());
    // If instances shared data, or this changed the cached template, the second one would show up
    // at (100, 100).
    a->anchoredPosition = {100, 100};
    NodePtr b = Templates::Instantiate("Box", canvas.Root());
    EXPECT_EQ(b->anchoredPosition, Vec2(1, 2));
    EXPECT_NE(a, b);
}

TEST_F(TemplateFiles, ComponentsOfInactiveNodesStartInactive) {
    Write("Off", R"({"active": false, "components": [{"type": "Slider", "value": 0.5}]})");
    NodePtr n = Templates::Instantiate("Off", canvas.Root());
    auto* s = n->GetComponent<Slider>();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->IsActiveAndEnabled());
    EXPECT_FLOAT_EQ(s->value, 0.5f);
}

struct ErrorCase {
    const char* name;
    const char* json;  // written as templates/Bad.json
    const char* expected;
};

// TemplateFiles already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class TemplateErrors : public TemplateFiles, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(TemplateErrors, NameTheFileTheNodeAndTheProblem) {
    Write("Bad", GetParam().json);
    Write("Loop", R"({"children": [{"template": "Loop"}]})");
    size_t before = canvas.Root().ChildCount();
    std::string error = Error([&] { Templates::Instantiate("Bad", canvas.Root()); });
    EXPECT_EQ(error, GetParam().expected);
    EXPECT_EQ(canvas.Root().ChildCount(), before);  // nothing half-built is left behind
}

// Expected texts read file, node path, problem. The path joins child names with slashes, as in
// a/b, gives the index of an unnamed child, as in #1, and says (root) for the top node. Inside a
// nested template the file and the path start over: Bad uses Loop, whose child #0 asks for Loop
// again, so the error names Loop.json, #0 and the chain Bad -> Loop -> Loop. A missing nested file
// is reported at the node that asks for it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrors,
    ::testing::Values(
        ErrorCase{"UnknownComponent", R"({"children": [{"name": "a", "children": [{"name": "b",
                  "components": [{"type": "Imagee"}]}]}]})",
                  "templates/Bad.json: a/b: unknown component type \"Imagee\""},
        ErrorCase{"UnknownField", R"({"children": [{"name": "a", "positon": [1, 2]}]})",
                  "templates/Bad.json: a: unknown field \"positon\""},
        ErrorCase{"BadVector", R"({"pos": [1]})", "templates/Bad.json: (root): \"pos\" must be [x, y]"},
        ErrorCase{"BadScale", R"({"scale": "big"})",
                  "templates/Bad.json: (root): \"scale\" must be a number, [x, y] or [x, y, z]"},
        ErrorCase{"BadActive", R"({"active": 1})", "templates/Bad.json: (root): \"active\" must be true or false"},
        ErrorCase{"ComponentWithoutType", R"({"components": [{"alpha": 1}]})",
                  "templates/Bad.json: (root): component #0 needs a \"type\" string"},
        ErrorCase{"BadComponentField", R"({"components": [{"type": "Slider", "direction": "Up"}]})",
                  "templates/Bad.json: (root): Slider: unknown direction \"Up\""},
        ErrorCase{"UnnamedChildByIndex", R"({"children": [{}, {"size": 3}]})",
                  "templates/Bad.json: #1: \"size\" must be [x, y]"},
        ErrorCase{"MissingNested", R"({"children": [{"name": "x", "template": "Nope"}]})",
                  "templates/Bad.json: x: template \"Nope\": templates/Nope.json: missing"},
        ErrorCase{"ErrorInsideNested", R"({"children": [{"template": "Loop"}]})",
                  "templates/Loop.json: #0: template cycle: Bad -> Loop -> Loop"},
        ErrorCase{"NotAnObject", R"([1, 2])", "templates/Bad.json: (root): a node must be a JSON object"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateFiles, MissingOrDamagedFilesAndBadNames) {
    EXPECT_EQ(Error([&] { Templates::Instantiate("Nothing", canvas.Root()); }), "templates/Nothing.json: missing");
    Write("Broken", "{ \"name\": ");
    // The wording of a syntax error depends on the JSON parser, so only the file name is checked.
    EXPECT_NE(Error([&] { Templates::Instantiate("Broken", canvas.Root()); }).find("templates/Broken.json"),
              std::string::npos);
    EXPECT_EQ(Error([&] { Templates::Instantiate("../secret", canvas.Root()); }),
              "templates/../secret.json: not a valid template name");
}

TEST_F(TemplateFiles, FromJsonNamesItsSource) {
    json j = json::parse(R"({"name": "inline", "children": [{"name": "c", "components": [{"type": "X"}]}]})");
    // The third argument stands in for the file name in errors, since parsed JSON has no file of
    // its own.
    EXPECT_EQ(Error([&] { Templates::FromJson(j, canvas.Root(), "menu builder"); }),
              "menu builder: c: unknown component type \"X\"");
    NodePtr ok = Templates::FromJson(json::parse(R"({"name": "inline"})"), canvas.Root());
    EXPECT_EQ(ok->Name(), "inline");
}

}  // namespace
