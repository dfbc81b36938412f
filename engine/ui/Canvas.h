#pragma once
// The UI canvas: a 2560×1440 design area scaled to fit the screen. Its root node spans the
// whole screen in canvas units, lower-left corner at the world origin.
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace engine {

class Canvas {
public:
    static constexpr Vec2 kReferenceSize{2560, 1440};

    Canvas();
    // Screen size in pixels; recomputes the scale factor and the root's size.
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return screenW_; }
    int ScreenHeight() const { return screenH_; }
    // min(screen width / 2560, screen height / 1440)
    float ScaleFactor() const { return scale_; }
    // Canvas units spanned by the screen (at least the design area in one dimension).
    Vec2 Size() const { return {screenW_ / scale_, screenH_ / scale_}; }

    // Screen pixels (lower-left origin, y up) ↔ world (canvas) units.
    Vec2 ScreenToWorld(Vec2 screen) const { return screen / scale_; }
    Vec2 WorldToScreen(Vec2 world) const { return world * scale_; }
    // Screen point into a node's local space (pivot at the origin).
    Vec2 ScreenToLocal(const Node& node, Vec2 screen) const { return node.WorldToLocalPoint(ScreenToWorld(screen)); }

    Node& Root() const { return *root_; }
    const NodePtr& RootPtr() const { return root_; }

    // The canvas of the running app (set by the app; tests may set their own).
    static Canvas& Main();
    static void SetMain(Canvas* canvas);

private:
    NodePtr root_;
    int screenW_ = 1920, screenH_ = 1080;
    float scale_ = 0.75f;
};

}  // namespace engine
