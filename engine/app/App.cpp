#include "engine/app/App.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/app/FingerIds.h"
#include "engine/app/FrameStats.h"
#include "engine/app/ScriptSession.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/UsableCpus.h"
#include "engine/input/Input.h"
#include "engine/render/SdlRenderContext.h"
#include "engine/render/SpriteCache.h"
#include "engine/resources/AssetError.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Taken during static initialisation, as close to process start as we get from inside.
const auto g_processStart = std::chrono::steady_clock::now();

constexpr int kHeadlessWidth = 1920, kHeadlessHeight = 1080;
constexpr float kHeadlessFrame = 1.0f / 60.0f;
// Longest frame the simulation accepts; a stall (debugger, suspended app) must not
// fast-forward physics by seconds.
constexpr float kMaxFrame = 0.1f;
constexpr int kMaxFixedStepsPerFrame = 5;
const Color kClearColor{0.98f, 0.93f, 0.84f, 1};  // warm cream behind everything

}  // namespace

struct App::Impl {
    AppOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<SdlRenderContext> context;
    FingerIds fingers;
    bool mouseHeld = false;
    bool quit = false;
    bool sdlStarted = false;
    bool firstFramePresented = false;
    float fixedAccumulator = 0;
    Uint64 lastCounter = 0;
    float frameDuration = kHeadlessFrame;
    bool measureFrames = false;  // LD_FRAME_STATS=1
    FrameStats frameStats;

    ~Impl() {
        if (!frameStats.Empty()) Log::Info("App", frameStats.Summary());
        context.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (canvas) Canvas::SetMain(nullptr);
        if (sdlStarted) {
            if (TTF_WasInit()) TTF_Quit();
            IMG_Quit();
            SDL_Quit();
        }
    }

    int Open();
    void Frame();
#if defined(__EMSCRIPTEN__)
    // A frame the browser asked for; an error ends the loop as it ends the desktop run.
    static void BrowserFrame(void* impl) {
        auto* m = static_cast<Impl*>(impl);
        try {
            m->Frame();
            if (!m->quit) return;
        } catch (const std::exception& e) {
            Log::Error("App", std::string("Stopped on an error: ") + e.what());
        }
        emscripten_cancel_main_loop();
    }
#endif
    void PollEvents();
    void Render();
    // Render, then again while sprites it asked for become ready: a screenshot shows every
    // picture at its size; the first frame shows every picture, large ones perhaps at a
    // quarter size for a few frames.
    void RenderComplete();
    void RenderFirst();
    Vec2 MouseToScreen(int x, int y) const;
    void UpdateScreenSize();
};

int App::Impl::Open() {
    if (const char* stats = std::getenv("LD_FRAME_STATS")) measureFrames = std::string(stats) == "1";
    if (options.headless) {
        // Environment rather than hints: the audio module opens its device on its own.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The software renderer draws straight into the offscreen driver's framebuffer. Without
        // this SDL first tries an OpenGL-backed framebuffer, loads Mesa's EGL and unloads it
        // again, which leaves that library's start-up allocations behind as leaks.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Mouse and touch are fed separately; SDL's synthetic copies would double every press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        if (options.headless)
            Log::Error("App", std::string("Cannot start SDL: ") + SDL_GetError());
        else
            Log::Error("App", std::string("No display available (") + SDL_GetError() +
                                  "); run with --headless to play without a window");
        return ExitStatus::Failure;
    }
    sdlStarted = true;
    if (!options.headless) {
        // SDL falls back to its offscreen driver when nothing else works; without an explicit
        // request that means there is no display to show a window on.
        std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
            Log::Error("App", "No display available (only SDL's " + driver +
                                  " video driver works here); run with --headless to play without a window");
            return ExitStatus::Failure;
        }
    }
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) Log::Error("App", std::string("Text disabled: ") + TTF_GetError());

    int w = options.width, h = options.height;
    Uint32 flags = 0;
    if (options.headless) {
        if (w <= 0) w = kHeadlessWidth, h = kHeadlessHeight;
        flags = SDL_WINDOW_HIDDEN;
    } else {
        flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (w <= 0) {
            // A 16:9 window that fits on the display.
            SDL_Rect usable{0, 0, 1920, 1080};
            SDL_GetDisplayUsableBounds(0, &usable);
            w = std::min(1600, usable.w * 9 / 10);
            h = std::min(w * 9 / 16, usable.h * 9 / 10);
            w = std::min(w, h * 16 / 9);
        }
    }
    window = SDL_CreateWindow("Little Dishes", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) {
        Log::Error("App", options.headless ? std::string("Cannot create the screen: ") + SDL_GetError()
                                           : std::string("No display available (") + SDL_GetError() +
                                                 "); run with --headless to play without a window");
        return ExitStatus::Failure;
    }
    if (options.headless) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    } else {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) {
            Log::Warning("App", std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!renderer) {
        Log::Error("App", std::string("Cannot create a renderer: ") + SDL_GetError());
        return ExitStatus::Failure;
    }

    int refresh = 60;
    if (!options.headless) {
        SDL_DisplayMode mode;
        int display = SDL_GetWindowDisplayIndex(window);
        if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
            refresh = mode.refresh_rate;
    }
    Time::screenRefreshRate = refresh;
    Time::targetFrameRate = refresh;
    frameDuration = options.headless ? kHeadlessFrame : 1.0f / float(refresh);

    canvas = std::make_unique<Canvas>();
    Canvas::SetMain(canvas.get());
    UpdateScreenSize();
    context = std::make_unique<SdlRenderContext>(renderer, *canvas);
    // A screen drawn for the first time must not freeze on its art: SVGs are rasterized on
    // background threads and drawn once ready. LD_SYNC_RASTER=1 rasterizes in the frame instead.
    if (const char* sync = std::getenv("LD_SYNC_RASTER"); !(sync && std::string(sync) == "1"))
        context->Sprites().RasterizeInBackground(std::clamp(UsableCpus() - 1, 1, 3));
    Time::Reset();
    lastCounter = SDL_GetPerformanceCounter();
    return ExitStatus::Ok;
}

void App::Impl::UpdateScreenSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) SDL_GetWindowSize(window, &w, &h);
    canvas->SetScreenSize(w, h);
}

Vec2 App::Impl::MouseToScreen(int x, int y) const {
    // Window coordinates → output pixels (they differ on high-density displays), y up.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    float sx = float(canvas->ScreenWidth()) / float(std::max(ww, 1));
    float sy = float(canvas->ScreenHeight()) / float(std::max(wh, 1));
    return {float(x) * sx, float(canvas->ScreenHeight()) - float(y) * sy};
}

void App::Impl::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseHeld) break;
                mouseHeld = true;
                Input::FeedDown(0, MouseToScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld) break;
                Input::FeedMove(0, MouseToScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld) break;
                mouseHeld = false;
                Input::FeedUp(0, MouseToScreen(e.button.x, e.button.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
                // Finger positions are normalised to the window.
                Vec2 p{e.tfinger.x * float(canvas->ScreenWidth()), (1.0f - e.tfinger.y) * float(canvas->ScreenHeight())};
                if (e.type == SDL_FINGERDOWN) {
                    Input::FeedDown(fingers.Down(e.tfinger.fingerId, mouseHeld), p);
                } else if (e.type == SDL_FINGERMOTION) {
                    if (int id = fingers.Find(e.tfinger.fingerId); id >= 0) Input::FeedMove(id, p);
                } else {
                    if (int id = fingers.Up(e.tfinger.fingerId); id >= 0) Input::FeedUp(id, p);
                }
                break;
            }
            default:
                break;
        }
    }
}

void App::Impl::RenderComplete() {
    Render();
    for (int i = 0; i < 4 && context->Sprites().WaitForPending(); ++i) Render();
}

void App::Impl::RenderFirst() {
    Render();
    for (int i = 0; i < 4 && context->Sprites().WaitForBlanks(); ++i) Render();
}

void App::Impl::Render() {
    context->groupAlpha = 1;
    context->BeginFrame(kClearColor);
    DrawTree(canvas->Root(), *context);
}

void App::Impl::Frame() {
    const auto frameStart = std::chrono::steady_clock::now();
    const bool firstFrame = !firstFramePresented;
    float dt = kHeadlessFrame;
    Uint64 now = SDL_GetPerformanceCounter();
    if (!options.headless) {
        dt = float(double(now - lastCounter) / double(SDL_GetPerformanceFrequency()));
        dt = std::clamp(dt, 0.0f, kMaxFrame);
    }
    lastCounter = now;
    Time::deltaTime = dt;
    Time::time += dt;

    PollEvents();
    SceneManager::ProcessPendingLoad(*canvas);
    const auto loaded = std::chrono::steady_clock::now();
    Input::ProcessFrame(*canvas);
    fixedAccumulator += dt;
    int steps = 0;
    while (fixedAccumulator >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        FrameHooks::Run(FramePhase::FixedStep, Time::fixedDeltaTime);
        fixedAccumulator -= Time::fixedDeltaTime;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator = 0;
    FrameHooks::Run(FramePhase::Update, dt);
    canvas->Root().UpdateTree(dt);
    FrameHooks::Run(FramePhase::LateUpdate, dt);
    DestroyQueue::Flush(dt);
    const auto updated = std::chrono::steady_clock::now();

    // Headless runs draw the first frame and the frames a script photographs (SaveScreenshot
    // draws its own): nobody sees the others, and software drawing would dominate a playthrough.
    if (!options.headless || !firstFramePresented || measureFrames) {
        if (firstFramePresented)
            Render();
        else
            RenderFirst();
        context->EndFrame();
        SDL_RenderPresent(renderer);
    }
    ++Time::frameCount;
    if (!firstFramePresented) {
        firstFramePresented = true;
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - g_processStart);
        Log::Info("App", "First frame presented after " + std::to_string(ms.count()) + " ms");
    }
    if (measureFrames && !firstFrame) {
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count();
        frameStats.Add(ms);
        // Where in the run a slow frame fell, among the other log lines.
        if (ms > 50) {
            auto part = [](auto from, auto to) { return std::to_string(int(std::chrono::duration<double, std::milli>(to - from).count())); };
            Log::Info("App", "Long frame " + std::to_string(Time::frameCount) + ": " + std::to_string(int(ms)) + " ms (scene load " +
                                 part(frameStart, loaded) + ", input and updates " + part(loaded, updated) + ", drawing " +
                                 part(updated, std::chrono::steady_clock::now()) + ")");
        }
    }
}

App::App(AppOptions options) : impl_(std::make_unique<Impl>()) { impl_->options = std::move(options); }

App::~App() = default;

const AppOptions& App::Options() const { return impl_->options; }

int App::Run(const std::function<void(App&)>& onStart) { return Run(onStart, {}); }

int App::Run(const std::function<void(App&)>& onStart, const std::function<int(App&)>& drive) {
    Impl& m = *impl_;
    try {
        if (!m.options.logFile.empty() && !Log::OpenFile(m.options.logFile)) {
            Log::Error("App", "Cannot open the log file " + m.options.logFile);
            return ExitStatus::Failure;
        }
        if (int status = m.Open(); status != ExitStatus::Ok) return status;
        if (onStart) onStart(*this);
        m.Frame();
        if (drive) return drive(*this);
        if (m.options.HasScript()) return RunScript(*this, m.options.script);
#if defined(__EMSCRIPTEN__)
        // The browser owns the loop: one frame per animation frame. This call does not return.
        emscripten_set_main_loop_arg(&Impl::BrowserFrame, &m, 0, 1);
#endif
        while (!m.quit) m.Frame();
        return ExitStatus::Ok;
    } catch (const AssetError& e) {
        Log::Error("Resources", e.File() + ": " + e.what());
        return ExitStatus::AssetError;
    } catch (const std::exception& e) {
        Log::Error("App", std::string("Stopped on an error: ") + e.what());
        return ExitStatus::Failure;
    }
}

void App::AdvanceFrames(int n) {
    for (int i = 0; i < n && !impl_->quit; ++i) impl_->Frame();
}

float App::FrameDuration() const { return impl_->frameDuration; }

Canvas& App::GetCanvas() { return *impl_->canvas; }

bool App::SaveScreenshot(const std::string& path, std::string& error) {
    if (!impl_->context) {
        error = "no screen";
        return false;
    }
    // Draw the current state again so the picture is exactly this frame, whatever the
    // backend did with the buffer at present.
    impl_->RenderComplete();
    return impl_->context->SaveScreenshot(path, error);
}

void App::RequestQuit() { impl_->quit = true; }

bool App::QuitRequested() const { return impl_->quit; }

}  // namespace engine
