// The sound service on the shipped sound table and real audio sources (the dummy driver in
// tests): channel layout, what each play call does, the looping-effect rule, pause, resume
// and clear of the effect channel.
#include <gtest/gtest.h>

#include <memory>

#include "Tools/Sounds/SettingsSounds.h"
#include "Tools/Sounds/SoundService.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "support/LogLines.h"

using Tools::Sounds::GameSounds;
using Tools::Sounds::SettingsSounds;
using Tools::Sounds::SoundService;

namespace {

// Holds a service on the shipped table under a node of its own. Playback follows the engine clock,
// so a test moves time by hand and needs no real waiting or frame loop.
class SoundServiceTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::Reset(); }
    void TearDown() override {
        // The service goes before the clock is set back, so no source is left playing across the
        // jump in time.
        service.reset();
        engine::Time::Reset();
    }
    // Dereferences without a check: the three fixed channels exist from construction, whereas an
    // unknown index gives null.
    engine::AudioSource& Music() { return *service->Channel(SoundService::kMusicChannel); }
    engine::AudioSource& Button() { return *service->Channel(SoundService::kButtonChannel); }
    engine::AudioSource& Effect() { return *service->Channel(SoundService::kGameEffectChannel); }
    // Looks in the effect list only, so it throws for music and for the button click.
    std::string Clip(GameSounds sound) { return table->SettingsSound().GetGameEffectClip(sound); }
    static void Advance(double seconds) { engine::Time::time += seconds; }

    std::shared_ptr<SettingsSounds> table = SettingsSounds::Load();
    engine::NodePtr persistent = engine::Node::Create("Persistent");
    // The service is given a raw pointer to the node. Being declared last, it is built after the
    // node and destroyed before it.
    std::unique_ptr<SoundService> service = std::make_unique<SoundService>(table, persistent.get());
};

}  // namespace

TEST_F(SoundServiceTest, ThreeChannelsUnderAnAudioManagerThatSurvivesSceneLoads) {
    engine::Node& root = service->Root();
    EXPECT_EQ(root.Name(), "AudioManager");
    // The flag keeps the sources, and with them the music, alive when a scene is replaced.
    EXPECT_TRUE(root.survivesSceneLoad);
    EXPECT_EQ(root.Parent(), persistent.get());
    ASSERT_EQ(root.ChildCount(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(root.Child(static_cast<size_t>(i))->Name(), "Source" + std::to_string(i));
        EXPECT_NE(service->Channel(i), nullptr);
    }
    // An index past the last channel answers null and doesn't throw.
    EXPECT_EQ(service->Channel(3), nullptr);

    service.reset();
    EXPECT_EQ(persistent->ChildCount(), 0u);  // the service takes its root along
}

TEST_F(SoundServiceTest, EachPlayCallUsesItsChannelAndList) {
    // Each channel gets its own clip, and music and effect differ in loop and volume, so a call
    // that reached the wrong source would show below.
    service->MusicPlay(GameSounds::MainMenuMusic, true, 0.6f);
    service->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    service->GameEffectPlay(GameSounds::Water, false, 0.8f);

    EXPECT_EQ(Music().Clip(), table->SettingsSound().GetSoundClip(GameSounds::MainMenuMusic));
    EXPECT_TRUE(Music().Loop());
    EXPECT_FLOAT_EQ(Music().Volume(), 0.6f);
    EXPECT_TRUE(Music().IsPlaying());

    EXPECT_EQ(Button().Clip(), table->SettingsSound().GetBtnEffectClip(GameSounds::BtnClick));
    EXPECT_FALSE(Button().Loop());
    EXPECT_TRUE(Button().IsPlaying());

    EXPECT_EQ(Effect().Clip(), Clip(GameSounds::Water));
    EXPECT_FLOAT_EQ(Effect().Volume(), 0.8f);
    EXPECT_TRUE(Effect().IsPlaying());
}

TEST_F(SoundServiceTest, NoneChangesNothingOnAnyChannel) {
    service->MusicPlay(GameSounds::MainMenuMusic, true, 1.0f);
    service->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    service->GameEffectPlay(GameSounds::Water, false, 0.5f);
    // Copies of the names, so the later comparison is with the state before the None calls and not
    // with the source itself.
    const std::string music = Music().Clip(), button = Button().Clip(), effect = Effect().Clip();

    testsupport::LogLines log;
    // Loop and volume differ from the earlier calls on purpose: a None that skipped the clip but
    // still applied its settings would show as a volume of 0.1.
    service->MusicPlay(GameSounds::None, false, 0.1f);
    service->BtnEffectPlay(GameSounds::None, false, 0.1f);
    service->GameEffectPlay(GameSounds::None, false, 0.1f);

    EXPECT_EQ(Music().Clip(), music);
    EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);
    EXPECT_EQ(Button().Clip(), button);
    EXPECT_EQ(Effect().Clip(), effect);
    EXPECT_FLOAT_EQ(Effect().Volume(), 0.5f);
    // The table treats None as an error, so the service has to return before it looks the sound
    // up.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(SoundServiceTest, LoopingEffectBlocksOthersUntilPausedOrCleared) {
    service->GameEffectPlay(GameSounds::Fry, true, 1.0f);
    // Time passes with the loop running, so the block is shown to last beyond the moment of the
    // start.
    Advance(5.0);
    service->GameEffectPlay(GameSounds::Knife, false, 1.0f);
    EXPECT_EQ(Effect().Clip(), Clip(GameSounds::Fry)) << "a looping effect is not replaced while it plays";
    EXPECT_TRUE(Effect().IsPlaying());

    // Pausing is enough to lift the block: the next effect replaces the paused loop and brings its
    // own loop setting.
    service->PauseGameEffect();
    service->GameEffectPlay(GameSounds::Knife, false, 0.7f);
    EXPECT_EQ(Effect().Clip(), Clip(GameSounds::Knife));
    EXPECT_TRUE(Effect().IsPlaying());
    EXPECT_FALSE(Effect().Loop());

    service->GameEffectPlay(GameSounds::Baking, true, 1.0f);  // a one-shot effect does not block
    EXPECT_EQ(Effect().Clip(), Clip(GameSounds::Baking));
    // Clears a loop that is still playing, without a pause first; that must also free the channel.
    service->ClearGameEffect();
    service->GameEffectPlay(GameSounds::Sugar, false, 1.0f);
    EXPECT_EQ(Effect().Clip(), Clip(GameSounds::Sugar));
}

TEST_F(SoundServiceTest, PauseAndStartResumeTheEffect) {
    service->GameEffectPlay(GameSounds::WaterLong, true, 1.0f);
    service->PauseGameEffect();
    EXPECT_FALSE(Effect().IsPlaying());
    EXPECT_TRUE(Effect().IsPaused());
    // Resuming needs no sound argument, because the paused source keeps its clip.
    service->StartGameEffect();
    EXPECT_TRUE(Effect().IsPlaying());
    EXPECT_EQ(Effect().Clip(), Clip(GameSounds::WaterLong));
}

TEST_F(SoundServiceTest, ClearThenStartPlaysNothing) {
    service->GameEffectPlay(GameSounds::WaterLong, true, 1.0f);
    service->PauseGameEffect();
    service->ClearGameEffect();
    // Clearing removes the clip, so this resume finds nothing to play, unlike the one after a
    // plain pause.
    service->StartGameEffect();
    EXPECT_FALSE(Effect().IsPlaying());
    EXPECT_EQ(Effect().Clip(), "");
}

TEST_F(SoundServiceTest, MusicWithoutLoopStopsAtItsEnd) {
    service->MusicPlay(GameSounds::SplashMusic, false, 1.0f);
    // The length is taken from the shipped file, so the test stays right when the music is
    // exchanged.
    auto clip = engine::AudioClip::Load(Music().Clip());
    ASSERT_NE(clip, nullptr);
    // For a clip of 10 s the checks fall at 5 s, 15 s and 35 s: in the middle, past the end, and
    // long after it.
    Advance(clip->DurationSeconds() * 0.5);
    EXPECT_TRUE(Music().IsPlaying());
    Advance(clip->DurationSeconds());
    EXPECT_FALSE(Music().IsPlaying());
    Advance(clip->DurationSeconds() * 2);
    EXPECT_FALSE(Music().IsPlaying()) << "not restarted";
}

TEST_F(SoundServiceTest, ButtonClicksLeaveMusicAndEffectAlone) {
    service->MusicPlay(GameSounds::GamePlayMusicFirst, true, 1.0f);
    service->GameEffectPlay(GameSounds::Fry, true, 1.0f);
    // The clock stands still between the clicks, so the second and third arrive while the first is
    // still sounding.
    for (int i = 0; i < 3; ++i) service->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Clip(), table->SettingsSound().GetSoundClip(GameSounds::GamePlayMusicFirst));
    EXPECT_TRUE(Effect().IsPlaying());
    EXPECT_EQ(Effect().Clip(), Clip(GameSounds::Fry));
}

TEST_F(SoundServiceTest, SoundFromTheWrongListIsReportedAndPlaysNothing) {
    service->MusicPlay(GameSounds::MainMenuMusic, true, 1.0f);
    testsupport::LogLines log;
    service->MusicPlay(GameSounds::BtnClick, false, 0.2f);   // a click is not music
    service->GameEffectPlay(GameSounds::SplashMusic, false, 1.0f);
    // The service catches the table's exception and logs it with its own prefix, so a wrong sound
    // doesn't break the caller.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[SoundService] Sound table: soundsClip has no BtnClick"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "gameEffectClip has no SplashMusic"));
    // The lookup has to fail before the source is touched: the old music stays, and at its volume
    // of 1.0 instead of the 0.2 that came with the bad call.
    EXPECT_EQ(Music().Clip(), table->SettingsSound().GetSoundClip(GameSounds::MainMenuMusic));
    EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);
    EXPECT_FALSE(Effect().IsPlaying());
}

TEST_F(SoundServiceTest, CreateObjectAddsNumberedChannels) {
    service->CreateObject(2);
    ASSERT_EQ(service->Root().ChildCount(), 5u);
    // Numbering starts again at 0 on each call, so the fourth child has the same name as the
    // first. Tell channels apart by index, not by name.
    EXPECT_EQ(service->Root().Child(3)->Name(), "Source0");
    EXPECT_EQ(service->Root().Child(4)->Name(), "Source1");
    // A count of zero is allowed and adds nothing.
    service->CreateObject(0);
    EXPECT_EQ(service->Root().ChildCount(), 5u);
}

// Written without the fixture, whose teardown releases the service before the node; here the order
// has to be the other way round.
TEST(SoundServiceLifetime, ParentTornDownBeforeTheService) {
    auto table = SettingsSounds::Load();
    auto parent = engine::Node::Create("Persistent");
    auto service = std::make_unique<SoundService>(table, parent.get());
    service->MusicPlay(GameSounds::MainMenuMusic, true, 1.0f);
    parent.reset();   // the canvas goes first at exit
    service.reset();  // must not reach the dead parent
}
