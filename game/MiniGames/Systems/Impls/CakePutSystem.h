/*
 * Declares the shared state of the cake steps: four flags or names per kind, one for each cupcake,
 * plus two plain counters. Steps write through the setters and others watch the const references.
 * The placing and filling phases share one counter, so ResetCount has to run between them for the
 * second to start from 0.
 */
#pragma once
// One instance per scene that binds it; nothing is kept across scenes or written to storage.
#include <array>

#include "MiniGames/Systems/ICakePutSystem.h"
#include "engine/di/Roles.h"

namespace MiniGames::Systems {

class CakePutSystem : public ICakePutSystem {
public:
    using Interfaces = engine::di::InterfaceList<ICakePutSystem>;

    const engine::ObservableValue<bool>& OnCakeCream(int n) const override;
    const engine::ObservableValue<bool>& IsPoint(int n) const override;
    const engine::ObservableValue<int>& CountCupcake() const override { return _isCheckCupcake; }
    const engine::ObservableValue<std::string>& CupCakeSkinName(int n) const override;
    const engine::ObservableValue<std::string>& CupCakeCreamSkinName(int n) const override;
    const engine::ObservableValue<int>& CountTutorial() const override { return _countTutorial; }

    void CreamOnCake(int n, bool value) override;
    void CheckPoint(int n, bool value) override;
    void CheckCupcake(int value) override;
    void SetCupcakeSkinName(int n, const std::string& name) override;
    void SetCupcakeCreamSkinName(int n, const std::string& name) override;
    void AddCountTutorial(int value) override;
    void ResetCount() override;

private:
    // Sized by kCupcakes, so the arrays follow that constant; the range check in Index uses it
    // too.
    template <class T>
    using PerCupcake = std::array<engine::ObservableValue<T>, kCupcakes>;

    PerCupcake<bool> _creamOnCake;
    PerCupcake<bool> _isPoint;
    // A count and not a flag, in spite of its name; CountCupcake exposes it.
    engine::ObservableValue<int> _isCheckCupcake{0};
    engine::ObservableValue<int> _countTutorial{0};
    PerCupcake<std::string> _cupCakeSkinName;
    PerCupcake<std::string> _cupCakeCreamSkinName;
};

}  // namespace MiniGames::Systems
