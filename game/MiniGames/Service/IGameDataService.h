#pragma once
// State one part of the game hands to another without the persistent store: whether the
// carousel reacts to swipes, and the analytics names of the game last started from it.
// Lives in the project context, so it survives scene loads.
#include <string>

#include "engine/reactive/ObservableValue.h"

namespace MiniGames::Service {

class IGameDataService {
public:
    virtual ~IGameDataService() = default;

    // The game's analytics start name ("start.game.pizza"); empty until a game was started.
    virtual const engine::ObservableValue<std::string>& NameGame() const = 0;
    // True while the carousel must ignore swipes.
    virtual const engine::ObservableValue<bool>& IsSwipe() const = 0;
    // The game's analytics name ("game.pizza"); empty until a game was started.
    virtual const engine::ObservableValue<std::string>& FinishGame() const = 0;

    // Observers hear of a change only (setting the current value again notifies nobody).
    virtual void SetNameGame(std::string value) = 0;
    virtual void SetSwipe(bool value) = 0;
    virtual void SetFinishGame(std::string value) = 0;
};

}  // namespace MiniGames::Service
