#pragma once
// Shows the translation of the TextLocalization on its node in the node's engine::Text, in
// the chosen letter case.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Localization/Enums/TextCase.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace Localization {

class TextLocalization;

class UiTextLocalization : public engine::Component {
public:
    TextCase textCase = TextCase::None;

    void Refresh(const std::string& value);

    void OnAttach() override { Link(); }
    void OnActiveChanged(bool activeAndEnabled) override;
    void OnDestroy() override;
    std::unique_ptr<engine::Component> Clone() const override;

    // Finds the text and the TextLocalization of the node (either may be attached after this
    // component) and becomes the latter's listener.
    void Link();

    // Template fields: textCase ("None", "Lowwer", "Upper"; "Lower" is accepted too).
    static std::unique_ptr<engine::Component> FromJson(const nlohmann::json& fields);

private:
    engine::Text* _label = nullptr;
    TextLocalization* _localization = nullptr;
};

}  // namespace Localization
