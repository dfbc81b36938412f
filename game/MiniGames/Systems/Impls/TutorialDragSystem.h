/*
 * Declares the looping hand hint; the loop keeps its state in the tweens, not in this object.
 */
#pragma once
#include "MiniGames/Systems/ITutorialDragSystem.h"
#include "engine/di/Roles.h"

namespace MiniGames::Systems {

class TutorialDragSystem : public ITutorialDragSystem {
public:
    using Interfaces = engine::di::InterfaceList<ITutorialDragSystem>;
    // Length of each of the three steps, press, drag and release, so one lap takes 1.5 seconds.
    static constexpr float kStepSeconds = 0.5f;
    // Scale of the pressed hand on all axes; the release step brings it back to 1.
    static constexpr float kPressedScale = 0.8f;

    engine::ObservableValue<engine::NodePtr>& Finger() override { return _finger; }
    engine::ObservableValue<engine::NodePtr>& OutPath() override { return _outPath; }
    engine::ObservableValue<engine::NodePtr>& InPath() override { return _inPath; }

    void GoToPath(engine::Node& finger, engine::Node& outPath, engine::Node& inPath) override;
    void StopTutorial(engine::Node& finger) override;

private:
    engine::ObservableValue<engine::NodePtr> _finger;
    engine::ObservableValue<engine::NodePtr> _outPath;
    engine::ObservableValue<engine::NodePtr> _inPath;
};

}  // namespace MiniGames::Systems
