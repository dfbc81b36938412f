/*
 * Keeps non-owning pointers to two sibling components and passes translations from one to the
 * other. Link finds the siblings and registers Refresh as listener, and it may run several times
 * because they can be attached in any order. Cached pointers are checked against the node's
 * component list before use, since a sibling can be removed at any moment.
 */
#include "Localization/Components/UiTextLocalization.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Localization/Components/TextLocalization.h"
#include "Localization/Enums/TextCaseConversion.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace Localization {

namespace {

// A component removed from the node on its own must not be touched again.
bool StillAttached(const engine::Node& node, const engine::Component* c) {
    // Compares addresses and never dereferences c, so a pointer to an already destroyed component
    // can be tested.
    for (auto& own : node.Components())
        if (own.get() == c) return true;
    return false;
}

}  // namespace

void UiTextLocalization::Link() {
    if (_label && !StillAttached(GetNode(), _label)) _label = nullptr;
    if (_localization && !StillAttached(GetNode(), _localization)) _localization = nullptr;
    if (!_label) _label = GetNode().GetComponent<engine::Text>();
    // An existing link is kept, so repeated calls from attachment and activation neither register
    // nor announce twice.
    if (_localization) return;
    _localization = GetNode().GetComponent<TextLocalization>();
    if (!_localization) return;
    _localization->Listen([this](const std::string& value) { Refresh(value); });
    // The TextLocalization may have asked before it had a listener.
    if (_localization->IsActiveAndEnabled()) _localization->Announce();
}

void UiTextLocalization::OnActiveChanged(bool activeAndEnabled) {
    if (activeAndEnabled) Link();
}

void UiTextLocalization::Refresh(const std::string& value) {
    // The label may have been removed or replaced since Link ran, so it is checked and looked up
    // again. With no text on the node the translation is dropped.
    if (_label && !StillAttached(GetNode(), _label)) _label = nullptr;
    if (!_label) _label = GetNode().GetComponent<engine::Text>();
    if (!_label) return;
    _label->text = ApplyTextCase(value, textCase);
}

void UiTextLocalization::OnDestroy() {
    // The sibling may have been destroyed first; if it is still there, its listener must go,
    // because it captures this.
    if (_localization && StillAttached(GetNode(), _localization)) _localization->Unlisten();
    _localization = nullptr;
}

std::unique_ptr<engine::Component> UiTextLocalization::Clone() const {
    // The cached pointers belong to the original's node, so the clone starts without them and
    // finds its own through Link.
    auto c = std::make_unique<UiTextLocalization>();
    c->textCase = textCase;
    return c;
}

std::unique_ptr<engine::Component> UiTextLocalization::FromJson(const nlohmann::json& fields) {
    auto c = std::make_unique<UiTextLocalization>();
    if (fields.contains("textCase")) {
        const auto& v = fields.at("textCase");
        // A value that is not a string becomes an empty one and so ends in the throw: 3 is
        // reported as "got 3".
        std::string s = v.is_string() ? v.get<std::string>() : std::string();
        if (s == "None") c->textCase = TextCase::None;
        else if (s == "Lowwer" || s == "Lower") c->textCase = TextCase::Lowwer;
        else if (s == "Upper") c->textCase = TextCase::Upper;
        else throw std::runtime_error("field \"textCase\" must be None, Lowwer or Upper, got " + v.dump());
    }
    return c;
}

}  // namespace Localization
