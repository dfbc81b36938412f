/*
 * Runs the hand-over once, in a fixed order; Run wraps its single dish in a list and drops the
 * index, so both entry points share one guard.
 */
#include "MiniGames/General/StepFlow/HandOver.h"

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace MiniGames::General {

// `step` is kept by reference, so it must outlive this object.
HandOver::HandOver(HandOverConfig config, const StepServices& step) : _config(std::move(config)), _step(step) {}

void HandOver::Run(engine::Node& dish, const std::function<void(engine::Node& dish)>& move) {
    RunAll({&dish}, [&move](size_t, engine::Node& d) { move(d); });
}

void HandOver::RunAll(const std::vector<engine::Node*>& dishes,
                      const std::function<void(size_t k, engine::Node& dish)>& move) {
    if (_done) return;
    // Set before any callback runs, so a press arriving from inside `move` returns at once. The
    // dishes must not be null.
    _done = true;
    for (engine::Node* dish : dishes) StopCatchingTree(*dish);
    _step.Click();
    for (size_t k = 0; k < dishes.size(); ++k) move(k, *dishes[k]);
    _step.Send(_config.confirm);
    _step.OpenNext(_config.next);
}

void StopCatchingTree(engine::Node& node) {
    for (auto& c : node.Components())
        if (auto* g = dynamic_cast<engine::Graphic*>(c.get())) g->raycastTarget = false;
    for (auto& child : node.Children()) StopCatchingTree(*child);
}

}  // namespace MiniGames::General
