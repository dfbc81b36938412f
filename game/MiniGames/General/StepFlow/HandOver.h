#pragma once
// A step's next button handing the dish on to the next step (the pizza to the oven, the
// decorated ice cream to its finish, the cake's four cupcakes to theirs). Only the first press counts: a second one in the same
// moment would move the dish twice. The dish and everything the child put on it stop catching
// the pointer, or a piece would keep its own touches in the next step and take the ones meant
// for the dish; then the click plays, the dish moves into the next step's view, the step's
// confirm event is sent and the next step opens under the overlay.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "MiniGames/General/StepFlow/StepServices.h"

namespace engine {
class Node;
}

namespace MiniGames::General {

struct HandOverConfig {
    std::string confirm;  // "choose.ingredients.confirm"
    std::string next;     // the next step's window
};

class HandOver {
public:
    HandOver(HandOverConfig config, const StepServices& step);

    // `move` puts the dish where the next step's view shows it.
    void Run(engine::Node& dish, const std::function<void(engine::Node& dish)>& move);
    // Several dishes handed on together; `move` gets each with its index.
    void RunAll(const std::vector<engine::Node*>& dishes, const std::function<void(size_t k, engine::Node& dish)>& move);
    bool Done() const { return _done; }

private:
    HandOverConfig _config;
    const StepServices& _step;
    bool _done = false;
};

// Every graphic of `node` and below stops catching the pointer.
void StopCatchingTree(engine::Node& node);

}  // namespace MiniGames::General
