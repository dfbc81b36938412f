// Keyframe clips and the animator entry that names them: built, or refused with a message.
#include <stdexcept>

#include "FuzzSupport.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"

// Gives one document to both readers. Only std::runtime_error counts as a refusal; another
// exception type escapes and ends the run as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    auto doc = fuzz::Json(data, size);
    if (!doc) return 0;
    try {
        engine::AnimationClip clip = engine::AnimationClip::FromJson(*doc);
        float value[4];
        for (auto& track : clip.tracks) {
            track.Sample(0, value);
            track.Sample(clip.duration * 0.5f, value);
            track.Sample(clip.duration + 1, value);
        }
    } catch (const std::runtime_error&) {
    }
    // A separate try, so a document refused as a clip still reaches the animator reader.
    try {
        engine::Animator::FromJson(*doc);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
