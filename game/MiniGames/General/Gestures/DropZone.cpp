/*
 * Counts how many named trigger zones an element is inside, and reports each entry but only the
 * final exit. The two handlers share the counter through a shared pointer and hold their own copy
 * of the names, so they do not use the DropZone object after wiring. The element is kept as a
 * plain pointer and must still exist when Wire is called.
 */
#include "MiniGames/General/Gestures/DropZone.h"

#include <algorithm>

#include "engine/physics/TriggerEvents.h"

namespace MiniGames::General::Gestures {

DropZone::DropZone(engine::Node& element, std::vector<std::string> zoneNames)
    : element_(&element), names_(std::move(zoneNames)) {}

bool DropZone::Matches(const std::string& name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

engine::Subscription DropZone::Wire(std::function<void(const engine::Contact2D&)> entered, std::function<void()> left) {
    auto state = state_;
    auto names = names_;
    // The same exact, case-sensitive match as Matches(), repeated on the copied names so that the
    // handlers need no this.
    auto matches = [names](const std::string& n) { return std::find(names.begin(), names.end(), n) != names.end(); };
    auto enter = engine::OnTrigger(*element_, engine::TriggerPhase::Enter,
                                   [state, matches, entered = std::move(entered)](const engine::Contact2D& c) {
                                       if (!matches(c.otherName)) return;
                                       ++state->inside;
                                       if (entered) entered(c);
                                   });
    auto exit = engine::OnTrigger(*element_, engine::TriggerPhase::Exit,
                                  [state, matches, left = std::move(left)](const engine::Contact2D& c) {
                                      if (!matches(c.otherName) || state->inside == 0) return;
                                      // With two zones entered the count is 2: leaving one makes
                                      // it 1 and returns here, leaving the other makes it 0 and
                                      // runs left. The zero check above keeps an exit without an
                                      // entry from making the count negative.
                                      if (--state->inside > 0) return;
                                      if (left) left();
                                  });
    auto both = std::make_shared<std::pair<engine::Subscription, engine::Subscription>>(std::move(enter), std::move(exit));
    return engine::Subscription([both] {
        both->first.Dispose();
        both->second.Dispose();
    });
}

}  // namespace MiniGames::General::Gestures
