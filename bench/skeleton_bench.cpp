// 50 skeletons of 20 bones each, every bone keyed (rotate, some translate and scale), a slot
// per bone with a sprite, a colour timeline and events: one frame = update all and draw all.
// Variants: posing only; posing and drawing into a context that records nothing (the
// skeleton's own cost); posing and drawing with the SDL software renderer at 1920×1080, next
// to an empty frame of that renderer.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/SdlRenderContext.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kSkeletons = 50;
// TwentyBones starts its arms at the fixed indices 10 and 15, so a larger count only lengthens the
// second arm.
constexpr int kBones = 20;

// Appending (rather than "b" + to_string) also keeps GCC 12's -Wrestrict false alarm away.
std::string Name(const char* prefix, int i) {
    std::string s = prefix;
    s += std::to_string(i);
    return s;
}

// A little tree: a spine of 10 bones and two arms of 5 hanging from bones 3 and 6.
std::shared_ptr<const SkeletonData> TwentyBones() {
    const char* sprites[] = {"sample/chef_arm_upper", "sample/chef_forearm", "sample/chef_leg", "sample/chef_spoon"};
    json doc;
    doc["bones"] = json::array();
    doc["slots"] = json::array();
    // Keyed by slot name, then by attachment name. Bone, slot and skin entry share one name, so
    // "b7" in each refers to the same limb.
    json skin = json::object();
    json bones = json::object();
    for (int i = 0; i < kBones; ++i) {
        std::string name = Name("b", i);
        // The root gets -1 and the rest of the spine the bone before it. Bone 10 hangs from 3 and
        // bone 15 from 6, while 11 to 14 and 16 to 19 continue their arm, such as 12 from 11. A
        // parent is thus always listed before its children.
        int parent = i < 10 ? i - 1 : (i == 10 ? 3 : i == 15 ? 6 : i - 1);
        json bone = {{"name", name}, {"y", i == 0 ? 0 : 40}, {"rotation", i >= 10 ? 30 : 0}};
        // The root has no "parent" key at all, rather than one holding -1.
        if (parent >= 0) bone["parent"] = Name("b", parent);
        doc["bones"].push_back(bone);
        doc["slots"].push_back({{"name", name}, {"bone", name}, {"attachment", "a"}});
        skin[name]["a"] = {{"sprite", sprites[i % 4]}, {"y", 20}, {"width", 40}, {"height", 60}};
        json timelines;
        // nlohmann turns a braced list into an object only when each element is a pair starting
        // with a string. So each key here becomes an object and the list around them an array. The
        // first and last values match, so the loop closes without a jump.
        timelines["rotate"] = {{{"time", 0}, {"value", -10}, {"curve", "easeInOut"}},
                               {{"time", 0.5}, {"value", 10}, {"curve", "easeInOut"}},
                               {{"time", 1.0}, {"value", -10}}};
        // Bones 0, 4, 8, 12 and 16 also move.
        if (i % 4 == 0)
            timelines["translate"] = {{{"time", 0}, {"x", 0}, {"y", 0}}, {{"time", 0.5}, {"x", 4}, {"y", 8}}, {{"time", 1.0}, {"x", 0}, {"y", 0}}};
        // Bones 0, 5, 10 and 15 also change scale, so bone 0 alone carries all three timelines.
        if (i % 5 == 0)
            timelines["scale"] = {{{"time", 0}, {"x", 1}, {"y", 1}}, {{"time", 0.5}, {"x", 1.1}, {"y", 0.9}}, {{"time", 1.0}, {"x", 1}, {"y", 1}}};
        bones[name] = timelines;
    }
    doc["skins"]["default"] = skin;
    doc["animations"]["wiggle"] = {
        {"bones", bones},
        {"slots", {{"b0", {{"color", {{{"time", 0}, {"color", "#ffffff"}}, {{"time", 1.0}, {"color", "#ffd0a0"}}}}}}}},
        {"events", {{{"time", 0.25}, {"name", "quarter"}}, {{"time", 0.75}, {"name", "late"}}}}};
    return SkeletonData::Parse(doc, "bench/twenty_bones.json");
}

// Only DrawSprite is counted; the other draw calls are accepted and dropped.
class CountingContext : public RenderContext {
public:
    long long quads = 0;
    float ScaleFactor() const override { return 0.75f; }
    // The comparison adds 1 for any ordinary position, and makes the count depend on a corner the
    // skeleton had to compute.
    void DrawSprite(std::string_view, const Vec2 corners[4], Color) override { quads += corners[2].x > -1e9f; }
    void DrawSpriteRegion(std::string_view, const Vec2[4], Vec2, Vec2, Color) override {}
    void DrawTriangles(std::string_view, const std::vector<Vertex>&, const std::vector<int>&) override {}
    void DrawRect(const Vec2[4], Color) override {}
    void DrawText(std::string_view, const Vec2[4], const TextStyle&) override {}
};

// The event callbacks hold this object's address, so a Crowd must stay where it was constructed.
// All its skeletons share one immutable SkeletonData.
struct Crowd {
    Canvas canvas;
    long long events = 0;
    Crowd() {
        canvas.SetScreenSize(1920, 1080);
        auto data = TwentyBones();
        for (int i = 0; i < kSkeletons; ++i) {
            NodePtr n = Node::Create(Name("s", i));
            n->anchorMin = n->anchorMax = {0, 0};
            // Ten columns by five rows: skeleton 23 is in column 3, row 2, at x = 150 + 690 = 840
            // and y = 150 + 520 = 670.
            n->anchoredPosition = {150.0f + 230.0f * float(i % 10), 150.0f + 260.0f * float(i / 10)};
            n->sizeDelta = {200, 400};
            n->localScale = {0.5f, 0.5f, 1};
            auto* g = n->AddComponent<SkeletonGraphic>();
            // The clip name and the data are set before PlayAnimation refers to the clip by index
            // 0.
            g->animationNames = {"wiggle"};
            g->SetSkeletonData(data);
            g->PlayAnimation(0, true);
            g->OnEvent([this](const std::string&) { ++events; });
            // Spread the phases so that not all skeletons share a pose.
            g->Animation().Update(float(i) * 0.037f);
            canvas.Root().AddChild(n);
        }
    }
    // A fixed step instead of the clock, so the poses follow the number of frames and not the
    // speed of the machine.
    void Update() { canvas.Root().UpdateTree(1.0f / 60); }
};

void BM_SkeletonsUpdate(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) crowd.Update();
    // kAvgIterations divides the total by the iteration count, so it is read once the loop is
    // over.
    state.counters["events_per_frame"] = benchmark::Counter(double(crowd.events), benchmark::Counter::kAvgIterations);
}

// The difference from BM_SkeletonsUpdate is the cost of walking the tree and issuing the draw
// calls, without any pixels.
void BM_SkeletonsUpdateAndDraw_NullContext(benchmark::State& state) {
    Crowd crowd;
    CountingContext context;
    for (auto _ : state) {
        crowd.Update();
        DrawTree(crowd.canvas.Root(), context);
    }
    // 50 skeletons of 20 slots make 1000 if each slot arrives as one DrawSprite call. Sprites sent
    // through another draw method would not show here.
    state.counters["quads_per_frame"] = benchmark::Counter(double(context.quads), benchmark::Counter::kAvgIterations);
}

void BM_SkeletonsUpdateAndDraw_SoftwareRenderer(benchmark::State& state) {
    OffscreenTarget target(1920, 1080);
    if (!target.Ok()) {
        state.SkipWithError(target.Error().c_str());
        return;
    }
    // Declared before the context, which is built on its canvas, so the canvas outlives it.
    Crowd crowd;
    SdlRenderContext context(target.Renderer(), crowd.canvas);
    auto frame = [&] {
        crowd.Update();
        context.BeginFrame({0.98f, 0.93f, 0.84f, 1});
        DrawTree(crowd.canvas.Root(), context);
        context.EndFrame();
        target.Flush();
    };
    // These frames also advance the animations by 3/60 s, so timing starts from slightly later
    // poses.
    for (int i = 0; i < 3; ++i) frame();  // sprites rasterize once, before timing
    for (auto _ : state) frame();
}

// The same frame without the skeletons: clearing and reading back 1920×1080 costs this much.
void BM_EmptyFrame_SoftwareRenderer(benchmark::State& state) {
    OffscreenTarget target(1920, 1080);
    if (!target.Ok()) {
        state.SkipWithError(target.Error().c_str());
        return;
    }
    // The empty canvas still goes through the same calls as the full frame, so subtracting this
    // time leaves the skeletons' share. With no sprites there is nothing to rasterize and no
    // warm-up is needed.
    Canvas canvas;
    canvas.SetScreenSize(1920, 1080);
    SdlRenderContext context(target.Renderer(), canvas);
    for (auto _ : state) {
        context.BeginFrame({0.98f, 0.93f, 0.84f, 1});
        DrawTree(canvas.Root(), context);
        context.EndFrame();
        target.Flush();
    }
}

}  // namespace

// Keep the minimum time and repetitions equal across these four, so that their aggregates can be
// compared.
BENCHMARK(BM_EmptyFrame_SoftwareRenderer)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SkeletonsUpdate)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SkeletonsUpdateAndDraw_NullContext)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SkeletonsUpdateAndDraw_SoftwareRenderer)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
