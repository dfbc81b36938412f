/*
 * Checks that captions follow the language for as long as they and their injector live. Binding
 * wires a fake provider and the two object factories, a test hands views to an injector, and
 * Initialize writes the first texts. After that a text changes by two routes: a language event
 * makes the captions look their keys up again, and a poll of the text watcher turns a pattern
 * written into a dynamic caption into finished text. The event and the watch count are shared by
 * the whole process, so tests dispose their injectors and compare counts with an earlier reading.
 */
#include <gtest/gtest.h>

#include "CaptionViews.h"
#include "FakeProvider.h"
#include "Glossbind/Impls/LocalizableObjectFactory.h"
#include "Glossbind/Impls/LocalizationInjector.h"
#include "Glossbind/Impls/UiTextAccessStrategy.h"
#include "Glossbind/Utils/TextChangeWatcher.h"
#include "Localization/LocalizationEvent.h"
#include "engine/core/FrameHooks.h"

using namespace Glossbind;

namespace {

struct Binding {
    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>();
    std::shared_ptr<LocalizableObjectFactory> factory;

    Binding() {
        provider->table = {{"text_title", "Cooking"}, {"text_score", "{0}: {1}"}, {"apples", "Apples"}};
        // The lambdas below capture this copy by value, so the factories share ownership of the
        // same provider whose table and counter the tests change later.
        auto p = provider;
        factory = std::make_shared<LocalizableObjectFactory>(
            std::vector<std::shared_ptr<ITextAccessStrategy>>{std::make_shared<UiTextAccessStrategy>()},
            std::make_shared<StaticLocalizableObjectFactory>([p](LocalizationAttribute a, engine::Component* t,
                                                                  std::shared_ptr<ITextAccessStrategy> s) {
                return std::make_shared<StaticLocalizableObject>(std::move(a), t, std::move(s), p);
            }),
            std::make_shared<DynamicLocalizableObjectFactory>([p](LocalizationAttribute a, engine::Component* t,
                                                                   std::shared_ptr<ITextAccessStrategy> s) {
                return std::make_shared<DynamicLocalizableObject>(std::move(a), t, std::move(s), p);
            }));
    }
    // Fires the static event directly with the fake provider, so no localization service takes
    // part. Whatever is still subscribed hears it, which is why a test disposes its injector
    // before it ends.
    void ChangeLanguage() { Localization::LocalizationEvent::OnLanguageChanged().OnNext(provider.get()); }
};

}  // namespace

TEST(LocalizationInjector, LocalizesOwnAndBaseFieldsAndSkipsWhatNoStrategyTakes) {
    Binding b;
    auto view = MakeView<ScoreView>(MakeCaptionTree());
    LocalizationInjector injector({view}, b.provider, b.factory);
    injector.Initialize();
    EXPECT_EQ(injector.ObjectCount(), 2u);  // score (dynamic) and the base's title
    EXPECT_EQ(view->title->text, "Cooking");
    EXPECT_EQ(view->score->text, "");  // dynamic without a pattern yet: left alone
    injector.Dispose();
}

TEST(LocalizationInjector, LanguageChangeRefreshesEachCaptionOnce) {
    Binding b;
    auto first = MakeView<CaptionView>(MakeCaptionTree("A"));
    auto second = MakeView<CaptionView>(MakeCaptionTree("B"));
    LocalizationInjector injector({first, second}, b.provider, b.factory);
    injector.Initialize();
    b.provider->table["text_title"] = "Готовим";
    // Initialize has already looked the titles up, so the counter starts again here. The 2 below
    // is then one lookup for each of the two views.
    b.provider->finds = 0;
    b.ChangeLanguage();
    EXPECT_EQ(b.provider->finds, 2);
    EXPECT_EQ(first->title->text, "Готовим");
    EXPECT_EQ(second->title->text, "Готовим");

    injector.Dispose();
    b.provider->table["text_title"] = "Kochen";
    b.ChangeLanguage();
    EXPECT_EQ(first->title->text, "Готовим");  // a disposed injector lets go
    // Subscribing after Dispose must not localize either: the text stays as it was, though the
    // table now holds "Kochen".
    injector.Subscribe(*first);
    EXPECT_EQ(first->title->text, "Готовим");
}

TEST(LocalizationInjector, DynamicCaptionFollowsItsPatternAndKeepsItAfterPlainText) {
    Binding b;
    auto view = MakeView<ScoreView>(MakeCaptionTree());
    LocalizationInjector injector({view}, b.provider, b.factory);
    injector.Initialize();
    // Read after Initialize, so it includes the watch on the score text. That is why the count is
    // expected to be one lower once that text is destroyed.
    size_t watches = TextChangeWatcher::WatchCount();

    // The first part is looked up and gives "Apples", the 5 is no key and goes in as written, and
    // "{0}: {1}" makes "Apples: 5" of them.
    view->score->text = "#apples|5#";
    engine::FrameHooks::Run(engine::FramePhase::LateUpdate, 1.0f / 60);  // the frame notices
    EXPECT_EQ(view->score->text, "Apples: 5");
    // The caption's own write also changed the text. It must not be taken for a new pattern, or
    // the result would be formatted again.
    TextChangeWatcher::Poll();  // nothing new: stays
    EXPECT_EQ(view->score->text, "Apples: 5");

    view->score->text = "#pears|2#";  // not a key: inserted as written
    TextChangeWatcher::Poll();
    EXPECT_EQ(view->score->text, "pears: 2");

    // Text that is no pattern does not replace the remembered one, so the poll puts the last
    // result back.
    view->score->text = "plain text";
    TextChangeWatcher::Poll();
    EXPECT_EQ(view->score->text, "pears: 2");

    // The text on screen is no longer a pattern, so this works only from the remembered one: {1}
    // gives 2 and {0} gives pears.
    b.provider->table["text_score"] = "{1} × {0}";
    b.ChangeLanguage();
    EXPECT_EQ(view->score->text, "2 × pears");

    // The text goes: its watch ends and nothing touches it any more.
    view->score->GetNode().Destroy();
    // Destroy only queues the node. The flush really removes it, and the event and poll that
    // follow then meet a caption whose text is gone.
    engine::DestroyQueue::Flush(0);
    b.ChangeLanguage();
    TextChangeWatcher::Poll();
    EXPECT_EQ(TextChangeWatcher::WatchCount(), watches - 1);
    injector.Dispose();
}

TEST(LocalizationInjector, DisposedDynamicObjectsStopWatching) {
    Binding b;
    size_t before = TextChangeWatcher::WatchCount();
    auto view = MakeView<ScoreView>(MakeCaptionTree());
    {
        LocalizationInjector injector({view}, b.provider, b.factory);
        injector.Initialize();
        EXPECT_EQ(TextChangeWatcher::WatchCount(), before + 1);
        injector.Dispose();
    }
    EXPECT_EQ(TextChangeWatcher::WatchCount(), before);
    view->score->text = "#apples|1#";
    TextChangeWatcher::Poll();
    EXPECT_EQ(view->score->text, "#apples|1#");
}

TEST(LocalizationInjector, CaptionsOfADestroyedViewAreLeftAlone) {
    Binding b;
    auto view = MakeView<CaptionView>(MakeCaptionTree());
    LocalizationInjector injector({view}, b.provider, b.factory);
    injector.Initialize();
    view->title->GetNode().Destroy();
    engine::DestroyQueue::Flush(0);
    b.provider->finds = 0;
    b.ChangeLanguage();
    // No lookup at all, so the caption drops out before the provider is asked and not merely
    // before the write.
    EXPECT_EQ(b.provider->finds, 0);
    injector.Dispose();
}

TEST(UiTextAccessStrategy, AcceptsTextsOnlyAndTiesSubscriptionsToTheNode) {
    UiTextAccessStrategy s;
    auto tree = MakeCaptionTree();
    auto* text = tree->Find("title")->GetComponent<engine::Text>();
    auto* image = tree->Find("icon")->GetComponent<engine::Image>();
    EXPECT_TRUE(s.CanAccess(text));
    EXPECT_FALSE(s.CanAccess(image));
    EXPECT_FALSE(s.CanAccess(nullptr));
    s.SetText("hello", text);
    EXPECT_EQ(s.GetText(text), "hello");

    int changes = 0;
    EXPECT_TRUE(s.AddTo(s.OnChange(text).Subscribe([&] { ++changes; }), text));
    text->text = "changed";
    TextChangeWatcher::Poll();
    EXPECT_EQ(changes, 1);
}

TEST(UiTextAccessStrategy, SubscriptionAddedToANodeEndsWithIt) {
    UiTextAccessStrategy s;
    auto tree = MakeCaptionTree();
    auto* text = tree->Find("title")->GetComponent<engine::Text>();
    size_t before = TextChangeWatcher::WatchCount();
    int changes = 0;
    s.AddTo(s.OnChange(text).Subscribe([&] { ++changes; }), text);
    EXPECT_EQ(TextChangeWatcher::WatchCount(), before + 1);
    // Frees the nodes at once, without the destroy queue. The text pointer dangles from here on,
    // so only the counts are read.
    tree.reset();  // the whole tree is freed
    EXPECT_EQ(TextChangeWatcher::WatchCount(), before);
    EXPECT_EQ(changes, 0);
}
