#pragma once
// Where a carried element may be dropped: trigger zones matched by their object name. Zones may
// overlap (a bowl and the zone above it): leaving one while still over another is no leaving.
//
//   DropZone bowl(sugar.Node(), {"Bowl", "SaltColider"});
//   _disposable += bowl.Wire([this](const engine::Contact2D&) { view.isAction = true; },
//                            [this] { view.isAction = false; });
//
// `entered` runs for each named zone the element enters (IsOver() is already true then);
// `left` runs once the element is over none of them. Contacts with other names are ignored.
// The element's node needs a collider (a missing one throws when wired).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Contact2D.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::General::Gestures {

class DropZone {
public:
    DropZone(engine::Node& element, std::vector<std::string> zoneNames);

    [[nodiscard]] engine::Subscription Wire(std::function<void(const engine::Contact2D&)> entered,
                                            std::function<void()> left = {});

    bool IsOver() const { return state_->inside > 0; }
    bool Matches(const std::string& name) const;

private:
    struct State {
        int inside = 0;
    };
    engine::Node* element_;
    std::vector<std::string> names_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace MiniGames::General::Gestures
