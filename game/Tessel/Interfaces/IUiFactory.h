#pragma once
namespace Tessel {

// Makes a view of a collection; the parameters are handed to the view's Parametrize.
template <class TView, class... TParams>
class IUiFactory {
public:
    virtual ~IUiFactory() = default;
    virtual TView& Create(TParams... params) = 0;
};

}  // namespace Tessel
