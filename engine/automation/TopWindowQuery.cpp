#include "engine/automation/AutomationHost.h"

namespace engine {
namespace {
TopWindowQuery& Query() {
    static TopWindowQuery q;
    return q;
}
}  // namespace

void SetTopWindowQuery(TopWindowQuery query) { Query() = std::move(query); }
const TopWindowQuery& GetTopWindowQuery() { return Query(); }

}  // namespace engine
