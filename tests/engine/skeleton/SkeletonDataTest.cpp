// Reading skeleton files: what is derived, and the errors a content author gets.
#include <gtest/gtest.h>

#include <string>

#include "SkeletonTestData.h"
#include "engine/resources/AssetError.h"
#include "engine/resources/Resources.h"

using engine::AssetError;
using engine::SkeletonData;
using nlohmann::json;

namespace {

// Parses skeleton documents and checks what the loader derives from them and how it rejects bad
// ones. Most tests start from the base document, change a part of it and pass it to the Parse
// helper; the malformed cases do so through a table of patches. Bad content must surface as an
// AssetError that carries the file and a message pointing at the faulty place. The last tests go
// through SkeletonData::Load instead, and so cover the cache and a real file.
TEST(SkeletonData, DurationIsTheLastKeyOrEventUnlessGiven) {
    auto doc = skeleton_test::BaseDocument();
    // The last key, at 1.5, is later than the event at 0.5, so the keys set the length.
    doc["animations"]["keys"] = {{"bones", {{"arm", {{"rotate", {{{"time", 0.0}, {"value", 0}}, {{"time", 1.5}, {"value", 9}}}}}}}},
                                 {"events", {{{"time", 0.5}, {"name", "e"}}}}};
    // Here the event at 2.0 outlasts the only key, at 0.25.
    doc["animations"]["event"] = {{"slots", {{"body", {{"alpha", {{{"time", 0.25}, {"value", 1}}}}}}}},
                                  {"events", {{{"time", 2.0}, {"name", "e"}}}}};
    // A stated duration stands even though the last event is at 1.0, which leaves two seconds with
    // nothing in them.
    doc["animations"]["given"] = {{"duration", 3.0}, {"events", {{{"time", 1.0}, {"name", "e"}}}}};
    auto data = skeleton_test::Parse(doc);
    EXPECT_FLOAT_EQ(data->FindAnimation("keys")->duration, 1.5f);
    EXPECT_FLOAT_EQ(data->FindAnimation("event")->duration, 2.0f);
    EXPECT_FLOAT_EQ(data->FindAnimation("given")->duration, 3.0f);
    // An unknown name gives null rather than an error, so callers have to check.
    EXPECT_EQ(data->FindAnimation("nope"), nullptr);
}

TEST(SkeletonData, EventPayloadAndAttachmentGeometry) {
    auto doc = skeleton_test::BaseDocument();
    doc["animations"]["a"] = {{"events", {{{"time", 0.5}, {"name", "drop"}, {"int", 3}, {"float", 0.25}, {"string", "egg"}}}}};
    // Leaves out "sprite" on purpose, to exercise the fallback to the attachment's own name.
    doc["skins"]["default"]["body"]["turned"] = {{"x", 10}, {"y", 5}, {"rotation", 90}, {"width", 20}, {"height", 10}};
    auto data = skeleton_test::Parse(doc);
    const auto& e = data->FindAnimation("a")->events.at(0);
    EXPECT_EQ(e.intValue, 3);
    EXPECT_FLOAT_EQ(e.floatValue, 0.25f);
    EXPECT_EQ(e.stringValue, "egg");
    const auto* a = data->DefaultSkin()->Find(data->FindSlot("body"), "turned");
    // An assertion that ends the test, because the lines below dereference the pointer.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->sprite, "turned");  // no sprite given: the attachment's name
    // Lower-left corner (-10, -5) turned a quarter: (5, -10), then moved to (10, 5).
    EXPECT_NEAR(a->corners[0].x, 15, 1e-4);
    // The order of rotation and offset matters: moving first would put this corner at (-10 + 10,
    // -5 + 5) = (0, 0), and the turn would leave it there.
    EXPECT_NEAR(a->corners[0].y, -5, 1e-4);
}

// One way to break the base document, with the text its error has to contain.
struct BadCase {
    // Only used to label failures.
    const char* what;
    const char* patch;  // JSON merge patch over the base document
    const char* message;  // part of the error
};

class MalformedData : public ::testing::TestWithParam<BadCase> {};

// Passes only if parsing throws an AssetError with the right file and text.
TEST_P(MalformedData, FailsNamingFileAndPlace) {
    const BadCase& c = GetParam();
    auto doc = skeleton_test::BaseDocument();
    // A merge patch merges objects key by key but replaces arrays whole. A patch of "skins"
    // therefore adds to the base skins, while a patch of "bones" or "slots" discards the base
    // list. With "bones" emptied the base slots are still there, so the bone check has to report
    // first.
    doc.merge_patch(json::parse(c.patch));
    try {
        skeleton_test::Parse(doc);
        // Reached only if Parse accepted the document. FAIL records the failure and returns from
        // the test.
        FAIL() << c.what << ": accepted";
    } catch (const AssetError& e) {
        std::string msg = e.what();
        EXPECT_EQ(e.File(), "skeletons/test.json");
        // Looks for a part of the message, so the wording around it can change without breaking
        // the case.
        EXPECT_NE(msg.find(c.message), std::string::npos) << c.what << ": " << msg;
    }
}

// The cases also fix some rules of the format. A parent must be listed before its children, so "a"
// naming the later "b" is an error. Indices in messages count from zero: rotate[1] is the second
// key, whose 0.5 comes after 1. Unknown bones and timeline names are rejected even when their
// content is empty, so a misspelling such as "colour" can't pass unnoticed. An event may not lie
// past a stated duration, as with time 2 in a duration of 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedData,
    ::testing::Values(
        BadCase{"no bones", R"({"bones": []})", "at least one bone"},
        BadCase{"parent listed later", R"({"bones": [{"name": "root"}, {"name": "a", "parent": "b"}, {"name": "b", "parent": "root"}]})",
                "names parent 'b'"},
        BadCase{"two roots", R"({"bones": [{"name": "root"}, {"name": "other"}]})", "only the first bone"},
        BadCase{"duplicate bone", R"({"bones": [{"name": "root"}, {"name": "root", "parent": "root"}]})", "duplicate bone"},
        BadCase{"slot on unknown bone", R"({"slots": [{"name": "s", "bone": "leg"}]})", "unknown bone 'leg'"},
        BadCase{"bad colour", R"({"slots": [{"name": "s", "bone": "root", "color": "red"}]})", "slots[0]: 'color'"},
        BadCase{"number as text", R"({"bones": [{"name": "root", "x": "10"}]})", "bones[0]: 'x' must be a number"},
        BadCase{"skin for unknown slot", R"({"skins": {"red": {"leg": {}}}})", "skins/red/leg: unknown slot"},
        BadCase{"attachment without size", R"({"skins": {"red": {"body": {"b": {"sprite": "x"}}}}})", "must be positive"},
        BadCase{"keys out of order",
                R"({"animations": {"a": {"bones": {"arm": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
                "animations/a/bones/arm/rotate[1]: keys must be in time order"},
        BadCase{"negative time", R"({"animations": {"a": {"events": [{"time": -1, "name": "e"}]}}})", "must not be negative"},
        BadCase{"unknown bone timeline", R"({"animations": {"a": {"bones": {"arm": {"rotation": []}}}}})",
                "unknown bone timeline 'rotation'"},
        BadCase{"unknown slot timeline", R"({"animations": {"a": {"slots": {"body": {"colour": []}}}}})",
                "unknown slot timeline 'colour'"},
        BadCase{"unknown curve", R"({"animations": {"a": {"bones": {"arm": {"rotate": [{"time": 0, "curve": "bouncy"}]}}}}})",
                "unknown curve 'bouncy'"},
        BadCase{"timeline for unknown bone", R"({"animations": {"a": {"bones": {"leg": {}}}}})", "unknown bone 'leg'"},
        BadCase{"event without a name", R"({"animations": {"a": {"events": [{"time": 0}]}}})", "missing 'name'"},
        BadCase{"event past the given duration", R"({"animations": {"a": {"duration": 1, "events": [{"time": 2, "name": "late"}]}}})",
                "past the duration"},
        BadCase{"attachment key without name", R"({"animations": {"a": {"slots": {"body": {"attachment": [{"time": 0}]}}}}})",
                "missing 'name'"}));

TEST(SkeletonDataFiles, LoadsOnceAndReportsMissingFiles) {
    // Other tests in the same process may have loaded the sample already; clearing makes the first
    // Load below start without a cached copy.
    SkeletonData::ClearCache();
    auto a = SkeletonData::Load("skeletons/sample_chef");
    auto b = SkeletonData::Load("skeletons/sample_chef");
    // The same object, not just equal content: skeletons of one file share their data.
    EXPECT_EQ(a.get(), b.get());
    try {
        SkeletonData::Load("skeletons/no_such_skeleton");
        FAIL() << "missing file accepted";
    } catch (const AssetError& e) {
        // Load takes the path without an extension, but the error names the actual file, with
        // ".json".
        EXPECT_EQ(e.File(), "skeletons/no_such_skeleton.json") << e.what();
    }
}

// The shipped sample: what the demo and the docs promise.
TEST(SkeletonDataFiles, SampleChefHasItsAnimationsSkinsAndSprites) {
    auto data = SkeletonData::Load("skeletons/sample_chef");
    for (const char* name : {"idle", "wave"}) EXPECT_NE(data->FindAnimation(name), nullptr) << name;
    const auto* wave = data->FindAnimation("wave");
    ASSERT_NE(wave, nullptr);
    bool hasHello = false;
    // Accumulates with |= so that a later event with another name doesn't undo a match.
    for (const auto& e : wave->events) hasHello |= e.name == "hello";
    EXPECT_TRUE(hasHello);
    for (const char* skin : {"default", "hat/red", "apron/green"}) EXPECT_NE(data->FindSkin(skin), nullptr) << skin;
    // Walks each attachment of each skin, including those no animation shows, so that a sprite
    // missing from the resources is reported with its skin and name.
    for (const auto& skin : data->skins)
        for (const auto& slot : skin.slots)
            for (const auto& [name, att] : slot)
                EXPECT_FALSE(engine::Resources::SpritePath(att.sprite).empty()) << skin.name << "/" << name << ": " << att.sprite;
}

}  // namespace
