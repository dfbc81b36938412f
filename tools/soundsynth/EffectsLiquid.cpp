/*
 * Renders pouring, squeezing and dropping sounds, one buffer per call. A loop shapes filtered
 * noise with an envelope, bubbles or thumps are layered on top, and FinishOneShot then filters,
 * fades and normalises the result, so the levels used before it matter only relative to one
 * another. Random draws come from the caller's generator in sequence, so adding, removing or
 * reordering a draw changes whatever is drawn after it.
 */
#include "EffectKit.h"
#include "Effects.h"
#include "Mastering.h"

namespace synth {

Buffer WaterPour(Rng& rng, double seconds) {
    // A stream splashing into a bowl: a wide noise bed plus a crowd of bubbles,
    // their pitch rising a little as the bowl fills.
    Buffer out(Samples(seconds), 0.0f);
    Biquad body(Biquad::Kind::BandPass, 650.0, 0.7);
    Biquad splash(Biquad::Kind::BandPass, 2300.0, 1.1);
    Wobble wob(7.0, 0.45, 1.0, rng);
    Wobble wob2(13.0, 0.3, 1.0, rng);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        // One draw feeds both bands, so they colour the same noise while their separate wobbles
        // move them apart in level.
        const double n = rng.Bipolar();
        const double env = Window(t, seconds, 0.08, 0.35);
        out[i] = static_cast<float>(env * (0.45 * body.Process(n) * wob.Next() + 0.16 * splash.Process(n) * wob2.Next()));
    }
    Scatter(rng, 0.03, seconds - 0.1, 34.0, [&](double t) {
        // The pitch factor climbs from 1.0 towards 1.35. Halfway through the pour it is 1.175,
        // which turns a 1000 Hz draw into 1175 Hz.
        const double fill = 1.0 + 0.35 * t / seconds;
        // Bubbles follow their own window, with slightly longer ramps than the noise bed, so none
        // bursts out loudly while the stream is still fading in or dying away.
        const double env = Window(t, seconds, 0.1, 0.4);
        AddBubble(out, t, rng.Range(450.0, 1500.0) * fill, rng.Range(0.007, 0.022), rng.Range(0.05, 0.22) * env,
                  rng.Range(0.3, 0.9));
    });
    FinishOneShot(out, {9000.0, 0.005, 0.1});
    return out;
}

Buffer OilPour(Rng& rng) {
    // Oil is thick and quiet: a dark, smooth stream with slow low glugs.
    const double seconds = 2.2;
    Buffer out(Samples(seconds), 0.0f);
    Biquad body(Biquad::Kind::LowPass, 480.0, 0.9);
    Biquad sheen(Biquad::Kind::BandPass, 1300.0, 1.5);
    Wobble wob(4.0, 0.5, 1.0, rng);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double n = rng.Bipolar();
        out[i] = static_cast<float>(Window(t, seconds, 0.12, 0.45) * wob.Next() * (0.5 * body.Process(n) + 0.12 * sheen.Process(n)));
    }
    // Glugs start 0.22 to 0.38 s apart and stop before 1.85 s, leaving the last ones time to ring
    // before the fade. Each is two or three bubbles 35 ms apart.
    for (double t = 0.12; t < seconds - 0.35; t += rng.Range(0.22, 0.38)) {
        const int bubbles = 2 + rng.Below(2);
        for (int b = 0; b < bubbles; ++b)
            AddBubble(out, t + 0.035 * b, rng.Range(210.0, 480.0), rng.Range(0.03, 0.05), rng.Range(0.15, 0.3), rng.Range(0.3, 0.6));
    }
    FinishOneShot(out, {5000.0, 0.005, 0.12});
    return out;
}

Buffer DoughPour(Rng& rng) {
    // Batter sliding out of a bowl: a low gloopy flow and big slow glops.
    const double seconds = 2.2;
    Buffer out(Samples(seconds), 0.0f);
    Biquad body(Biquad::Kind::LowPass, 520.0, 1.6);
    Biquad flow(Biquad::Kind::BandPass, 900.0, 1.2);
    Wobble wob(3.0, 0.35, 1.0, rng);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double n = rng.Bipolar();
        out[i] = static_cast<float>(Window(t, seconds, 0.1, 0.5) * wob.Next() * (0.6 * body.Process(n) + 0.12 * flow.Process(n)));
    }
    // The thump has to follow the noise loop, because that loop assigns samples instead of adding
    // and would erase it.
    AddThump(out, 0.05, 340.0, 170.0, 0.06, 0.35);
    Scatter(rng, 0.15, seconds - 0.3, 5.5, [&](double t) {
        AddBubble(out, t, rng.Range(200.0, 420.0), rng.Range(0.05, 0.08), rng.Range(0.18, 0.32), rng.Range(0.25, 0.5));
    });
    FinishOneShot(out, {4000.0, 0.005, 0.12});
    return out;
}

Buffer SauceSqueeze(Rng& rng) {
    // A squeeze bottle: a sputtering "splrt" whose colour opens and closes.
    const double seconds = 1.5;
    Buffer out(Samples(seconds), 0.0f);
    Biquad bp;
    Wobble sputter(22.0, 0.0, 1.0, rng);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        // The centre sweeps from 450 Hz up to 1400 Hz at the midpoint and back; at 0.25 s the sine
        // is 0.5, giving 925 Hz. Retuning once per 32 samples saves trigonometry, and sample 0 is
        // included so the filter is configured before its first use.
        if (i % 32 == 0) bp.Set(Biquad::Kind::BandPass, 450.0 + 950.0 * std::sin(kPi * t / seconds), 2.2);
        const double s = sputter.Next();
        // Squaring the wobble exaggerates its swings and keeps the gain positive, while 0.25 stops
        // the stream from cutting out completely: s = 0.5 gives 0.5, s = 1 gives 1.25.
        out[i] = static_cast<float>(Window(t, seconds, 0.04, 0.3) * (0.25 + s * s) * bp.Process(rng.Bipolar()));
    }
    Scatter(rng, 0.1, seconds - 0.3, 6.0, [&](double t) {
        AddBubble(out, t, rng.Range(280.0, 650.0), rng.Range(0.015, 0.03), rng.Range(0.12, 0.25), 0.5);
    });
    FinishOneShot(out, {6000.0, 0.004, 0.1});
    return out;
}

Buffer CreamPipe(Rng& rng) {
    // A piping bag: airy pressure hiss, a soft squelch, a little pop at the end.
    const double seconds = 1.3;
    Buffer out(Samples(seconds), 0.0f);
    Biquad air(Biquad::Kind::BandPass, 1800.0, 0.7);
    Biquad squelch;
    Wobble pressure(9.0, 0.55, 1.0, rng);
    Wobble wet(15.0, 0.0, 1.0, rng);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        if (i % 32 == 0) squelch.Set(Biquad::Kind::BandPass, 350.0 + 450.0 * t / seconds, 3.0);
        const double n = rng.Bipolar();
        const double w = wet.Next();
        // The noise closes at 1.12 s rather than at the end of the buffer, so the pop placed at
        // 1.1 s stands almost alone.
        const double env = Window(t, 1.12, 0.15, 0.3);
        out[i] = static_cast<float>(env * (0.16 * air.Process(n) * pressure.Next() + 0.8 * w * w * squelch.Process(n)));
    }
    AddBubble(out, 1.1, 620.0, 0.015, 0.14, 0.6);
    FinishOneShot(out, {8000.0, 0.005, 0.05});
    return out;
}

Buffer DoughPlop(Rng& rng) {
    // A soft blob landing: a low thump with a wet squish on top.
    const double seconds = 0.45;
    Buffer out(Samples(seconds), 0.0f);
    AddThump(out, 0.0, 280.0, 120.0, 0.07, 0.7);
    Biquad lp(Biquad::Kind::LowPass, 800.0, 0.8);
    Biquad wet(Biquad::Kind::BandPass, 1000.0, 1.5);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double n = rng.Bipolar();
        // This adds to the thump already in the buffer. Strike returns zero for negative time, so
        // the squish enters 10 ms after the first noise burst and peaks at 20 ms.
        out[i] += static_cast<float>(0.5 * lp.Process(n) * Strike(t, 0.002, 0.03) + 0.6 * wet.Process(n) * Strike(t - 0.01, 0.01, 0.05));
    }
    FinishOneShot(out, {6000.0, 0.001, 0.05});
    return out;
}

Buffer CherrySquish(Rng& rng) {
    // A juicy "schlup": a falling band of noise, then a small plop.
    const double seconds = 0.65;
    Buffer out(Samples(seconds), 0.0f);
    Biquad bp;
    Wobble juice(25.0, 0.3, 1.0, rng);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        // The centre glides by equal ratios from 1600 Hz to 450 Hz, passing about 849 Hz at 0.16
        // s. The min holds it at 450 Hz after 0.32 s.
        if (i % 32 == 0) bp.Set(Biquad::Kind::BandPass, 1600.0 * std::pow(450.0 / 1600.0, std::min(1.0, t / 0.32)), 2.0);
        out[i] = static_cast<float>(Window(t, 0.36, 0.04, 0.15) * juice.Next() * bp.Process(rng.Bipolar()));
    }
    AddThump(out, 0.3, 300.0, 140.0, 0.05, 0.35);
    FinishOneShot(out, {7000.0, 0.003, 0.06});
    return out;
}

}  // namespace synth
