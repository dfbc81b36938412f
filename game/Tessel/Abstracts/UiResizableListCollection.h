#pragma once
// A list kind whose size is set directly: growing creates views (without parameters),
// shrinking removes from the front.
#include <stdexcept>
#include <string>

#include "Tessel/Abstracts/UiListCollection.h"

namespace Tessel {

template <class TView>
class UiResizableListCollection : public UiListCollectionBase<TView>,
                                  public virtual IUiResizableListCollectionBase<TView>,
                                  public IUiFactory<TView> {
public:
    TView& Create() override { return this->template CreateWith<>(); }

    void Resize(int size) override {
        if (size < 0) throw std::invalid_argument("[UiResizableListCollection] negative size " + std::to_string(size));
        while (int(this->Count()) < size) Create();
        while (int(this->Count()) > size) this->RemoveAt(0);
    }
};

}  // namespace Tessel
