#include "EffectKit.h"
#include "Effects.h"
#include "Mastering.h"

namespace synth {
namespace {

// A struck ceramic bowl: a few inharmonic partials, quickly fading.
void AddClink(Buffer& out, double start, double pitch, double amp) {
    AddPing(out, start, 1880.0 * pitch, 0.12, amp);
    AddPing(out, start, 2650.0 * pitch, 0.07, amp * 0.35);
    AddPing(out, start, 4410.0 * pitch, 0.05, amp * 0.4);
    AddPing(out, start, 6170.0 * pitch, 0.025, amp * 0.18);
}

// Band-passed noise whose centre moves along `centre(t)`.
template <typename Centre, typename Gain>
void AddSweep(Buffer& out, double start, double length, double q, Rng& rng, Centre&& centre, Gain&& gain) {
    Biquad bp;
    const std::size_t n = Samples(length);
    const std::size_t at = Samples(start);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        if (i % 16 == 0) bp.Set(Biquad::Kind::BandPass, centre(t), q);
        AddAt(out, at + i, static_cast<float>(gain(t) * bp.Process(rng.Bipolar())));
    }
}

}  // namespace

Buffer SugarSprinkle(Rng& rng) {
    // Fine grains raining from a shaker: many tiny high ticks over a soft hiss.
    const double seconds = 0.45;
    Buffer out(Samples(seconds), 0.0f);
    for (int g = 0; g < 170; ++g) {
        const double t = 0.01 - 0.08 * std::log(1.0 - 0.98 * rng.Uniform());
        const double amp = rng.Range(0.05, 0.3) * std::exp(-t / 0.12);
        if (rng.Chance(0.5)) AddPing(out, t, rng.Range(4500.0, 8500.0), rng.Range(0.0008, 0.002), amp, 0.0002);
        else AddNoiseBurst(out, t, rng.Range(0.0004, 0.0012), amp * 1.4, rng);
    }
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += static_cast<float>(0.06 * rng.Bipolar() * Strike(Seconds(i) - 0.01, 0.01, 0.09));
    Biquad hp(Biquad::Kind::HighPass, 3000.0, 0.7);
    for (float& s : out) s = static_cast<float>(hp.Process(s));
    FinishOneShot(out, {9000.0, 0.002, 0.06});
    return out;
}

Buffer ShakerRattle(Rng& rng) {
    // A shaker stroke, "ch-chk": coarse seeds hitting the walls, twice.
    const double seconds = 0.45;
    Buffer out(Samples(seconds), 0.0f);
    for (int hit = 0; hit < 2; ++hit) {
        const double at = hit == 0 ? 0.005 : 0.16;
        const double level = hit == 0 ? 0.8 : 1.0;
        for (int g = 0; g < 70; ++g) {
            const double t = at - 0.025 * std::log(1.0 - rng.Uniform() * 0.95);
            AddPing(out, t, rng.Range(2500.0, 5500.0), rng.Range(0.0015, 0.004), level * rng.Range(0.05, 0.25), 0.0003);
        }
        AddSweep(out, at, 0.2, 0.8, rng, [](double) { return 3500.0; },
                 [&](double t) { return level * 0.5 * Strike(t, 0.003, 0.035); });
    }
    Biquad hp(Biquad::Kind::HighPass, 1800.0, 0.7);
    for (float& s : out) s = static_cast<float>(hp.Process(s));
    FinishOneShot(out, {8500.0, 0.002, 0.05});
    return out;
}

Buffer SpoonScoop(Rng& rng) {
    // A spoon into flour ("fff") that touches the bowl: two soft clinks.
    const double seconds = 0.6;
    Buffer out(Samples(seconds), 0.0f);
    Biquad lp(Biquad::Kind::LowPass, 1200.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<float>(0.4 * Window(Seconds(i), 0.2, 0.03, 0.12) * lp.Process(rng.Bipolar()));
    AddClink(out, 0.09, 1.0, 0.35);
    AddClink(out, 0.2, 1.03, 0.15);
    FinishOneShot(out, {9000.0, 0.003, 0.08});
    return out;
}

Buffer SpoonStir(Rng& rng) {
    // Stirring batter: a round swish each turn, wet squelch, a clink on the rim.
    const double seconds = 5.0;
    const double turn = 0.8;
    Buffer out(Samples(seconds), 0.0f);
    Biquad swirl(Biquad::Kind::BandPass, 900.0, 1.2);
    Biquad batter(Biquad::Kind::LowPass, 320.0, 1.0);
    Wobble wet(9.0, 0.0, 1.0, rng);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double stroke = 0.5 + 0.5 * std::sin(kTwoPi * t / turn);
        const double n = rng.Bipolar();
        const double w = wet.Next();
        out[i] = static_cast<float>(Window(t, seconds, 0.3, 0.6) *
                                    (0.35 * stroke * stroke * swirl.Process(n) + 0.5 * w * w * batter.Process(n)));
    }
    for (double t = 0.35; t < seconds - 0.5; t += turn * rng.Range(0.92, 1.08))
        AddClink(out, t, rng.Range(0.97, 1.03), rng.Range(0.06, 0.13));
    FinishOneShot(out, {8000.0, 0.005, 0.2});
    return out;
}

Buffer RollingPin(Rng& rng) {
    // A wooden pin rolling over dough, forth and back: a soft low rumble.
    const double seconds = 2.6;
    Buffer out(Samples(seconds), 0.0f);
    Biquad rumble(Biquad::Kind::LowPass, 300.0, 0.8);
    Biquad grain(Biquad::Kind::BandPass, 750.0, 1.0);
    Wobble texture(30.0, 0.6, 1.0, rng);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double stroke = std::pow(std::fabs(std::sin(kPi * t / 1.3)), 0.7);
        const double n = rng.Bipolar();
        out[i] = static_cast<float>(Window(t, seconds, 0.05, 0.15) * stroke * texture.Next() *
                                    (1.0 * rumble.Process(n) + 0.35 * grain.Process(n)));
    }
    FinishOneShot(out, {4000.0, 0.005, 0.1});
    return out;
}

Buffer EggCrack(Rng& rng) {
    // A cluster of sharp shell clicks, a short crunch, then the egg drops in.
    const double seconds = 0.6;
    Buffer out(Samples(seconds), 0.0f);
    for (int c = 0; c < 7; ++c) {
        const double t = 0.01 + rng.Range(0.0, 0.045);
        AddPing(out, t, rng.Range(1800.0, 3800.0), rng.Range(0.0015, 0.004), rng.Range(0.4, 0.8), 0.0002);
        AddNoiseBurst(out, t, 0.0008, rng.Range(0.4, 0.8), rng);
    }
    for (int g = 0; g < 50; ++g) {
        const double t = rng.Range(0.05, 0.14);
        AddPing(out, t, rng.Range(2000.0, 5000.0), 0.001, rng.Range(0.05, 0.25) * std::exp(-(t - 0.05) / 0.05), 0.0002);
    }
    // The shell is brittle, not piercing: keep its clicks below the top octave.
    Biquad shell(Biquad::Kind::LowPass, 6500.0, 0.707);
    for (float& s : out) s = static_cast<float>(shell.Process(s));
    AddSweep(out, 0.3, 0.2, 1.0, rng, [](double) { return 700.0; }, [](double t) { return 0.6 * Strike(t, 0.005, 0.04); });
    AddThump(out, 0.3, 380.0, 200.0, 0.05, 0.3);
    FinishOneShot(out, {9000.0, 0.001, 0.05});
    return out;
}

Buffer KatanaSwish(Rng& rng) {
    // A blade cutting the air: a fast band-pass sweep up and down, then a faint "shing".
    const double seconds = 0.55;
    Buffer out(Samples(seconds), 0.0f);
    AddSweep(out, 0.0, 0.32, 2.5, rng,
             [](double t) { return 700.0 * std::pow(5000.0 / 700.0, std::sin(kPi * std::min(t, 0.3) / 0.3)); },
             [](double t) { return t < 0.12 ? (t / 0.12) * (t / 0.12) : std::exp(-(t - 0.12) / 0.05); });
    AddSweep(out, 0.02, 0.3, 1.5, rng,
             [](double t) { return 400.0 * std::pow(2200.0 / 400.0, std::sin(kPi * std::min(t, 0.28) / 0.28)); },
             [](double t) { return 0.5 * (t < 0.11 ? t / 0.11 : std::exp(-(t - 0.11) / 0.05)); });
    AddPing(out, 0.1, 2950.0, 0.16, 0.05, 0.01);
    AddPing(out, 0.1, 4380.0, 0.1, 0.03, 0.01);
    AddPing(out, 0.1, 5870.0, 0.07, 0.02, 0.01);
    FinishOneShot(out, {10000.0, 0.002, 0.08});
    return out;
}

Buffer KnifeChop(Rng& rng) {
    // A short swish down and a thunk on the wooden board.
    const double seconds = 0.4;
    Buffer out(Samples(seconds), 0.0f);
    AddSweep(out, 0.0, 0.075, 1.2, rng, [](double) { return 2600.0; }, [](double t) { return 0.35 * (t / 0.075) * (t / 0.075); });
    // The board: a woody "tock" with body, pitched where small speakers still play it.
    AddThump(out, 0.07, 320.0, 210.0, 0.04, 0.5);
    AddPing(out, 0.07, 820.0, 0.025, 0.45, 0.0003);
    AddPing(out, 0.07, 1630.0, 0.012, 0.25, 0.0003);
    AddSweep(out, 0.07, 0.1, 2.0, rng, [](double) { return 1100.0; }, [](double t) { return 1.4 * Strike(t, 0.0005, 0.015); });
    AddPing(out, 0.07, 2200.0, 0.002, 0.25, 0.0002);
    FinishOneShot(out, {9000.0, 0.002, 0.06});
    return out;
}

Buffer FruitPeel(Rng& rng) {
    // Skin swiped off a fruit: a wet falling swish with small tearing ticks.
    const double seconds = 0.5;
    Buffer out(Samples(seconds), 0.0f);
    AddSweep(out, 0.0, 0.42, 1.5, rng, [](double t) { return 3000.0 * std::pow(900.0 / 3000.0, std::min(1.0, t / 0.3)); },
             [](double t) { return Window(t, 0.42, 0.03, 0.2); });
    for (int g = 0; g < 40; ++g)
        AddPing(out, rng.Range(0.05, 0.35), rng.Range(1500.0, 4000.0), 0.001, rng.Range(0.05, 0.2), 0.0002);
    FinishOneShot(out, {9000.0, 0.002, 0.05});
    return out;
}

Buffer BananaPeel(Rng& rng) {
    // A peel torn down a banana: fibrous, crackly noise sliding lower, then a soft flap.
    const double seconds = 0.75;
    Buffer out(Samples(seconds), 0.0f);
    Wobble fibres(220.0, 0.0, 1.0, rng);
    AddSweep(out, 0.0, 0.6, 1.2, rng, [](double t) { return 2400.0 * std::pow(700.0 / 2400.0, std::min(1.0, t / 0.55)); },
             [&](double t) {
                 const double f = fibres.Next();
                 return Window(t, 0.6, 0.05, 0.2) * (0.3 + 1.5 * f * f * f);
             });
    AddSweep(out, 0.58, 0.15, 0.8, rng, [](double) { return 400.0; }, [](double t) { return 0.8 * Strike(t, 0.002, 0.04); });
    AddThump(out, 0.58, 170.0, 120.0, 0.03, 0.25);
    FinishOneShot(out, {8000.0, 0.002, 0.05});
    return out;
}

Buffer BlenderRun(Rng& rng) {
    // The motor spins up, hums under load with fruit knocking about, and winds down.
    const double seconds = 3.2;
    Buffer out(Samples(seconds), 0.0f);
    SawOsc motorA, motorB;
    Biquad motorTone(Biquad::Kind::LowPass, 1700.0, 0.8);
    Biquad whirrBand(Biquad::Kind::BandPass, 1100.0, 1.5);
    Wobble load(4.0, -1.0, 1.0, rng);
    Phasor blades;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        double speed = 155.0;
        if (t < 0.35) speed = 30.0 + 125.0 * (1.0 - std::exp(-t / 0.12));
        if (t > seconds - 0.5) speed = 40.0 + (155.0 - 40.0) * std::exp(-(t - (seconds - 0.5)) / 0.15);
        speed += 3.0 * load.Next();
        const double motor = motorTone.Process(0.6 * motorA.Next(speed) + 0.35 * motorB.Next(2.0 * speed * 1.003));
        const double whirr = whirrBand.Process(rng.Bipolar()) * (0.6 + 0.4 * Sine(blades.Advance(speed / 4.0)));
        out[i] = static_cast<float>(Window(t, seconds, 0.05, 0.35) * (0.35 * motor + 0.5 * whirr));
    }
    Scatter(rng, 0.4, seconds - 0.6, 4.0, [&](double t) { AddPing(out, t, rng.Range(350.0, 520.0), 0.01, rng.Range(0.08, 0.18)); });
    FinishOneShot(out, {5000.0, 0.005, 0.1});
    return out;
}

Buffer FryingLoop(Rng& rng) {
    // Sizzling oil: a bright hiss that breathes, with crackles and the odd pop.
    const double loopSeconds = 4.0;
    const double fade = 0.4;
    const double seconds = loopSeconds + fade;
    Buffer out(Samples(seconds), 0.0f);
    Biquad hp(Biquad::Kind::HighPass, 2500.0, 0.7);
    Biquad lp(Biquad::Kind::LowPass, 8000.0, 0.7);
    Wobble breathe(2.5, 0.65, 1.0, rng);
    for (float& s : out) s = static_cast<float>(0.22 * breathe.Next() * lp.Process(hp.Process(rng.Bipolar())));
    Scatter(rng, 0.0, seconds, 55.0, [&](double t) {
        const double u = rng.Uniform();
        AddPing(out, t, rng.Range(1500.0, 6000.0), rng.Range(0.0006, 0.0025), (rng.Chance(0.5) ? 1 : -1) * 0.9 * u * u * u, 0.0002);
    });
    Scatter(rng, 0.0, seconds, 3.0, [&](double t) {
        AddPing(out, t, rng.Range(800.0, 1500.0), 0.005, rng.Range(0.2, 0.4), 0.0003);
        AddNoiseBurst(out, t, 0.002, 0.12, rng);
    });
    out.resize(Samples(seconds));
    CrossfadeLoop(out, Samples(loopSeconds), Samples(fade));
    FinishLoop(out, 9000.0, Samples(0.3));
    return out;
}

Buffer OvenLoop(Rng& rng) {
    // A warm oven: fan rush, a soft electric hum, a metal tick now and then.
    const double loopSeconds = 4.0;
    const double fade = 0.5;
    const double seconds = loopSeconds + fade;
    const std::size_t loop = Samples(loopSeconds);
    Buffer out(Samples(seconds), 0.0f);
    Biquad rush(Biquad::Kind::LowPass, 700.0, 0.7);
    Biquad drone(Biquad::Kind::BandPass, 240.0, 2.0);
    for (float& s : out) {
        const double n = rng.Bipolar();
        s = static_cast<float>(0.35 * rush.Process(n) + 0.5 * drone.Process(n));
    }
    Scatter(rng, 0.0, seconds, 1.5, [&](double t) { AddPing(out, t, rng.Range(2600.0, 3400.0), 0.003, rng.Range(0.05, 0.12)); });
    out.resize(Samples(seconds));
    CrossfadeLoop(out, loop, Samples(fade));
    // Hum and the fan's slow swell repeat a whole number of times per loop, so
    // they are added after the crossfade and stay in phase across the seam.
    for (std::size_t i = 0; i < loop; ++i) {
        const double t = Seconds(i);
        const double swell = 0.85 + 0.15 * std::sin(kTwoPi * 0.5 * t);
        const double hum = 0.05 * std::sin(kTwoPi * 100.0 * t) + 0.03 * std::sin(kTwoPi * 150.0 * t) + 0.02 * std::sin(kTwoPi * 200.0 * t);
        out[i] = static_cast<float>(out[i] * swell + hum);
    }
    FinishLoop(out, 7000.0, Samples(0.3));
    return out;
}

}  // namespace synth
