#pragma once
namespace Tessel {

// A view stored under a key in a unique collection.
template <class TKey>
class IUniqueView {
public:
    virtual ~IUniqueView() = default;
    virtual TKey Key() const = 0;
};

}  // namespace Tessel
