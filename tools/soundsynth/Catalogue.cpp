/*
 * Pairs each output name with a function that renders its samples, so a caller can run the whole
 * list without knowing the generators. Effects that take just an Rng go in as they are, while
 * tunes take a plain seed and need an adapter. WaterPour fills two entries, with its length bound
 * to 1.6 and 3.6 seconds.
 */
#include "Catalogue.h"

#include "Effects.h"
#include "Tunes.h"

namespace synth {

std::vector<SoundRecipe> AllSounds() {
    // Draws one number from the recipe's generator as the tune's seed. The function pointer is
    // captured by copy, so the recipe still works after AllSounds returns.
    auto tune = [](Buffer (*fn)(std::uint64_t)) { return [fn](Rng& rng) { return fn(rng.Next()); }; };
    return {
        {"music_splash", tune(SplashJingle)},
        {"music_main_menu", tune(MenuTune)},
        {"music_game_first", tune(PizzaTune)},
        {"music_game_second", tune(CakeTune)},
        {"music_game_third", tune(IceCreamTune)},
        {"music_game_fourth", tune(CocktailTune)},
        {"music_game_five", tune(BurgerTune)},
        {"music_game_six", tune(HotDogTune)},
        {"btn_click", ButtonClick},
        {"water", [](Rng& rng) { return WaterPour(rng, 1.6); }},
        {"oil", OilPour},
        {"sugar", SugarSprinkle},
        {"shiver", ShakerRattle},
        {"water_long", [](Rng& rng) { return WaterPour(rng, 3.6); }},
        {"spoon", SpoonScoop},
        {"mix_spoon", SpoonStir},
        {"rolling", RollingPin},
        {"sauce", SauceSqueeze},
        {"baking", OvenLoop},
        {"happy", HappyCheer},
        {"finish", FinishFanfare},
        {"eggs", EggCrack},
        {"katana", KatanaSwish},
        {"dough_pour", DoughPour},
        {"cream", CreamPipe},
        {"put_dough", DoughPlop},
        {"blender", BlenderRun},
        {"clear_fruit", FruitPeel},
        {"knife", KnifeChop},
        {"fry", FryingLoop},
        {"dough_pour_1", CherrySquish},
        {"peeling_banana", BananaPeel},
    };
}

}  // namespace synth
