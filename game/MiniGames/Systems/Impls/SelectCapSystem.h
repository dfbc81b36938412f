#pragma once
#include "MiniGames/Systems/ISelectCapSystem.h"
#include "engine/di/Roles.h"

namespace MiniGames::Systems {

class SelectCapSystem : public ISelectCapSystem {
public:
    using Interfaces = engine::di::InterfaceList<ISelectCapSystem>;

    // The forms there are; a value outside [0, kForms) is refused.
    static constexpr int kForms = 4;

    const engine::ObservableValue<int>& CountCap() const override { return _countCap; }
    void SelectCap(int value) override;

private:
    engine::ObservableValue<int> _countCap{0};
};

}  // namespace MiniGames::Systems
