#pragma once
// A hand that presses at one anchor, drags to another and lets go, lap after lap, until it
// is stopped.
#include "engine/reactive/ObservableValue.h"
#include "engine/scene/Node.h"

namespace MiniGames::Systems {

class ITutorialDragSystem {
public:
    virtual ~ITutorialDragSystem() = default;

    // Where a scene may keep the hand and its anchors; the system itself never reads them.
    virtual engine::ObservableValue<engine::NodePtr>& Finger() = 0;
    virtual engine::ObservableValue<engine::NodePtr>& OutPath() = 0;
    virtual engine::ObservableValue<engine::NodePtr>& InPath() = 0;

    // Starts the loop (another call starts a second loop on the same hand).
    virtual void GoToPath(engine::Node& finger, engine::Node& outPath, engine::Node& inPath) = 0;
    // Stops every running tween of the game without completing it, then hides the hand.
    virtual void StopTutorial(engine::Node& finger) = 0;
};

}  // namespace MiniGames::Systems
