// The bindings as the shell installs them: project context with the provider and factory,
// a scene context with the injector, views bound with their interfaces.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "CaptionViews.h"
#include "Glossbind/ILocalizationInjector.h"
#include "Glossbind/Impls/LocalizationDynamicInjection.h"
#include "Glossbind/Installers/LocalizationProjectInstaller.h"
#include "Glossbind/Installers/LocalizationSceneInstaller.h"
#include "Localization/LocalizationService.h"
#include "Tessel/InstantiateView.h"
#include "engine/di/Context.h"
#include "support/LogLines.h"

using namespace Glossbind;

namespace {

// A view whose template uses the shipped keys.
class MenuCaptionView : public Tessel::UiView, public ILocalizable {
public:
    using Interfaces = engine::di::InterfaceList<Tessel::IUiView, ILocalizable>;
    // Null until BindElements has run. LocalizableFields copies the pointer as it is at the call,
    // so the fields must be asked for after binding.
    engine::Text* moreGames = nullptr;
    std::vector<LocalizableField> LocalizableFields() const override {
        return {{"moreGames", moreGames, {"text_moreGames"}}};
    }

protected:
    void BindElements() override { moreGames = Find<engine::Text>("moreGames"); }
};

// Builds a fresh tree for each instance. The child's name must match the one BindElements looks
// for, and "placeholder" shows whether the label has been localized yet.
Tessel::ViewTemplate MenuTemplate() {
    return Tessel::ViewTemplate::FromBuilder([] {
        auto root = engine::Node::Create("Menu");
        auto label = engine::Node::Create("moreGames");
        label->AddComponent<engine::Text>()->text = "placeholder";
        root->AddChild(label);
        return root;
    });
}

// Runs a test as on a device set to Russian. LC_ALL and LC_MESSAGES take precedence over LANG, so
// they are cleared before LANG is set. The service is reset on both sides, so that no instance
// made under one environment serves a test that runs under another.
class RussianDevice : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* old = std::getenv(v);
            // Copied before the variable is unset, because the pointer from getenv may not survive
            // a change to the environment. An empty optional marks a variable that was not set, as
            // opposed to one set to an empty string.
            saved_.emplace_back(v, old ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(v);
        }
        setenv("LANG", "ru_RU.UTF-8", 1);
        Localization::LocalizationService::Reset();
    }
    void TearDown() override {
        Localization::LocalizationService::Reset();
        for (auto& [name, value] : saved_) {
            if (value) setenv(name, value->c_str(), 1);
            else unsetenv(name);
        }
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace

TEST_F(RussianDevice, SceneViewsAreLocalizedWhenTheSceneStartsAndOnLanguageChange) {
    // Declared before the scene, which keeps a pointer to it as its parent, so it is destroyed
    // after the scene.
    engine::di::Context project("Project");
    project.AddInstaller(std::make_shared<LocalizationProjectInstaller>());
    project.Start();
    auto provider = Localization::LocalizationService::Instance();
    EXPECT_EQ(project.GetContainer().Resolve<Localization::ILocalizationProvider>().get(), provider.get());

    auto canvas = engine::Node::Create("Canvas");
    // Declared outside the scene's block, like the canvas, so that the label can still be read
    // once the scene and its injector are gone.
    std::shared_ptr<MenuCaptionView> view;
    {
        engine::di::Context scene("Menu", &project);
        scene.AddInstaller([&](engine::di::Container& c) {
            // Binding the interfaces as well as the class is what offers the view as an
            // ILocalizable. The factory refers to the canvas by reference, so the canvas must
            // exist when the scene starts.
            c.BindInterfacesAndSelfTo<MenuCaptionView>().AsSingle().WithFactory([&](engine::di::Container& c) {
                return Tessel::InstantiateView<MenuCaptionView>(c, MenuTemplate(), canvas.get());
            });
        });
        scene.AddInstaller(std::make_shared<LocalizationSceneInstaller>());
        scene.Start();
        view = scene.GetContainer().Resolve<MenuCaptionView>();
        EXPECT_EQ(view->moreGames->text, "Ещё игры");

        // The event reaches the label within this call, so no frame has to run before the check.
        provider->SetCurrentLanguage(Localization::ELanguage::Swedish);
        EXPECT_EQ(view->moreGames->text, "Fler spel");
    }
    // The scene is over: its injector no longer writes into views that outlive it.
    provider->SetCurrentLanguage(Localization::ELanguage::German);
    EXPECT_EQ(view->moreGames->text, "Fler spel");
}

// This view is made after the scene has started and is not bound in the container, so the injector
// does not know it. The component on its root subscribes it instead, on the first tree update, and
// until then the label keeps its placeholder.
TEST_F(RussianDevice, DynamicInjectionSubscribesItsViewOnTheFirstFrame) {
    engine::di::Context project("Project");
    project.AddInstaller(std::make_shared<LocalizationProjectInstaller>());
    project.Start();
    engine::di::Context scene("Menu", &project);
    scene.AddInstaller(std::make_shared<LocalizationSceneInstaller>());
    scene.Start();

    auto canvas = engine::Node::Create("Canvas");
    auto popUpTemplate = Tessel::ViewTemplate::FromBuilder([] {
        auto root = MenuTemplate().Instantiate(nullptr);
        // Added while the template is built, so the component is already on the root when
        // InstantiateView runs with the scene's container. No SetInjector call is needed here.
        root->AddComponent<LocalizationDynamicInjection>();
        return root;
    });
    auto view = Tessel::InstantiateView<MenuCaptionView>(scene.GetContainer(), popUpTemplate, canvas.get());
    EXPECT_EQ(view->moreGames->text, "placeholder");
    canvas->UpdateTree(1.0f / 60);
    EXPECT_EQ(view->moreGames->text, "Ещё игры");
}

TEST(LocalizationDynamicInjection, ReportsWhatIsMissing) {
    struct Injector : ILocalizationInjector {
        int subscribed = 0;
        void Subscribe(ILocalizable&) override { ++subscribed; }
    };
    auto injector = std::make_shared<Injector>();

    struct Case {
        bool withInjector;
        bool withView;
        const char* logged;
        int subscribed;
    } cases[] = {
        {false, true, "[LocalizationDynamicInjection] No ILocalizationInjector", 0},
        {true, false, "[LocalizationDynamicInjection] No IUiView in components", 0},
        {true, true, nullptr, 1},
    };
    for (auto c : cases) {
        // The three cases share one injector, so its count starts again for each, while the log
        // and the node are made anew.
        injector->subscribed = 0;
        testsupport::LogLines log;
        auto node = c.withView ? MakeCaptionTree() : engine::Node::Create("bare");
        if (c.withView) node->AddComponent<CaptionView>();
        auto* d = node->AddComponent<LocalizationDynamicInjection>();
        if (c.withInjector) d->SetInjector(injector);
        node->UpdateTree(0.016f);
        // In the complete case a component that acted on both frames would count 2 instead of 1.
        node->UpdateTree(0.016f);  // only the first frame acts
        EXPECT_EQ(injector->subscribed, c.subscribed);
        // A null message means the case must log nothing at all, not just none of the known
        // errors.
        if (c.logged) EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        else EXPECT_TRUE(log.All().empty());
    }
}
