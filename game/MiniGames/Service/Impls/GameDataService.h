/*
 * Backs the three shared values with observable members. The getters return const references to
 * them, so other code can watch a value but changes it through the setters.
 */
#pragma once
#include <string>

#include "MiniGames/Service/IGameDataService.h"
#include "engine/di/Roles.h"

namespace MiniGames::Service {

class GameDataService : public IGameDataService {
public:
    using Interfaces = engine::di::InterfaceList<IGameDataService>;

    const engine::ObservableValue<std::string>& NameGame() const override { return _nameGame; }
    const engine::ObservableValue<bool>& IsSwipe() const override { return _isSwipe; }
    const engine::ObservableValue<std::string>& FinishGame() const override { return _finishGame; }

    void SetNameGame(std::string value) override;
    void SetSwipe(bool value) override;
    void SetFinishGame(std::string value) override;

private:
    engine::ObservableValue<std::string> _nameGame;
    // Starts false, so the carousel accepts swipes until told otherwise.
    engine::ObservableValue<bool> _isSwipe{false};
    engine::ObservableValue<std::string> _finishGame;
};

}  // namespace MiniGames::Service
