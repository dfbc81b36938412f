// Asset lookup by name and the errors for missing or damaged files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Builds a small asset tree and points the global asset directory at it, so that each test looks
// files up by name in a known place.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir_ / "sprites/a");
        std::filesystem::create_directories(dir_ / "data");
        // `both` exists as SVG and PNG and `only` as PNG alone, which shows the SVG being
        // preferred and the PNG serving as fallback.
        std::ofstream(dir_ / "sprites/a/both.svg") << "<svg/>";
        std::ofstream(dir_ / "sprites/a/both.png") << "png";
        std::ofstream(dir_ / "sprites/a/only.png") << "png";
        std::ofstream(dir_ / "data/good.json") << R"({"answer": 42})";
        std::ofstream(dir_ / "data/bad.json") << "{\n  \"answer\": 42,\n";
        // Opening the stream is enough to create the file, with zero length.
        std::ofstream(dir_ / "data/empty.json");
        std::ofstream(dir_ / "data/overflow.json") << R"({"height": 1e309})";
        // The slash at the end is deliberate: AssetDir must return the path without it.
        Resources::SetAssetDir(dir_.Path().string() + "/");
    }
    // The directory is static and outlives the fixture, so it is reset; the environment test
    // further down depends on no directory being set.
    void TearDown() override { Resources::SetAssetDir(""); }
    testsupport::TempDir dir_;
};

}  // namespace

TEST_F(ResourcesTest, PathsAndSpritesByName) {
    EXPECT_EQ(Resources::AssetDir(), dir_.Path().string());
    EXPECT_EQ(Resources::Path("data/good.json"), (dir_ / "data/good.json").string());
    EXPECT_EQ(Resources::SpritePath("a/both"), (dir_ / "sprites/a/both.svg").string());
    EXPECT_EQ(Resources::SpritePath("a/only"), (dir_ / "sprites/a/only.png").string());
    // An unknown sprite gives an empty path, while a missing JSON file throws.
    EXPECT_EQ(Resources::SpritePath("a/none"), "");
    EXPECT_EQ(Resources::ReadJson("data/good.json")["answer"], 42);
}

TEST_F(ResourcesTest, MissingOrDamagedFilesThrowAssetErrorNamingTheFile) {
    struct Case {
        const char* file;
        const char* what;
    } cases[] = {
        {"data/nothere.json", "missing"},
        {"data", "not a regular file"},
        {"data/bad.json", "malformed JSON"},
        {"data/empty.json", "malformed JSON"},
        {"data/overflow.json", "number overflow"},  // not a parse error, but this file's fault all the same
    };
    for (const Case& c : cases) {
        try {
            Resources::ReadJson(c.file);
            ADD_FAILURE() << c.file << " did not throw";
        } catch (const AssetError& e) {
            // The error repeats the name the caller asked for, not the full path on disk.
            EXPECT_EQ(e.File(), c.file);
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
    }
    // The parser's position helps whoever fixes the file.
    try {
        Resources::ReadJson("data/bad.json");
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("line"), std::string::npos) << e.what();
    }
}

// With no directory set explicitly, the environment variable decides, again without its final
// slash; once that is gone, the result is an `assets` folder.
TEST(ResourcesDir, EnvironmentThenExecutableDirectory) {
    const char* old = std::getenv("LD_ASSET_DIR");
    // Copied at once, because setenv may invalidate the text getenv returned. Afterwards `old`
    // only tells whether the variable was set.
    std::string saved = old ? old : "";
    setenv("LD_ASSET_DIR", "/some/where/", 1);
    EXPECT_EQ(Resources::AssetDir(), "/some/where");
    unsetenv("LD_ASSET_DIR");
    std::string dir = Resources::AssetDir();
    // "/assets" has 7 characters, so this compares just the end of the path.
    EXPECT_EQ(dir.substr(dir.size() - 7), "/assets");
    if (old) setenv("LD_ASSET_DIR", saved.c_str(), 1);
}
