#pragma once
// A view with captions. C++ has no attributes on fields, so a view lists its captions in one
// declaration; a derived view returns its own fields followed by its base's:
//
//   class SelectMenuView : public Tessel::UiView, public Glossbind::ILocalizable {
//   public:
//       using Interfaces = engine::di::InterfaceList<Tessel::IUiView, Glossbind::ILocalizable>;
//       engine::Text* pizza = nullptr;   // set in BindElements
//       std::vector<Glossbind::LocalizableField> LocalizableFields() const override {
//           return {{"pizza", pizza, {"text_pizza"}}, {"moreGames", moreGames, {"text_moreGames"}}};
//       }
//   };
//
// The Interfaces line makes BindUiView bind the view as ILocalizable too, which is how the
// scene's LocalizationInjector finds it.
#include <vector>

#include "Glossbind/LocalizableField.h"

namespace Glossbind {

class ILocalizable {
public:
    virtual ~ILocalizable() = default;
    virtual std::vector<LocalizableField> LocalizableFields() const = 0;
};

}  // namespace Glossbind
