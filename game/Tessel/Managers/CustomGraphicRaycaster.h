#pragma once
// The UI input filter: while installed, pointer hits on objects outside the filter are
// ignored (the pointer reaches what lies below), or every hit is when BlockAll is on.
// An empty filter lets everything through.
#include <span>
#include <vector>

#include "Tessel/Interfaces/IUiFilter.h"

namespace engine {
class Node;
}

namespace Tessel {

class CustomGraphicRaycaster : public IUiFilter {
public:
    ~CustomGraphicRaycaster() override;

    bool BlockAll() const override { return blockAll_; }
    void SetBlockAll(bool block) override { blockAll_ = block; }
    void SetFilter(const std::vector<int>& ids) override;
    void SetFilter(std::span<const int> ids) override;
    void DropFilter() override { _filter.clear(); }

    // Whether a hit on this node survives the filter.
    bool Accepts(const engine::Node& hit) const;
    // Hooks the filter into the engine's UI raycast (replacing any other filter).
    void Install();
    void Uninstall();

private:
    std::vector<int> _filter;
    bool blockAll_ = false;
    bool installed_ = false;
};

}  // namespace Tessel
