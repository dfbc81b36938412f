#pragma once
// Every game's mixing step as a child plays it, for tests that run over all five games: its
// stages in order with what each reports and unlocks, its start, its hint triggers and what its
// gestures do differently. A GameWorld plays a game's step up to any stage the way a child does.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VariantSteps.h"

namespace mixingtest {

enum class Kind { Shake, Pour, Eggs, Butter, Flour, Stir };

struct StageRow {
    Kind kind;
    std::string element;              // the shaker, jug or spoon
    std::vector<std::string> events;  // what the stage reports, in order
    std::string unmasks;              // a mask over the next ingredient, lifted at the stage's end
    GameSounds clip = GameSounds::None;  // a shaker's shake sound
    bool shakeEndMutes = false;          // a skeletal shaker whose shake ending keeps the burst silent
};

enum class Selected { None, HotDog, Burger, Cake };

struct GameRow {
    std::vector<StageRow> stages;
    GameSounds music;
    float volume;
    bool musicFirst;  // the music starts before the windows open
    Selected selected;
    std::vector<std::string> hints;  // by stage
    bool hintIdleFirst;
    float eggFadeSeconds = 0;
    std::string hintClose = "btnCloseTutorial";
};

// The hot dog, the burger and the cake: sugar, salt, a jug, three eggs, butter, a spoonful of
// flour and the stirring.
inline std::vector<StageRow> BowlStages(const std::string& jug, const std::string& jugMask, const std::string& liquid,
                                        const std::string& egg, bool saltShakeEndMutes) {
    return {
        {Kind::Shake, "sugar", {"use.sugar"}, "maskSalt0", GameSounds::Shiver},
        {Kind::Shake, "saltAnim", {"use.salt"}, jugMask, GameSounds::Sugar, saltShakeEndMutes},
        {Kind::Pour, jug, {liquid}, "maskEggs0"},
        {Kind::Eggs, "", {egg + "1", egg + "2", egg + "3"}, "maskButter0"},
        {Kind::Butter, "butter", {"cut.butter"}, "maskSpoonOrFlour0"},
        {Kind::Flour, "spoonAnim", {"take.flour", "add.flour"}, ""},
        {Kind::Stir, "spoonSkeleton", {"spoon.mix"}, ""},
    };
}

template <class Step>
const GameRow& RowOf();

template <>
inline const GameRow& RowOf<HotdogStep>() {
    static const GameRow row{BowlStages("waterAnim", "masWater0", "use.water", "add.egg.", false),
                             GameSounds::GamePlayMusicSix,
                             0.6f,
                             true,
                             Selected::HotDog,
                             {"IsSugar", "IsSalt", "IsWater", "IsEggs", "IsButter", "IsSpoonOnFlour",
                              "IsSpoonWithFlour", "IsSpoonBowl"},
                             false,
                             0.2f};
    return row;
}

// The hot dog's step with other names.
template <>
inline const GameRow& RowOf<BurgerStep>() {
    static const GameRow row = [] {
        GameRow r = RowOf<HotdogStep>();
        r.music = GameSounds::GamePlayMusicFive;
        r.selected = Selected::Burger;
        return r;
    }();
    return row;
}

template <>
inline const GameRow& RowOf<CakeStep>() {
    static const GameRow row{BowlStages("milkAnim", "maskMilk0", "use.milk", "use.egg.", true),
                             GameSounds::GamePlayMusicSecond,
                             1.0f,
                             false,
                             Selected::Cake,
                             {"IsSugar", "IsSalt", "IsMilk", "IsEggs", "IsButter", "IsSpoonFlour", "IsSpoon",
                              "IsSpoonBowl"},
                             false,
                             2.0f};
    return row;
}

template <>
inline const GameRow& RowOf<PizzaStep>() {
    static const GameRow row{
        {
            {Kind::Pour, "oilAnim", {"use.oil"}, "maskWater0"},
            {Kind::Pour, "waterAnim", {"use.water"}, "maskSpoonOrFlour1"},
            {Kind::Flour,
             "spoonAnim",
             {"take.flour.1", "add.flour.1", "take.flour.2", "add.flour.2", "take.flour.3", "add.flour.3"},
             "maskSalt0"},
            {Kind::Shake, "saltAnim", {"use.salt"}, "maskShiver0", GameSounds::Sugar, true},
            {Kind::Shake, "shiver", {"use.yeast"}, "", GameSounds::Shiver},
            {Kind::Stir, "spoonSkeleton", {"spoon.mix"}, ""},
        },
        GameSounds::GamePlayMusicFirst,
        1.0f,
        false,
        Selected::None,
        {"IsOil", "IsWater", "IsSpoonFlour", "IsSpoon", "IsSalt", "IsShiver", "IsSpoonBowl"},
        true};
    return row;
}

template <>
inline const GameRow& RowOf<IcecreamStep>() {
    static const GameRow row{
        {
            {Kind::Shake, "sugar", {"use.sugar"}, "maskVanilla0", GameSounds::Sugar},
            {Kind::Shake, "vanilla", {"use.vanilla"}, "masWater0", GameSounds::Shiver},
            {Kind::Pour, "waterAnim", {"use.milk"}, "maskButter0"},
            {Kind::Butter, "butter", {"cut.butter"}, ""},
            {Kind::Stir, "spoonSkeleton", {"spoon.mix"}, ""},
        },
        GameSounds::GamePlayMusicThird,
        0.6f,
        true,
        Selected::Cake,
        {"IsSugar", "IsVanilla", "IsMilk", "IsButter", "IsSpoon"},
        false,
        0,
        "btnTutorialClose"};
    return row;
}

// Runs `f(stage index, stage)` for every stage of a kind in the game.
template <class Step, class F>
void ForEachStage(Kind kind, F f) {
    const auto& stages = RowOf<Step>().stages;
    for (size_t i = 0; i < stages.size(); ++i) {
        if (stages[i].kind != kind) continue;
        SCOPED_TRACE(stages[i].element);
        f(i, stages[i]);
    }
}

template <class W>
bool Sent(const W& w, const std::string& action) {
    auto& a = w.analytics->actions;
    return std::find(a.begin(), a.end(), action) != a.end();
}

template <class W>
bool SentStartingWith(const W& w, const std::string& prefix) {
    auto& a = w.analytics->actions;
    return std::any_of(a.begin(), a.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
}

// Circles the held finger around the stirring circle, one step a frame.
template <class W>
void Stir(W& w, int frames, float& angle) {
    engine::Vec2 c = w.ScreenOf(w.Element("circleBG"));
    for (int i = 0; i < frames; ++i) {
        angle += 0.25f;
        w.MoveTo(c + engine::Vec2{120 * std::cos(angle), 60 * std::sin(angle)}, w.kFrame);
    }
}

// Waits for the stirring spoon to show (a step may get the bowl ready a while after its last
// ingredient); false when it never does.
template <class W>
bool WaitForTheStirringSpoon(W& w) {
    for (int i = 0; i < 600 && !w.Element("spoonSkeleton").IsActiveSelf(); ++i) w.Frame();
    return w.Element("spoonSkeleton").IsActiveSelf();
}

// Stirs until the step reports the mix (or gives up after a generous while).
template <class W>
void StirToTheEnd(W& w) {
    WaitForTheStirringSpoon(w);
    w.Down("spoonSkeleton");
    float angle = 0;
    for (int i = 0; i < 2000 && !Sent(w, "spoon.mix"); ++i) {
        if (w.view->state.isDragSpoon) w.Frame();
        else Stir(w, 1, angle);
    }
    w.Up();
    w.Wait(0.5f);
}

template <class Step>
struct GameWorld : StepWorld<Step> {
    using Base = StepWorld<Step>;
    const GameRow& row = RowOf<Step>();

    // The first stage of a kind (the nth one where a game has several).
    static size_t StageOf(Kind kind, int nth = 0) {
        const auto& stages = RowOf<Step>().stages;
        for (size_t i = 0; i < stages.size(); ++i)
            if (stages[i].kind == kind && nth-- == 0) return i;
        return stages.size();
    }
    static bool Has(Kind kind) { return StageOf(kind) < RowOf<Step>().stages.size(); }

    void PlayTo(size_t stage) {
        for (size_t i = 0; i < stage && i < row.stages.size(); ++i) Play(row.stages[i]);
    }

    void Play(const StageRow& s) {
        switch (s.kind) {
            case Kind::Shake:
                this->Carry(s.element, "SaltColider");
                this->Wait(0.3f);
                this->Strokes(40, 14);
                this->Up();
                this->Wait(0.6f);
                break;
            case Kind::Pour:
                this->Carry(s.element, "Bowl");
                this->Wait(3.5f);
                this->Up();
                this->Wait(0.6f);
                break;
            case Kind::Eggs:
                for (int i = 0; i < 3; ++i) {
                    this->Carry("eggsAnim" + std::to_string(i), "Bowl");
                    this->Up();
                    this->Wait(1.8f);
                }
                break;
            case Kind::Butter:
                LandButter();
                this->Down("halfButter");
                this->MoveBy({0, -10});
                for (int i = 0; i < 4; ++i) this->MoveBy({0, -50});
                this->Up();
                this->Wait(0.5f);
                break;
            case Kind::Flour: {
                size_t scoops = s.events.size() / 2;
                this->Carry(s.element, "Flour");
                this->Wait(1.8f);
                for (size_t k = 0; k < scoops; ++k) {
                    if (k > 0) {
                        this->MoveTo("Flour", 0.4f);
                        this->Wait(1.8f);
                    }
                    this->MoveTo("Bowl", 0.4f);
                    this->Wait(1.5f);
                }
                LeaveBowl();
                this->Up();
                this->Wait(1.5f);
                break;
            }
            case Kind::Stir: StirToTheEnd(*this); break;
        }
    }

    void LandButter() {
        this->Carry("butter", "Bowl");
        this->Up();
        this->Wait(0.7f);
    }
    void LeaveBowl() { this->MoveTo(this->finger + engine::Vec2{0, 400}, 0.3f); }

    Skeleton* SkeletonOf(const std::string& name) const {
        return this->Element(name).template GetComponent<Skeleton>();
    }
};

}  // namespace mixingtest
