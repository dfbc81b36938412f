/*
 * Exercises audio sources in two modes, with SDL's dummy driver and with a driver name that does
 * not exist, and mostly expects the same play state from both. The fixture writes short WAV files
 * into a temporary asset directory, hangs sources under one parent node and lets tests set
 * Time::time by hand, so the end of a clip follows from arithmetic instead of waiting. The audio
 * system, asset directory, clock and SDL_AUDIODRIVER are shared by the process, so setup and
 * teardown both reset them. Separate tests cover building the component from JSON and decoding a
 * long Ogg file in the background.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include <SDL2/SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "support/LogLines.h"
#include "support/TempDir.h"

using engine::AudioSource;
using engine::AudioSystem;
using engine::Time;
using testsupport::LogLines;
using testsupport::TempDir;

namespace {

// 16-bit mono PCM, a soft sine.
void WriteWav(const std::filesystem::path& path, double seconds, int rate = 22050) {
    // Half a second at the default 22050 Hz gives 11025 samples, and at two bytes per mono sample
    // 22050 data bytes.
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Both writers copy the value's bytes as they lie in memory. RIFF stores numbers low byte
    // first, so the header comes out right on a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 4 for "WAVE", 24 for the format
    // chunk and 8 for the data chunk's header make 36, plus the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame and bits per sample. The three must agree: 2 bytes
    // per frame is 16 bits on one channel.
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // The sine is negative half the time, so it goes through int16_t first: converting a negative
    // double straight to an unsigned type is undefined.
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.05))));
}

enum class Mode { Device, Silent };

class AudioSourceTest : public ::testing::TestWithParam<Mode> {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        // Copied into a string because the setenv below may invalidate the pointer from getenv.
        // The optional keeps an unset variable apart from an empty one, so TearDown can restore
        // either.
        savedDriver_ = driver ? std::optional<std::string>(driver) : std::nullopt;
        // Silent: a driver that does not exist stands for a device that is not there.
        ::setenv("SDL_AUDIODRIVER", GetParam() == Mode::Device ? "dummy" : "no-such-driver", 1);
        // The driver name matters when a device is opened, so a device left open by an earlier
        // test has to be closed first.
        AudioSystem::Shutdown();
        std::filesystem::create_directories(assets_ / "sounds");
        WriteWav(assets_ / "sounds/beep.wav", 0.5);
        WriteWav(assets_ / "sounds/other.wav", 0.25);
        std::ofstream(assets_ / "sounds/broken.wav") << "not a sound";
        engine::Resources::SetAssetDir(assets_.Path().string());
        Time::Reset();
    }
    void TearDown() override {
        // The sources go while the audio system is still up; shutting down comes after them.
        node_.reset();
        AudioSystem::Shutdown();
        engine::Resources::SetAssetDir("");
        if (savedDriver_)
            ::setenv("SDL_AUDIODRIVER", savedDriver_->c_str(), 1);
        else
            ::unsetenv("SDL_AUDIODRIVER");
        Time::Reset();
    }
    // Adds a new child node with its own source on each call, named by the current child count
    // (Source0, Source1 and so on). The node tree owns the component, so the reference is good
    // until that child is destroyed or node_ is reset. Clip names carry no file extension.
    AudioSource& Source(const std::string& clip = "sounds/beep") {
        if (!node_) node_ = engine::Node::Create("AudioManager");
        auto child = engine::Node::Create("Source" + std::to_string(node_->ChildCount()));
        node_->AddChild(child);
        auto* source = child->AddComponent<AudioSource>();
        source->SetClip(clip);
        return *source;
    }

    TempDir assets_;
    engine::NodePtr node_;
    std::optional<std::string> savedDriver_;
};

TEST_P(AudioSourceTest, OpensTheDeviceOrSaysOnceThatItRunsSilent) {
    LogLines log;
    // Three separate sources play, so the notice has to be given once for the whole system and not
    // once per source.
    for (int i = 0; i < 3; ++i) Source().Play();
    const std::string line = "[Audio] No audio device: running silent";
    int said = 0;
    for (auto& l : log.All()) said += l.text == line;
    EXPECT_EQ(said, GetParam() == Mode::Silent ? 1 : 0);
    EXPECT_EQ(AudioSystem::IsSilent(), GetParam() == Mode::Silent);
}

TEST_P(AudioSourceTest, OneShotPlaysForItsLengthOfGameTimeMinusPauses) {
    AudioSource& s = Source();
    EXPECT_FALSE(s.IsPlaying());
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
    Time::time = 0.3;
    EXPECT_TRUE(s.IsPlaying());
    s.Pause();
    EXPECT_FALSE(s.IsPlaying());  // a paused source is not playing
    EXPECT_TRUE(s.IsPaused());
    Time::time = 5.0;
    EXPECT_FALSE(s.IsPlaying());
    // 0.3 s were played before the pause and the time from 0.3 to 5.0 does not count. The
    // remaining 0.2 s put the end at 5.2, between the two times checked below.
    s.Resume();
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_FALSE(s.IsPaused());
    Time::time = 5.15;  // 0.45 s played
    EXPECT_TRUE(s.IsPlaying());
    Time::time = 5.25;  // 0.55 s played: over
    EXPECT_FALSE(s.IsPlaying());
}

TEST_P(AudioSourceTest, LoopPlaysUntilStopped) {
    AudioSource& s = Source();
    s.SetLoop(true);
    s.Play();
    Time::time = 100;
    EXPECT_TRUE(s.IsPlaying());
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
    s.UnPause();  // resume does nothing after a stop
    EXPECT_FALSE(s.IsPlaying());
}

TEST_P(AudioSourceTest, LoopFlagAppliesFromTheNextPlay) {
    AudioSource& s = Source();
    s.Play();
    // Setting the flag during playback leaves the running one-shot alone, so at 1 s the 0.5 s clip
    // is over. Only the second Play picks the loop up.
    s.SetLoop(true);
    Time::time = 1;
    EXPECT_FALSE(s.IsPlaying());
    s.Play();
    Time::time = 10;
    EXPECT_TRUE(s.IsPlaying());
}

TEST_P(AudioSourceTest, PlayRestartsFromTheBeginning) {
    AudioSource& s = Source();
    s.Play();
    Time::time = 0.4;
    s.Play();
    // The restart at 0.4 moved the end from 0.5 to 0.9, so a source that ignored the second Play
    // would be silent by now.
    Time::time = 0.8;
    EXPECT_TRUE(s.IsPlaying());
    s.Pause();
    s.Play();  // also from a pause
    EXPECT_TRUE(s.IsPlaying());
    // The restart at 0.8 put the end at 1.3.
    Time::time = 1.35;
    EXPECT_FALSE(s.IsPlaying());
}

TEST_P(AudioSourceTest, ClearingTheClipSilencesAndNothingResumes) {
    AudioSource& s = Source();
    s.SetLoop(true);
    s.Play();
    s.Pause();
    // Clearing the clip drops the pause as well, which leaves UnPause nothing to continue, and
    // Play without a clip does nothing.
    s.SetClip("");
    EXPECT_FALSE(s.IsPaused());
    s.UnPause();
    EXPECT_FALSE(s.IsPlaying());
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
}

TEST_P(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
    AudioSource& s = Source();
    s.SetLoop(true);
    s.Play();
    s.SetClip("sounds/beep");  // the same clip: nothing changes
    EXPECT_TRUE(s.IsPlaying());
    s.SetClip("sounds/other");
    EXPECT_FALSE(s.IsPlaying());
    s.SetLoop(false);
    // The clock still stands at 0, so the checks at 0.2 and 0.3 fall on either side of the new
    // clip's end.
    s.Play();
    Time::time = 0.2;
    EXPECT_TRUE(s.IsPlaying());
    Time::time = 0.3;  // the new clip's 0.25 s, not the old one's 0.5 s
    EXPECT_FALSE(s.IsPlaying());
}

TEST_P(AudioSourceTest, MissingOrUndecodableClipPlaysNothingAndIsReportedOnce) {
    for (const char* clip : {"sounds/nowhere", "sounds/broken"}) {
        SCOPED_TRACE(clip);
        if (GetParam() == Mode::Silent && std::string(clip) == "sounds/broken") continue;  // not decoded when silent
        LogLines log;
        AudioSource& s = Source(clip);
        s.Play();
        s.Play();
        // A second source with the same clip shows that the report is kept per clip and not per
        // source: three Play calls, one log line naming it.
        Source(clip).Play();
        EXPECT_FALSE(s.IsPlaying());
        int reports = 0;
        for (auto& l : log.All()) reports += l.text.find(clip) != std::string::npos;
        EXPECT_EQ(reports, 1);
    }
}

TEST_P(AudioSourceTest, ClipsAreLoadedOnce) {
    auto a = engine::AudioClip::Load("sounds/beep");
    auto b = engine::AudioClip::Load("sounds/beep");
    ASSERT_NE(a, nullptr);
    // Compares pointers: both calls must hand back the same clip object, not two equal ones.
    EXPECT_EQ(a, b);
    EXPECT_NEAR(a->DurationSeconds(), 0.5, 0.01);
}

TEST_P(AudioSourceTest, ManySourcesPlayTogether) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 12; ++i) sources.push_back(&Source());  // more than the mixer's default channels
    for (auto* s : sources) {
        s->SetLoop(true);
        s->Play();
    }
    for (auto* s : sources) EXPECT_TRUE(s->IsPlaying());
    sources[3]->Stop();
    EXPECT_FALSE(sources[3]->IsPlaying());
    EXPECT_TRUE(sources[4]->IsPlaying());
    // A destroyed source frees its channel for a new one.
    node_->Child(5)->Destroy();
    // Destroy only queues the node; the flush carries it out, and the source with its channel goes
    // then.
    engine::DestroyQueue::Flush(0);
    AudioSource& fresh = Source();
    fresh.Play();
    EXPECT_TRUE(fresh.IsPlaying());
}

TEST_P(AudioSourceTest, HidingTheNodeStopsTheSound) {
    AudioSource& s = Source();
    s.SetLoop(true);
    s.Play();
    s.GetNode().SetActive(false);
    EXPECT_FALSE(s.IsPlaying());
    // Hiding stops the sound rather than pausing it, so even a looping source stays quiet when its
    // node is shown again.
    s.GetNode().SetActive(true);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_P(AudioSourceTest, VolumeIsClamped) {
    AudioSource& s = Source();
    s.SetVolume(1.7f);
    EXPECT_EQ(s.Volume(), 1.0f);
    s.SetVolume(-0.5f);
    EXPECT_EQ(s.Volume(), 0.0f);
    // NaN compares false with both limits, so an ordinary clamp may let it through; the volume
    // must still read 0 here.
    s.SetVolume(std::nanf(""));
    EXPECT_EQ(s.Volume(), 0.0f);
    s.SetVolume(0.4f);
    s.Play();
    EXPECT_EQ(s.Volume(), 0.4f);
}

// Runs the suite once per mode and names the runs Device and Silent. gtest expands this at
// startup, so the TEST_P further down is included too.
INSTANTIATE_TEST_SUITE_P(Modes, AudioSourceTest, ::testing::Values(Mode::Device, Mode::Silent),
                         [](const auto& info) { return info.param == Mode::Device ? "Device" : "Silent"; });

TEST(AudioSourceTemplate, FieldsFromJsonAndCloning) {
    // The factory lookup below finds nothing until the engine's components are registered.
    engine::RegisterEngineComponents();
    const auto* factory = engine::ComponentRegistry::Find("AudioSource");
    ASSERT_NE(factory, nullptr);
    auto component = (*factory)(nlohmann::json{{"clip", "sounds/music_menu"}, {"volume", 0.5}, {"loop", true}});
    auto* source = dynamic_cast<AudioSource*>(component.get());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Clip(), "sounds/music_menu");
    EXPECT_EQ(source->Volume(), 0.5f);
    EXPECT_TRUE(source->Loop());

    auto copy = source->Clone();
    auto* copied = dynamic_cast<AudioSource*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Clip(), "sounds/music_menu");
    EXPECT_EQ(copied->Volume(), 0.5f);
    EXPECT_TRUE(copied->Loop());
    // The copy takes over the settings and starts out not playing.
    EXPECT_FALSE(copied->IsPlaying());

    auto defaults = (*factory)(nlohmann::json::object());
    EXPECT_EQ(dynamic_cast<AudioSource*>(defaults.get())->Volume(), 1.0f);

    // Wrong types are refused rather than converted: the number 1 does not pass for true, and an
    // array does not pass for an empty set of fields.
    for (auto bad : {nlohmann::json{{"clip", 3}}, nlohmann::json{{"volume", "loud"}}, nlohmann::json{{"loop", 1}},
                     nlohmann::json::array()})
        EXPECT_THROW((*factory)(bad), std::runtime_error) << bad.dump();
}

}  // namespace

// Music decodes in the background: a source asked to play it counts as playing at once (in
// game time, for the file's length) and its channel starts when the samples arrive, unless it
// was stopped meanwhile. Closing the device with a decode pending loses nothing and leaks nothing.
TEST_P(AudioSourceTest, LongOggDecodesInTheBackgroundAndJoinsWhenReady) {
    const char* shipped = std::getenv("LD_ASSET_DIR");
    if (!shipped) GTEST_SKIP() << "LD_ASSET_DIR names the built assets";
    std::filesystem::path music = std::filesystem::path(shipped) / "sounds/music_main_menu.ogg";
    // A smaller file would not take the background path, and the test would prove nothing.
    ASSERT_GE(std::filesystem::file_size(music), engine::AudioClip::kBackgroundFromBytes);
    std::filesystem::copy_file(music, assets_ / "sounds/music.ogg");
    // Clips are shared by name, so a second name is needed to get a separate decode for the source
    // that is stopped.
    std::filesystem::copy_file(music, assets_ / "sounds/music2.ogg");

    AudioSource& playing = Source("sounds/music");
    AudioSource& stopped = Source("sounds/music2");
    playing.SetLoop(true);
    playing.Play();
    stopped.Play();
    auto clip = engine::AudioClip::Load("sounds/music");
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->DurationSeconds(), 5.0);  // known before any sample is decoded
    EXPECT_TRUE(playing.IsPlaying());
    stopped.Stop();
    // Waits for the decodes of both clips, including the one whose source was stopped meanwhile.
    engine::AudioDecoder::WaitIdle();
    EXPECT_FALSE(clip->Decoding());
    // Finished samples do not start a channel by themselves: the source joins in during its node's
    // update.
    node_->UpdateTree(1.0f / 60);
    if (GetParam() == Mode::Device) {
        ASSERT_NE(clip->Chunk(), nullptr);
        // With -1 SDL_mixer counts the playing channels over the whole mixer, so a stopped source
        // that started late would make it 2.
        EXPECT_EQ(Mix_Playing(-1), 1) << "only the source still playing joined in";
    } else {
        EXPECT_EQ(clip->Chunk(), nullptr);  // silent: nothing to decode into
    }
    EXPECT_TRUE(playing.IsPlaying());

    // A decode still pending when the device closes.
    std::filesystem::copy_file(music, assets_ / "sounds/music3.ogg");
    // There is no WaitIdle here on purpose, so that Shutdown meets unfinished work. It has to
    // return without a crash or a hang.
    Source("sounds/music3").Play();
    AudioSystem::Shutdown();
}
