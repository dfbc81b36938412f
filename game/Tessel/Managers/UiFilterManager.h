#pragma once
#include <memory>
#include <stdexcept>
#include <vector>

#include "Tessel/Interfaces/IUiFilter.h"

namespace Tessel {

// Front for the UI input filter, for code that should not know the raycaster.
class UiFilterManager {
public:
    explicit UiFilterManager(std::shared_ptr<IUiFilter> filter) : filter_(std::move(filter)) {
        if (!filter_) throw std::invalid_argument("[UiFilterManager] needs a filter");
    }
    void SetFilter(const std::vector<int>& ids) { filter_->SetFilter(ids); }
    void DropFilter() { filter_->DropFilter(); }

private:
    std::shared_ptr<IUiFilter> filter_;
};

}  // namespace Tessel
