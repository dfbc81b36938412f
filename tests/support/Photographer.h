#pragma once
// Pictures of a canvas for a person to look at: the tree drawn off screen at the canvas's screen
// size and saved as PNG under `dir`.
#include <string>

#include <gtest/gtest.h>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/SdlRenderContext.h"
#include "engine/ui/Canvas.h"

namespace testsupport {

class Photographer {
public:
    Photographer(engine::Canvas& canvas, std::string dir, int width = 1920, int height = 1080)
        : canvas_(canvas), dir_(std::move(dir)), target_(width, height) {}
    void Shot(const std::string& name) {
        engine::SdlRenderContext context(target_.Renderer(), canvas_);
        context.BeginFrame(engine::Color{0, 0, 0, 1});
        engine::DrawTree(canvas_.Root(), context);
        context.EndFrame();
        std::string error;
        EXPECT_TRUE(context.SaveScreenshot(dir_ + "/" + name + ".png", error)) << error;
    }

private:
    engine::Canvas& canvas_;
    std::string dir_;
    engine::OffscreenTarget target_;
};

}  // namespace testsupport
