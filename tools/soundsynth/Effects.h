#pragma once
// The game's sound effects. Each takes its own random generator; the two
// loops (Fry, Baking) come back seamless.
#include "Random.h"
#include "Signal.h"

namespace synth {

// Liquids and doughs
Buffer WaterPour(Rng& rng, double seconds);
Buffer OilPour(Rng& rng);
Buffer DoughPour(Rng& rng);
Buffer SauceSqueeze(Rng& rng);
Buffer CreamPipe(Rng& rng);
Buffer DoughPlop(Rng& rng);
Buffer CherrySquish(Rng& rng);

// Kitchen work
Buffer SugarSprinkle(Rng& rng);
Buffer ShakerRattle(Rng& rng);
Buffer SpoonScoop(Rng& rng);
Buffer SpoonStir(Rng& rng);
Buffer RollingPin(Rng& rng);
Buffer EggCrack(Rng& rng);
Buffer KatanaSwish(Rng& rng);
Buffer KnifeChop(Rng& rng);
Buffer FruitPeel(Rng& rng);
Buffer BananaPeel(Rng& rng);
Buffer BlenderRun(Rng& rng);
Buffer FryingLoop(Rng& rng);
Buffer OvenLoop(Rng& rng);

// Interface and celebration
Buffer ButtonClick(Rng& rng);
Buffer HappyCheer(Rng& rng);
Buffer FinishFanfare(Rng& rng);

}  // namespace synth
