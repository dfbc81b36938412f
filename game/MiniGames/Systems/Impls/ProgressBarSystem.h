/*
 * Keeps a float total that starts at 0; outside code reads it by const reference and can change it
 * only through SliderCount.
 */
#pragma once
#include "MiniGames/Systems/IProgressBarSystem.h"
#include "engine/di/Roles.h"

namespace MiniGames::Systems {

class ProgressBarSystem : public IProgressBarSystem {
public:
    using Interfaces = engine::di::InterfaceList<IProgressBarSystem>;

    const engine::ObservableValue<float>& SliderValue() const override { return _value; }
    void SliderCount(float value) override;

private:
    engine::ObservableValue<float> _value{0.0f};
};

}  // namespace MiniGames::Systems
