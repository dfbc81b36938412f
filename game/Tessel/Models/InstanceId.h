#pragma once
// A stable integer per live node, for filters and element lookups that work with ids.
namespace engine {
class Node;
}

namespace Tessel {

int InstanceId(const engine::Node& node);

}  // namespace Tessel
