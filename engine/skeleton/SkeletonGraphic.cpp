/*
 * Draws a posed skeleton as tinted quads on a UI node, hit-tests it and builds it from template
 * JSON. Loading, cloning and template creation all end in SetSkeletonData, which resets the pose
 * from the initial settings, so those fields must be filled in first. Update advances the
 * animation; Draw and HitTest read the resulting slots and bones.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Twice the signed area of the triangle a, b, p: its sign tells the side of the line a-b that p is
// on, and zero means on the line. For a (0,0), b (2,0), p (1,1) it gives 2.
float Cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Convex quad in either winding (mirrored bones flip it).
bool InsideQuad(const Vec2 q[4], Vec2 p) {
    // A point inside is on the same side of all four edges, so mixed signs mean outside. Zero sets
    // neither flag, so a point on an edge counts as inside.
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        float c = Cross(q[i], q[(i + 1) % 4], p);
        anyPositive |= c > 0;
        anyNegative |= c < 0;
    }
    return !(anyPositive && anyNegative);
}

}  // namespace

void SkeletonGraphic::LoadSkeleton(const std::string& file) {
    auto data = SkeletonData::Load(file);
    // Stored only after Load returns, so a throw leaves the previous file name and data in place.
    skeletonFile = file;
    SetSkeletonData(std::move(data));
}

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    animation_.SetData(data_);
    // Null data ends here, after the animation has been handed it too; the initial settings are
    // kept for the next data.
    if (!data_) return;
    if (!initialSkinName.empty()) animation_.SetSkin(initialSkinName);
    animation_.SetToSetupPose();
    animation_.timeScale = initialTimeScale;
    if (initialAnimation >= 0) PlayAnimation(initialAnimation, initialLoop);
}

TrackEntryPtr SkeletonGraphic::PlayAnimation(int index, bool loop) {
    if (index < 0 || size_t(index) >= animationNames.size()) {
        // The data's own name comes first because SetSkeletonData leaves skeletonFile untouched,
        // so the two can differ.
        std::string where = data_ ? data_->file : skeletonFile;
        Log::Error("SkeletonGraphic", where + ": no animation at index " + std::to_string(index) + " (the list has " +
                                          std::to_string(animationNames.size()) + ")");
        return nullptr;
    }
    return animation_.SetAnimation(animationNames[size_t(index)], loop);
}

void SkeletonGraphic::SetSlotsToSetupPose() {
    if (Skeleton* s = animation_.GetSkeleton()) s->SetSlotsToSetupPose();
}

Affine SkeletonGraphic::SkeletonToWorld() const {
    Affine m = GetNode().LocalToWorld();
    // The scale stands on the right, so it acts before the node's transform: with scale 2,
    // skeleton point (3,1) lands at (6,2) in node space.
    return scale == 1 ? m : m * Affine::TRS({}, 0, {scale, scale});
}

void SkeletonGraphic::Update(float deltaTime) { animation_.Update(deltaTime); }

void SkeletonGraphic::Draw(RenderContext& context) const {
    const Skeleton* skeleton = animation_.GetSkeleton();
    if (!skeleton) return;
    Color base = color;
    base.a *= context.groupAlpha;
    if (base.a <= 0) return;
    const Affine toWorld = SkeletonToWorld();
    const auto& bones = skeleton->Bones();
    for (const Slot& slot : skeleton->Slots()) {
        const AttachmentData* a = slot.attachment;
        if (!a) continue;
        Color tint = base * slot.color;
        if (tint.a <= 0) continue;
        // Applied right to left: bone space to skeleton space, then to world.
        const Affine m = toWorld * bones[size_t(slot.data->bone)].world;
        Vec2 corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = m.Apply(a->corners[i]);
        context.DrawSprite(a->sprite, corners, tint);
    }
}

bool SkeletonGraphic::HitTest(Vec2 worldPoint) const {
    if (!hitTestAttachments) return Graphic::HitTest(worldPoint);
    const Skeleton* skeleton = animation_.GetSkeleton();
    if (!skeleton) return false;
    const Affine toWorld = SkeletonToWorld();
    const auto& bones = skeleton->Bones();
    for (const Slot& slot : skeleton->Slots()) {
        const AttachmentData* a = slot.attachment;
        // Only the slot's own alpha is tested; the graphic's color and the group alpha play no
        // part here.
        if (!a || slot.color.a <= 0) continue;
        const Affine m = toWorld * bones[size_t(slot.data->bone)].world;
        Vec2 corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = m.Apply(a->corners[i]);
        if (InsideQuad(corners, worldPoint)) return true;
    }
    return false;
}

std::unique_ptr<Component> SkeletonGraphic::Clone() const {
    auto c = std::make_unique<SkeletonGraphic>();
    c->color = color;
    c->raycastTarget = raycastTarget;
    c->skeletonFile = skeletonFile;
    c->initialSkinName = initialSkinName;
    c->animationNames = animationNames;
    c->initialAnimation = initialAnimation;
    c->initialLoop = initialLoop;
    c->initialTimeScale = initialTimeScale;
    c->scale = scale;
    c->hitTestAttachments = hitTestAttachments;
    // Comes last because it reads the initial fields copied above. The copy shares the data but
    // starts afresh: the current pose, playback position and listeners are not carried over.
    c->SetSkeletonData(data_);
    return c;
}

std::unique_ptr<Component> SkeletonGraphic::FromJson(const nlohmann::json& j) {
    auto c = std::make_unique<SkeletonGraphic>();
    c->initialSkinName = j.value("skin", std::string());
    if (j.contains("animations")) c->animationNames = j.at("animations").get<std::vector<std::string>>();
    c->initialAnimation = j.value("animation", -1);
    c->initialLoop = j.value("loop", true);
    c->initialTimeScale = j.value("timeScale", 1.0f);
    c->scale = j.value("scale", 1.0f);
    c->raycastTarget = j.value("raycastTarget", true);
    c->hitTestAttachments = j.value("hitTestAttachments", false);
    if (j.contains("color")) {
        std::string hex = j.at("color").get<std::string>();
        if (!Color::FromHex(hex.c_str(), c->color))
            throw std::runtime_error("field \"color\" must be \"#rrggbb\" or \"#rrggbbaa\", got \"" + hex + "\"");
    }
    // The cast keeps the comparison signed, so -1 passes as "none" instead of turning into a huge
    // unsigned number. With two names, 0 and 1 pass and 2 throws.
    if (c->initialAnimation >= int(c->animationNames.size()))
        throw std::runtime_error("field \"animation\" is " + std::to_string(c->initialAnimation) +
                                 " but \"animations\" lists " + std::to_string(c->animationNames.size()));
    std::string file = j.value("skeleton", std::string());
    if (file.empty()) throw std::runtime_error("field \"skeleton\" (the skeleton file) is missing");
    // Loading already applies the skin and starts the initial animation, so every setting has to
    // be read before this.
    c->LoadSkeleton(file);
    // Every listed name must exist, so that a typo fails when the template loads, not later.
    for (const std::string& name : c->animationNames)
        if (!c->data_->FindAnimation(name))
            throw std::runtime_error(c->data_->file + " has no animation \"" + name + "\"");
    // "default" is exempt, so a file without a skin of that name still loads.
    if (!c->initialSkinName.empty() && c->initialSkinName != "default" && !c->data_->FindSkin(c->initialSkinName))
        throw std::runtime_error(c->data_->file + " has no skin \"" + c->initialSkinName + "\"");
    return c;
}

}  // namespace engine
