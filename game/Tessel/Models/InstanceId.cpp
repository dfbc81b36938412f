#include "Tessel/Models/InstanceId.h"

#include <memory>
#include <unordered_map>

#include "engine/scene/Node.h"

namespace Tessel {

int InstanceId(const engine::Node& node) {
    struct Entry {
        std::weak_ptr<const engine::Node> node;
        int id;
    };
    static std::unordered_map<const engine::Node*, Entry> ids;
    static int next = 1;
    auto weak = node.weak_from_this();
    auto it = ids.find(&node);
    // An expired entry at this address belonged to a node that is gone: hand out a new id.
    if (it != ids.end() && !it->second.node.expired() && it->second.node.lock().get() == &node) return it->second.id;
    int id = next++;
    ids[&node] = Entry{weak, id};
    return id;
}

}  // namespace Tessel
