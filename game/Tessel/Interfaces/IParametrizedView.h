#pragma once
namespace Tessel {

// A view that takes creation parameters (a row's label, a tile's picture ...).
template <class... TParams>
class IParametrizedView {
public:
    virtual ~IParametrizedView() = default;
    virtual void Parametrize(TParams... params) = 0;
};

}  // namespace Tessel
