#pragma once
// Restricts which UI objects the pointer can reach (a tutorial lets one button through).
#include <span>
#include <vector>

namespace Tessel {

class IUiFilter {
public:
    virtual ~IUiFilter() = default;
    virtual bool BlockAll() const = 0;
    virtual void SetBlockAll(bool block) = 0;
    // Adds object ids to the filter (it is not cleared first).
    virtual void SetFilter(const std::vector<int>& ids) = 0;
    virtual void SetFilter(std::span<const int> ids) = 0;
    virtual void DropFilter() = 0;
};

}  // namespace Tessel
