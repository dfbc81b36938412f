// Option parsing: what each option sets, how the game extends the table, and the errors.
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"

using namespace engine;

// Mixes both ways of giving a value, `--data-dir /tmp/d` and `--log=/tmp/l.txt`. A lone `-` as the
// script means standard input, and `800x600` is split into width and height.
TEST(CommandLine, EngineOptionsAreRead) {
    OptionTable table;
    ParseResult r = ParseCommandLine({"--headless", "--script", "-", "--data-dir", "/tmp/d", "--log=/tmp/l.txt",
                                      "--seed", "42", "--windowed", "800x600"},
                                     table);
    ASSERT_TRUE(r.ok) << r.error;
    const AppOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.ScriptFromStdin());
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.logFile, "/tmp/l.txt");
    // Must stop the test when empty, since reading an empty optional on the next line is
    // undefined.
    ASSERT_TRUE(o.seed.has_value());
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_FALSE(o.fullscreen);

    ParseResult none = ParseCommandLine(std::vector<std::string>{}, table);
    ASSERT_TRUE(none.ok);
    EXPECT_FALSE(none.options.headless);
    EXPECT_FALSE(none.options.HasScript());
    // An absent seed stays empty, so it can be told apart from a given 0; an absent size leaves
    // the width at 0.
    EXPECT_FALSE(none.options.seed.has_value());
    EXPECT_EQ(none.options.width, 0);
}

TEST(CommandLine, TheGameAddsItsOwnOptions) {
    OptionTable table;
    table.Add("--promo-url", "URL", "where the promotion feed lives");
    // An empty value name makes the option a flag. The dashes are added on registration, so it is
    // typed and looked up as `--quiet`.
    table.Add("quiet", "", "a flag without the dashes");
    ParseResult r = ParseCommandLine({"--promo-url", "http://127.0.0.1:8080", "--quiet"}, table);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.Extra("--promo-url"), "http://127.0.0.1:8080");
    // A flag has no value to compare, so only its presence is checked.
    EXPECT_EQ(r.options.extra.count("--quiet"), 1u);
    EXPECT_EQ(r.options.Extra("--absent", "fallback"), "fallback");
    EXPECT_NE(table.Usage("littledishes").find("--promo-url URL"), std::string::npos);

    // Without the registration the same option is unknown.
    EXPECT_FALSE(ParseCommandLine({"--promo-url", "x"}, OptionTable{}).ok);
}

// Each case holds one mistake, or one pair of options that clash. The sizes cover a missing
// height, a zero width (`0x600`) and a width that is too large; the seeds cover a sign, trailing
// letters and a number beyond 64 bits.
TEST(CommandLine, ErrorsNameTheOptionAndTheProblem) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    } cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"stray"}, "unexpected argument \"stray\""},
        {{"--script"}, "--script needs a value"},
        {{"--script="}, "--script needs a value"},
        {{"--script", "/"}, "--script wants a file, \"/\" is a directory"},          // ran nothing, exit 0
        {{"--script", "/dev/zero"}, "--script wants a file, \"/dev/zero\" is a device"},  // one endless line
        {{"--seed", "-3"}, "--seed"},
        {{"--seed", "12abc"}, "--seed"},
        {{"--seed", "99999999999999999999999"}, "--seed"},
        {{"--windowed", "800"}, "--windowed"},
        {{"--windowed", "0x600"}, "--windowed"},
        {{"--windowed", "800x"}, "--windowed"},
        {{"--windowed", "20000x600"}, "--windowed"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--log", "a", "--log", "b"}, "--log given twice"},
        {{"--fullscreen", "--windowed", "800x600"}, "exclude each other"},
    };
    OptionTable table;
    for (const Case& c : cases) {
        ParseResult r = ParseCommandLine(c.args, table);
        // Labels the failure with the first argument, so a case must never have an empty list.
        EXPECT_FALSE(r.ok) << c.args[0];
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}

// The count of 3 includes the program name. Parsed as an argument it would be refused, as `stray`
// is above. `--help` only sets a flag here and still parses as ok.
TEST(CommandLine, ArgvFormSkipsTheProgramName) {
    const char* argv[] = {"littledishes", "--headless", "--help"};
    ParseResult r = ParseCommandLine(3, argv, OptionTable{});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_TRUE(r.options.help);
}
