#pragma once
// The caches' shared clean-up: count frames, and every `sweepEvery` frames release the
// entries that no frame has used for more than `unusedFor` frames.

namespace engine {

template <class Map, class Release>
void EvictUnusedEntries(Map& entries, unsigned long long& frame, unsigned long long sweepEvery,
                        unsigned long long unusedFor, Release release) {
    ++frame;
    if (frame % sweepEvery != 0) return;
    for (auto it = entries.begin(); it != entries.end();) {
        if (frame - it->second.lastUsed > unusedFor) {
            release(it->second);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
