#pragma once
// Sound and analytics services that record every call, for tests that check what a screen or a
// step played and reported. Bind them in place of the real ones (or hand them to a controller).
#include <algorithm>
#include <string>
#include <vector>

#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"

namespace testsupport {

struct SoundCall {
    std::string channel;  // "music", "button", "effect", "pause", "resume", "clear"
    Tools::Sounds::GameSounds clip = Tools::Sounds::GameSounds::None;
    bool loop = false;
    float volume = 0;
};

class RecordingSounds : public Tools::Sounds::ISoundService {
public:
    using GameSounds = Tools::Sounds::GameSounds;
    std::vector<SoundCall> calls;

    void MusicPlay(GameSounds clip, bool loop, float volume) override { calls.push_back({"music", clip, loop, volume}); }
    void BtnEffectPlay(GameSounds clip, bool loop, float volume) override {
        calls.push_back({"button", clip, loop, volume});
    }
    void GameEffectPlay(GameSounds clip, bool loop, float volume) override {
        calls.push_back({"effect", clip, loop, volume});
    }
    void CreateObject(int) override {}
    void PauseGameEffect() override { calls.push_back({"pause"}); }
    void StartGameEffect() override { calls.push_back({"resume"}); }
    void ClearGameEffect() override { calls.push_back({"clear"}); }

    int Count(const std::string& channel, GameSounds clip, float volume) const {
        return int(std::count_if(calls.begin(), calls.end(), [&](const SoundCall& c) {
            return c.channel == channel && c.clip == clip && c.volume == volume;
        }));
    }
    bool Has(const std::string& channel, GameSounds clip, bool loop, float volume) const {
        return std::any_of(calls.begin(), calls.end(), [&](const SoundCall& c) {
            return c.channel == channel && c.clip == clip && c.loop == loop && c.volume == volume;
        });
    }
    // Button clicks as every button plays them.
    int Clicks() const {
        return int(std::count_if(calls.begin(), calls.end(), [](const SoundCall& c) {
            return c.channel == "button" && c.clip == GameSounds::BtnClick && !c.loop && c.volume == 1.0f;
        }));
    }
};

class RecordingAnalytics : public Tools::Analytic::IAnalyticService {
public:
    std::vector<Tools::Analytic::EventMessage> events;

    void SendEventSafe(const Tools::Analytic::EventMessage& e) override { events.push_back(e); }

    // Each event as its dotted line ("funnel.level.start.counter.1").
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(Join(e, 0));
        return out;
    }
    // A game's step events without the game name: "use.rolling.pin.1" of "start.game.pizza".
    std::vector<std::string> Steps(const std::string& game) const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.size() >= 3 && e[1] == game) out.push_back(Join(e, 2));
        return out;
    }

private:
    static std::string Join(const Tools::Analytic::EventMessage& e, size_t from) {
        std::string line;
        for (size_t i = from; i < e.size(); ++i) line += (i > from ? "." : "") + e[i];
        return line;
    }
};

}  // namespace testsupport
