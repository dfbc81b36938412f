#pragma once
// Maps the platform's finger ids (large, arbitrary) to the small ids the game sees: the
// lowest free id, so the first finger on the glass is 0 as a mouse would be. Id 0 is kept
// for the mouse while its button is held.
#include <map>

namespace engine {

class FingerIds {
public:
    // Id for a finger that just touched; an already known finger keeps its id.
    int Down(long long platformId, bool mouseHeld) {
        if (auto it = ids_.find(platformId); it != ids_.end()) return it->second;
        int id = mouseHeld ? 1 : 0;
        for (bool taken = true; taken;) {
            taken = false;
            for (auto& [k, v] : ids_)
                if (v == id) {
                    taken = true;
                    ++id;
                    break;
                }
        }
        ids_[platformId] = id;
        return id;
    }
    // -1 for a finger that never went down (its down was lost or filtered).
    int Find(long long platformId) const {
        auto it = ids_.find(platformId);
        return it == ids_.end() ? -1 : it->second;
    }
    // Returns the id the finger had, -1 if unknown, and frees it.
    int Up(long long platformId) {
        int id = Find(platformId);
        ids_.erase(platformId);
        return id;
    }
    void Clear() { ids_.clear(); }

private:
    std::map<long long, int> ids_;
};

}  // namespace engine
