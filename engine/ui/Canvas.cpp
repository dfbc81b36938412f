/*
 * Keeps the root node's size in step with the screen and hands out the current canvas, or a
 * fallback built on first use.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {
namespace {
Canvas* g_main = nullptr;
}

Canvas::Canvas() : root_(Node::Create("Canvas")) {
    root_->anchorMin = {0, 0};
    root_->anchorMax = {0, 0};
    root_->pivot = {0, 0};
    SetScreenSize(1920, 1080);
}

void Canvas::SetScreenSize(int width, int height) {
    screenW_ = std::max(width, 1);
    screenH_ = std::max(height, 1);
    // The smaller ratio wins: 1920×1440 gives 0.75 and 1, so 0.75.
    scale_ = std::min(screenW_ / kReferenceSize.x, screenH_ / kReferenceSize.y);
    root_->anchoredPosition = {0, 0};
    root_->sizeDelta = Size();
}

Canvas& Canvas::Main() {
    static Canvas fallback;
    return g_main ? *g_main : fallback;
}

void Canvas::SetMain(Canvas* canvas) { g_main = canvas; }

}  // namespace engine
