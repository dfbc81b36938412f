// How the shipped screens are composed, at every screen shape the game meets (16:9, a 20:9
// phone, a 4:3 tablet): backgrounds reach every edge, a hint's dim lies evenly over the whole
// screen, the celebration leaves the finished dish in sight, and every invitation to touch names
// masks that are there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Installers/GameComponents.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// A screen size in pixels. The same value sizes the canvas and is the yardstick for the rects
// measured on it, so both sides of each comparison share one unit.
struct Shape {
    int width, height;
};
// Width over height is about 1.78, 2.22 and 1.33, so layouts are tried both wider and narrower
// than 16:9.
const Shape kShapes[] = {{1920, 1080}, {2400, 1080}, {2048, 1536}};

// Edges in screen pixels with y growing upward: bottom is the smaller value, and a full screen
// runs from 0 to width and 0 to height.
struct ScreenRect {
    float left, bottom, right, top;
    // Half a pixel of slack absorbs float rounding. At 1920 wide, a right edge of 1919.5 passes
    // and 1919 fails.
    bool Covers(const Shape& s) const { return left <= 0.5f && bottom <= 0.5f && right >= s.width - 0.5f && top >= s.height - 0.5f; }
    // The comparisons are strict, so rects that only share an edge do not overlap: one ending at
    // 500 and one starting at 500 are apart.
    bool Overlaps(const ScreenRect& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

// Takes file names without extension from the top folder only. A missing folder throws, so it
// cannot pass for an empty list.
std::vector<std::string> Templates() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Resources::Path("templates")))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting keeps the order of checks and failures the same on
    // each machine.
    std::sort(names.begin(), names.end());
    return names;
}

// One template instantiated as a window on a canvas of the given shape.
class Screen {
public:
    // The canvas gets its size before the template is built under its root, so whatever reads the
    // canvas during the build meets the final shape.
    Screen(const std::string& name, const Shape& shape) : shape_(shape) {
        canvas_.SetScreenSize(shape.width, shape.height);
        root_ = Templates::Instantiate(name, canvas_.Root());
    }
    // The destructor body runs before the members go, so the queue is flushed while the canvas
    // still exists.
    ~Screen() {
        root_->Destroy();
        DestroyQueue::Flush(0);
    }
    Node& Root() const { return *root_; }
    // Returns the upright box around the four projected corners. A rotated node therefore gives a
    // box larger than its outline.
    ScreenRect RectOf(const Node& n) const {
        Vec2 c[4];
        n.WorldCorners(c);
        // Starts inside out, so the first corner replaces all four edges.
        ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
        for (Vec2 p : c) {
            Vec2 s = canvas_.WorldToScreen(p);
            r = {std::min(r.left, s.x), std::min(r.bottom, s.y), std::max(r.right, s.x), std::max(r.top, s.y)};
        }
        return r;
    }
    const Shape& GetShape() const { return shape_; }

private:
    Shape shape_;
    Canvas canvas_;
    NodePtr root_;
};

class Composition : public ::testing::Test {
protected:
    // Runs once before the first test, because templates can only be built when the component
    // types they name are registered.
    static void SetUpTestSuite() { Installers::RegisterGameComponents(); }
};

TEST_F(Composition, EveryBackgroundReachesEveryEdgeOfEveryShape) {
    int checked = 0;
    for (const auto& name : Templates()) {
        for (const auto& shape : kShapes) {
            Screen screen(name, shape);
            // A template may have either node, both or neither; an absent one is skipped, not
            // failed.
            for (const char* field : {"background", "backdrop"}) {
                Node* bg = screen.Root().FindChild(field);
                if (!bg) continue;
                ++checked;
                ScreenRect r = screen.RectOf(*bg);
                EXPECT_TRUE(r.Covers(shape)) << name << "/" << field << " at " << shape.width << "x" << shape.height
                                             << " spans " << r.left << ".." << r.right << " x " << r.bottom << ".."
                                             << r.top;
            }
        }
    }
    // Since absent nodes are skipped, renaming them all would otherwise let this test pass without
    // checking anything.
    EXPECT_GT(checked, 0) << "no backgrounds found";
}

TEST_F(Composition, AHintDimsTheWholeScreenEvenly) {
    for (const auto& name : Templates()) {
        for (const auto& shape : kShapes) {
            Screen screen(name, shape);
            Node* dim = screen.Root().FindDescendant("windowTutorial");
            if (!dim) continue;
            SCOPED_TRACE(name + " at " + std::to_string(shape.width) + "x" + std::to_string(shape.height));
            auto* image = dim->GetComponent<Image>();
            // A fatal check, because the lines below dereference the pointer.
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->sprite, "") << "a picture stretched over the screen dims unevenly";
            // A nearly transparent image would still cover the screen without visibly darkening
            // it.
            EXPECT_GT(image->color.a, 0.2f);
            EXPECT_TRUE(screen.RectOf(*dim).Covers(shape));
        }
    }
}

// Each game's finish window and the node that is its dish; a game not built yet is skipped.
struct Dish {
    const char* window;
    const char* dish;
};
// Both names are matched as plain strings, so renaming a window file silently drops its row, while
// renaming a dish node fails the test.
const Dish kDishes[] = {
    {"FinishPizza", "plate"},        {"IcecreamFinish", "pedestal"}, {"FinishCoctail", "skeletonCap"},
    {"CakeFinish", "stand"},         {"BurgerFinish", "plate"},      {"HotdogFinish", "plate"},
};

TEST_F(Composition, TheCelebrationLeavesTheDishInSight) {
    std::vector<std::string> present = Templates();
    for (const auto& d : kDishes) {
        if (std::find(present.begin(), present.end(), d.window) == present.end()) continue;
        for (const auto& shape : kShapes) {
            SCOPED_TRACE(std::string(d.window) + " at " + std::to_string(shape.width) + "x" + std::to_string(shape.height));
            // The dish and the celebration are built on separate canvases of the same shape, which
            // makes their pixel rects directly comparable.
            Screen dishScreen(d.window, shape);
            Screen finish("Finish", shape);
            Node* dish = dishScreen.Root().FindDescendant(d.dish);
            ASSERT_NE(dish, nullptr) << d.dish;
            ScreenRect dishRect = dishScreen.RectOf(*dish);
            for (const char* over : {"skeleton", "btnPlay", "ribbon"}) {
                Node* n = finish.Root().FindDescendant(over);
                ASSERT_NE(n, nullptr) << over;
                EXPECT_FALSE(finish.RectOf(*n).Overlaps(dishRect)) << "Finish/" << over << " covers the dish";
            }
        }
    }
}

// Walks the raw JSON depth first, gathering node names and the masks that Beckon components list
// under "after". Missing keys fall back to empty arrays, so leaf nodes need no special case.
void CollectBeckons(const json& node, std::vector<std::string>& names, std::vector<std::string>& wanted) {
    names.push_back(node.value("name", std::string()));
    for (const auto& c : node.value("components", json::array()))
        if (c.value("type", std::string()) == "Beckon")
            for (const auto& mask : c.value("after", json::array())) wanted.push_back(mask.get<std::string>());
    for (const auto& child : node.value("children", json::array())) CollectBeckons(child, names, wanted);
}

TEST_F(Composition, EveryInvitationWaitsForMasksThatExist) {
    for (const auto& name : Templates()) {
        std::vector<std::string> names, wanted;
        // The whole tree is collected before anything is compared, so a mask may stand later in
        // the template than the invitation naming it. The lists are fresh for each template: a
        // mask in another one does not count.
        CollectBeckons(Resources::ReadJson("templates/" + name + ".json"), names, wanted);
        for (const auto& mask : wanted)
            EXPECT_NE(std::find(names.begin(), names.end(), mask), names.end())
                << name << ": an invitation waits for \"" << mask << "\", which is not in the template";
    }
}

}  // namespace
