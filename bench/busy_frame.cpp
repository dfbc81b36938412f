// One frame of a busy 1920×1080 screen in the software renderer: 240 sprites of mixed sizes,
// turned (some edge-on) and tinted, plus lines of text. Also reports SVG rasterizations per
// steady frame (must be 0) and the peak resident memory of the run.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/SdlRenderContext.h"
#include "engine/render/SpriteCache.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Walks the sprite folder recursively and returns names relative to it without the extension, so
// sprites/fx/sugar.svg becomes "fx/sugar". The error code makes a missing folder give an empty
// list rather than an exception; BM_BusyFrame turns that into a skipped run.
std::vector<std::string> ShippedSprites() {
    std::vector<std::string> names;
    std::filesystem::path root = Resources::Path("sprites");
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec); it != std::filesystem::recursive_directory_iterator();
         ++it) {
        if (it->path().extension() != ".svg") continue;
        std::string rel = std::filesystem::relative(it->path(), root).replace_extension().string();
        names.push_back(rel);
    }
    // Directory iteration has no defined order. Sorting ties each index to the same sprite on
    // every run, since BusyScreen picks sprites by index.
    std::sort(names.begin(), names.end());
    return names;
}

void BusyScreen(Canvas& canvas, const std::vector<std::string>& sprites) {
    // The fixed seed gives the same layout on each call. Adding, removing or reordering a draw
    // from rng shifts every later value and so changes the scene being measured.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(0, 2560), y(0, 1440), size(60, 600), angle(-180, 180), unit(0, 1);
    for (int i = 0; i < 240; ++i) {
        NodePtr n = Node::Create("s" + std::to_string(i));
        n->anchorMin = n->anchorMax = {0, 0};
        n->anchoredPosition = {x(rng), y(rng)};
        float s = size(rng);
        // Height is 0.6 to 1.4 times the width: a width of 100 gives 60 to 140.
        n->sizeDelta = {s, s * (0.6f + unit(rng) * 0.8f)};
        // Every fifth sprite (48 of the 240) is also turned 50 degrees about y.
        n->localEulerAngles = {0, i % 5 == 0 ? 50.0f : 0.0f, angle(rng)};
        auto* img = n->AddComponent<Image>();
        // Wraps round when there are fewer than 240 names. The list must not be empty, or this
        // divides by zero.
        img->sprite = sprites[size_t(i) % sprites.size()];
        img->color = {0.6f + 0.4f * unit(rng), 0.6f + 0.4f * unit(rng), 0.6f + 0.4f * unit(rng), 0.7f + 0.3f * unit(rng)};
        canvas.Root().AddChild(n);
    }
    for (int i = 0; i < 6; ++i) {
        NodePtr n = Node::Create("t" + std::to_string(i));
        n->anchorMin = n->anchorMax = {0, 0};
        n->anchoredPosition = {1280, 200.0f + 200.0f * float(i)};
        n->sizeDelta = {2000, 180};
        n->localEulerAngles = {0, 0, i % 2 ? 8.0f : -4.0f};
        auto* t = n->AddComponent<Text>();
        t->text = "Little Dishes: pizza, cake, burger " + std::to_string(i);
        t->style.size = 90;
        t->style.outlineColor = {0.3f, 0.1f, 0, 1};
        t->style.outlineWidth = 6;
        canvas.Root().AddChild(n);
    }
}

void BM_BusyFrame(benchmark::State& state) {
    std::vector<std::string> sprites = ShippedSprites();
    if (sprites.empty()) {
        state.SkipWithError("no SVG sprites in the asset dir");
        return;
    }
    OffscreenTarget target(1920, 1080);
    if (!target.Ok()) {
        state.SkipWithError(target.Error().c_str());
        return;
    }
    // The context is built on this canvas and on the target's renderer, so both are declared
    // before it and outlive it.
    Canvas canvas;
    canvas.SetScreenSize(1920, 1080);
    SdlRenderContext context(target.Renderer(), canvas);
    BusyScreen(canvas, sprites);
    auto frame = [&] {
        context.BeginFrame({0.98f, 0.93f, 0.84f, 1});
        DrawTree(canvas.Root(), context);
        context.EndFrame();
        target.Flush();
    };
    for (int i = 0; i < 3; ++i) frame();  // the screen comes up: rasterize once
    // Read after the warm-up frames, so the difference taken later covers only the timed loop.
    auto rasterBefore = SpriteCache::Rasterizations();
    long long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["sprites"] = double(canvas.Root().ChildCount());
    // The 240 sprites step through the list in order: 50 files are all used, 300 files only up to
    // the 240th.
    state.counters["distinct_svgs"] = double(std::min<size_t>(sprites.size(), 240));
    state.counters["rasterizations_per_frame"] =
        frames ? double(SpriteCache::Rasterizations() - rasterBefore) / double(frames) : 0.0;
    // Linux gives ru_maxrss in KiB, hence the division. It is the high-water mark of the whole
    // process, so it includes set-up and never falls between repetitions.
    state.counters["peak_rss_MiB"] = double(usage.ru_maxrss) / 1024.0;
}

}  // namespace

BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
