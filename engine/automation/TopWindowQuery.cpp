/*
 * Keeps the window hooks that other code installs through the setters and reads back through the
 * getters. Each function-local static is built on first use, so a setter called during static
 * initialisation still finds a live object.
 */
#include "engine/automation/AutomationHost.h"

namespace engine {
namespace {
TopWindowQuery& Query() {
    static TopWindowQuery q;
    return q;
}
struct Catalogue {
    WindowListQuery list;
    WindowOpener open;
};
Catalogue& Windows() {
    static Catalogue c;
    return c;
}
}  // namespace

void SetTopWindowQuery(TopWindowQuery query) { Query() = std::move(query); }
const TopWindowQuery& GetTopWindowQuery() { return Query(); }

void SetWindowCatalogue(WindowListQuery list, WindowOpener open) {
    Windows().list = std::move(list);
    Windows().open = std::move(open);
}
const WindowListQuery& GetWindowListQuery() { return Windows().list; }
const WindowOpener& GetWindowOpener() { return Windows().open; }

}  // namespace engine
