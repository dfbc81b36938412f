/*
 * Builds a small tree and views that look up their widgets in it by name and list them with their
 * text keys. BindElements has to run before LocalizableFields, which otherwise lists null widgets.
 * The derived view puts its own entries in front of those of its base.
 */
#pragma once
// Two localizable views, one derived from the other, over a small node tree:
//   view ─ title (Text), score (Text), icon (Image)
#include <memory>
#include <vector>

#include "Glossbind/ILocalizable.h"
#include "Tessel/Abstracts/UiView.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CaptionView : public Tessel::UiView, public Glossbind::ILocalizable {
public:
    using Interfaces = engine::di::InterfaceList<Tessel::IUiView, Glossbind::ILocalizable>;
    engine::Text* title = nullptr;

    std::vector<Glossbind::LocalizableField> LocalizableFields() const override {
        return {{"title", title, {"text_title"}}};
    }

protected:
    void BindElements() override { title = Find<engine::Text>("title"); }
};

class ScoreView : public CaptionView {
public:
    using Interfaces = engine::di::InterfaceList<Tessel::IUiView, Glossbind::ILocalizable>;
    engine::Text* score = nullptr;
    engine::Image* icon = nullptr;
    // Never bound, so it stays null and gives the list an entry without a widget.
    engine::Text* notInTemplate = nullptr;

    std::vector<Glossbind::LocalizableField> LocalizableFields() const override {
        std::vector<Glossbind::LocalizableField> fields = {
            {"score", score, {"text_score", true}},
            {"icon", icon, {"text_icon"}},  // not a text: skipped
            {"notInTemplate", notInTemplate, {"text_none"}},
        };
        for (auto& f : CaptionView::LocalizableFields()) fields.push_back(f);
        return fields;
    }

protected:
    void BindElements() override {
        // Without this call title would stay null, although the inherited entry is still listed.
        CaptionView::BindElements();
        score = Find<engine::Text>("score");
        icon = Find<engine::Image>("icon");
    }
};

inline engine::NodePtr MakeCaptionTree(const std::string& name = "ScoreView") {
    auto root = engine::Node::Create(name);
    for (const char* child : {"title", "score"}) {
        auto n = engine::Node::Create(child);
        n->AddComponent<engine::Text>();
        root->AddChild(n);
    }
    auto icon = engine::Node::Create("icon");
    icon->AddComponent<engine::Image>();
    root->AddChild(icon);
    return root;
}

// A view made the way InstantiateView makes it: tree first, view component on its root.
template <class TView>
std::shared_ptr<TView> MakeView(engine::NodePtr root) {
    auto* v = root->AddComponent<TView>();
    // Shares ownership of the root while pointing at the view, so holding the view keeps the tree
    // alive and the component is never deleted on its own.
    return std::shared_ptr<TView>(root, v);
}
