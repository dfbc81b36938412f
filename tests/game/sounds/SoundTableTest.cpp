// The shipped sound table and the synthesized clips it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Tools/Sounds/GameSounds.h"
#include "engine/audio/OggDuration.h"
#include "support/OggFile.h"

using Tools::Sounds::AllGameSounds;
using Tools::Sounds::GameSounds;
using Tools::Sounds::GameSoundsFromName;
using Tools::Sounds::GameSoundsName;

namespace {

// With LD_ASSET_DIR unset the root is the relative "assets", so the clips are then looked up from
// the working directory the tests are started in.
std::string AssetDir() {
    const char* dir = std::getenv("LD_ASSET_DIR");
    return dir ? dir : "assets";
}

enum class Channel { Music, Button, Effect };

// One usable row of the table. `audio` is a path below the asset root without its extension; the
// tests append ".ogg" themselves.
struct Entry {
    GameSounds sound;
    std::string audio;
    Channel channel;
};

// The lists of the table, keyed by their field names.
const std::pair<const char*, Channel> kLists[] = {
    {"soundsClip", Channel::Music}, {"btnEffectClip", Channel::Button}, {"gameEffectClip", Channel::Effect}};

// Problems are recorded with EXPECT and the faulty row or list is left out, so one bad row doesn't
// hide the others and callers get only rows with a known sound and a string path. ASSERT can't be
// used here, since it needs a function that returns void.
std::vector<Entry> LoadTable() {
    std::ifstream file(AssetDir() + "/sounds/SettingsSounds.json");
    EXPECT_TRUE(file) << "missing " << AssetDir() << "/sounds/SettingsSounds.json";
    // With exceptions turned off, malformed or missing input gives a discarded value, which is not
    // an object, so it ends as a test failure and an empty result instead of a throw.
    const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    EXPECT_TRUE(json.is_object()) << "sound table is not a JSON object";
    std::vector<Entry> entries;
    if (!json.is_object()) return entries;
    for (const auto& [field, channel] : kLists) {
        EXPECT_TRUE(json.contains(field) && json[field].is_array()) << field;
        // The json is const, and operator[] on a const object requires the key to exist, so a
        // missing list has to be skipped before the loop indexes it.
        if (!json.contains(field) || !json[field].is_array()) continue;
        for (const auto& item : json[field]) {
            const std::string name = item.value("sound", "");
            const auto sound = GameSoundsFromName(name);
            EXPECT_TRUE(sound.has_value()) << field << ": unknown sound \"" << name << '"';
            EXPECT_TRUE(item.contains("audio") && item["audio"].is_string()) << field << ": " << name;
            if (sound && item.contains("audio") && item["audio"].is_string())
                entries.push_back({*sound, item["audio"].get<std::string>(), channel});
        }
    }
    return entries;
}

// Relies on the order of the enum: every value from SplashMusic to GamePlayMusicSix counts as
// music, so a sound inserted between them is expected in the music list. Whatever is neither in
// that range nor BtnClick falls through to Effect.
Channel ExpectedChannel(GameSounds sound) {
    const int v = static_cast<int>(sound);
    if (v >= static_cast<int>(GameSounds::SplashMusic) && v <= static_cast<int>(GameSounds::GamePlayMusicSix)) return Channel::Music;
    if (sound == GameSounds::BtnClick) return Channel::Button;
    return Channel::Effect;
}

// Played with looping on: the menu and game tunes, the frying and oven sounds.
bool Loops(GameSounds sound) {
    // SplashMusic lies in the music range but is taken out here, so the clip test holds its ends
    // to the one-shot limits.
    return (ExpectedChannel(sound) == Channel::Music && sound != GameSounds::SplashMusic) || sound == GameSounds::Fry ||
           sound == GameSounds::Baking;
}

// All three are fractions of full scale. The mean keeps its sign, so a waveform shifted off zero
// shows up in it.
struct Levels {
    double peak = 0;  // 0..1 of full scale
    double rms = 0;
    double mean = 0;
};

// Reads `count` samples starting at `from` and stops at the end of the vector. The averages divide
// by `count`, not by the number actually read, so a range running past the end would come out too
// low; the callers pass ranges that fit. A count of zero leaves all levels at 0.
Levels Measure(const std::vector<std::int16_t>& s, std::size_t from, std::size_t count) {
    Levels l;
    double sum = 0, sq = 0;
    for (std::size_t i = from; i < from + count && i < s.size(); ++i) {
        // Maps 16-bit samples to -1 up to just below 1: -32768 becomes -1.0 and 16384 becomes 0.5.
        const double v = s[i] / 32768.0;
        l.peak = std::max(l.peak, std::fabs(v));
        sum += v;
        sq += v * v;
    }
    if (count > 0) {
        l.mean = sum / static_cast<double>(count);
        l.rms = std::sqrt(sq / static_cast<double>(count));
    }
    return l;
}

// Decibels to an amplitude ratio: 10^(-1/20) is about 0.891, or a sample value near 29,200.
const double kMinusOneDb = std::pow(10.0, -1.0 / 20.0);

}  // namespace

TEST(SoundTable, EverySoundButNoneIsListedOnceOnItsChannel) {
    const std::vector<Entry> entries = LoadTable();
    std::map<GameSounds, int> count;
    std::set<std::string> audios;
    for (const Entry& e : entries) {
        ++count[e.sound];
        EXPECT_EQ(e.channel, ExpectedChannel(e.sound)) << GameSoundsName(e.sound) << " is in the wrong list";
        // insert() reports false in `second` when the path is already in the set, which catches
        // two sounds sharing one clip.
        EXPECT_TRUE(audios.insert(e.audio).second) << e.audio << " is used for two sounds";
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test.
        EXPECT_EQ(e.audio.rfind("sounds/", 0), 0u) << e.audio << " is not a resource under sounds/";
    }
    // Walks the enum rather than the table, because a sound absent from the table can't be noticed
    // from its rows. Indexing the map creates a 0 for such a sound, which then fails the check for
    // 1.
    for (GameSounds sound : AllGameSounds()) {
        if (sound == GameSounds::None) {
            EXPECT_EQ(count[sound], 0) << "None must stay silent";
            continue;
        }
        EXPECT_EQ(count[sound], 1) << GameSoundsName(sound);
    }
}

TEST(SoundTable, EveryClipIsValidAudibleOggWithHeadroom) {
    for (const Entry& e : LoadTable()) {
        SCOPED_TRACE(std::string(GameSoundsName(e.sound)) + " -> " + e.audio);
        const TestSupport::WavFile wav = TestSupport::ReadOgg(AssetDir() + "/" + e.audio + ".ogg");
        // An ASSERT leaves the whole test, so the clips after an unreadable one are not checked in
        // that run.
        ASSERT_TRUE(wav.error.empty()) << wav.error;
        EXPECT_TRUE(wav.sampleRate == 44100 || wav.sampleRate == 22050) << wav.sampleRate;
        EXPECT_TRUE(wav.channels == 1 || wav.channels == 2);
        ASSERT_GT(wav.Seconds(), 0.05);

        const Levels all = Measure(wav.samples, 0, wav.samples.size());
        // A peak of 0.25 is about -12 dBFS, so together with the ceiling below the loudest sample
        // must lie between roughly -12 and -1 dBFS.
        EXPECT_GT(all.peak, 0.25) << "too quiet: not normalised";
        EXPECT_GT(all.rms, 0.01) << "practically silent";
        EXPECT_LE(all.peak, kMinusOneDb) << "peak above -1 dBFS";
        EXPECT_LT(std::fabs(all.mean), 0.01) << "DC offset";

        // A hundredth of the sample rate: 441 values at 44100, 220 at 22050. The cap at a quarter
        // of the clip keeps the head and tail windows from overlapping in very short clips.
        const std::size_t edge = std::min<std::size_t>(wav.samples.size() / 4, wav.sampleRate / 100);
        const Levels head = Measure(wav.samples, 0, edge);
        const Levels tail = Measure(wav.samples, wav.samples.size() - edge, edge);
        const double first = wav.samples.front() / 32768.0;
        const double last = wav.samples.back() / 32768.0;
        if (Loops(e.sound)) {
            // The loop seam: no jump between the last and the first sample, and the
            // loudness just before and after the seam about the same.
            EXPECT_LT(std::fabs(last - first), 0.05 * all.peak) << "jump at the loop seam";
            // The gap may be up to half of the louder side. With head 0.10, tail 0.06 and peak
            // 0.5, the gap of 0.04 stays under 0.05 + 0.005. The small share of the peak keeps two
            // nearly silent ends from failing over a tiny difference.
            EXPECT_LT(std::fabs(head.rms - tail.rms), 0.5 * std::max(head.rms, tail.rms) + 0.01 * all.peak)
                << "loudness changes at the loop seam: " << head.rms << " vs " << tail.rms;
            EXPECT_GT(wav.Seconds(), 3.0) << "a loop this short gets tiring";
        } else {
            // One-shots start and stop at silence, so they never click.
            EXPECT_LT(std::fabs(first), 0.02) << "starts with a click";
            EXPECT_LT(std::fabs(last), 0.02) << "ends with a click";
            // The last sample alone can be near zero in the middle of a loud wave, so the whole
            // tail window has to be quiet.
            EXPECT_LT(tail.peak, 0.1) << "cut off while still sounding";
        }
    }
}

TEST(SoundTable, SplashMusicFitsTheSplashScreen) {
    for (const Entry& e : LoadTable()) {
        if (e.sound != GameSounds::SplashMusic) continue;
        const TestSupport::WavFile wav = TestSupport::ReadOgg(AssetDir() + "/" + e.audio + ".ogg");
        ASSERT_TRUE(wav.error.empty()) << wav.error;
        EXPECT_LE(wav.Seconds(), 4.0);
        EXPECT_GE(wav.Seconds(), 2.0);
        // Returning on the first match means that leaving the loop normally proves the sound is
        // absent, which has to fail rather than pass with nothing checked.
        return;
    }
    FAIL() << "SplashMusic is not in the table";
}

// Without an audio device the game still times sounds by their length, read from the Ogg
// headers; it must match what a decoder produces.
TEST(SoundTable, HeaderDurationMatchesTheDecodedLength) {
    for (const Entry& e : LoadTable()) {
        SCOPED_TRACE(e.audio);
        const std::string path = AssetDir() + "/" + e.audio + ".ogg";
        const TestSupport::WavFile pcm = TestSupport::ReadOgg(path);
        ASSERT_TRUE(pcm.error.empty()) << pcm.error;
        // The tolerance is far below one sample period, about 0.000023 s at 44100, so a header
        // length that is off by a single sample fails.
        EXPECT_NEAR(engine::OggVorbisSeconds(path), pcm.Seconds(), 1e-6);
    }
    // A file that isn't Ogg and a path that doesn't exist both have to give exactly 0 instead of
    // throwing.
    EXPECT_EQ(engine::OggVorbisSeconds(AssetDir() + "/sounds/SettingsSounds.json"), 0.0);
    EXPECT_EQ(engine::OggVorbisSeconds(AssetDir() + "/sounds/no-such-file.ogg"), 0.0);
}
