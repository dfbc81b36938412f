#pragma once
// The whole pizza game as a script of finger verbs, from the splash through the carousel,
// every pizza step and the finish back to the carousel: the end-to-end test plays it, the
// frame-time benchmark measures it.
#include <string>

namespace testsupport {

inline std::string Carry(const std::string& what, const std::string& where) {
    return "down " + what + "\nmoveby 0 12 0.05\nmove " + where + " 0.4\n";
}

// Splash, menu, carousel, and the pizza's mixing step up to the rolling.
inline std::string PizzaToTheRolling() {
    std::string s =
        "waituntil window Local Splash 1\n"
        "wait 4.2\n"
        "tap Menu/btnPlayAnimation\n"
        "waituntil window Local SelectMenu 10\n"
        "tap SelectMenu/buttonGame0\n"
        "waituntil active PizzaFirst/oilAnim 5\n";
    s += Carry("PizzaFirst/oilAnim", "PizzaFirst/Bowl") + "wait 3.5\nup\nwait 0.6\n";
    s += Carry("PizzaFirst/waterAnim", "PizzaFirst/Bowl") + "wait 3.5\nup\nwait 0.6\n";
    s += Carry("PizzaFirst/spoonAnim", "PizzaFirst/Flour") + "wait 1.8\n";
    for (int scoop = 0; scoop < 3; ++scoop) {
        if (scoop > 0) s += "move PizzaFirst/Flour 0.4\nwait 1.8\n";
        s += "move PizzaFirst/Bowl 0.4\nwait 1.5\n";
    }
    s += "moveby 0 400 0.3\nup\nwait 0.8\n";
    s += Carry("PizzaFirst/saltAnim", "PizzaFirst/SaltColider") + "wait 0.3\nstrokes 40 14\nup\nwait 0.6\n";
    s += Carry("PizzaFirst/shiver", "PizzaFirst/SaltColider") + "wait 0.3\nstrokes 40 14\nup\nwait 0.6\n";
    s += "waituntil active PizzaFirst/spoonSkeleton 4\n"
         "down PizzaFirst/spoonSkeleton\n"
         "circle PizzaFirst/circleBG 110 8 6\n"
         "up\n";
    return s;
}

inline std::string PizzaSteps(const std::string& shots) {
    auto shot = [&](const std::string& name) { return shots.empty() ? "" : "shot " + shots + "/" + name + ".png\n"; };
    std::string s = "waituntil active PizzaSecond/rollingPin 5\nwait 0.3\n" + shot("e2e_1_rolling");
    // The pin is moved by the scroll bar laid over it; its handle sits on the pin.
    s += "down PizzaSecond/scrollBar/handle\nmoveby 0 -10 0.05\n";
    for (int i = 0; i < 7; ++i) s += "moveby 0 -300 0.4\nmoveby 0 300 0.4\n";
    s += "up\n"
         "waituntil active PizzaSecond/animTortilla 2\n"
         "wait 1.0\n"
         "down PizzaSecond/rollingPinSkeleton\n"
         "wait 5\n"
         "up\n"
         "waituntil active PizzaThird/animSouce0 3\n"
         "expect window Local GeneralScene\n";
    s += Carry("PizzaThird/animSouce0", "PizzaThird/Dough") + "up\nwait 5\n" + shot("e2e_2_sauce");
    s += "down PizzaThird/scrollbarCheese\nmoveby 0 -12 0.05\nstrokes 16 205\nup\n"
         "waituntil active PizzaFourth/ingredients0 3\n";
    const int offsets[9][2] = {{-110, 110}, {0, 130}, {110, 110}, {-130, 0}, {0, 0},
                               {130, 0},    {-110, -110}, {0, -130}, {110, -110}};
    for (int i = 0; i < 9; ++i)
        s += Carry("PizzaFourth/ingredients" + std::to_string(i), "PizzaFourth/Dough") + "moveby " +
             std::to_string(offsets[i][0]) + " " + std::to_string(offsets[i][1]) + " 0.1\nwait 0.1\nup\n";
    s += shot("e2e_3_toppings");
    s += "tap PizzaFourth/btnNext\n"
         "waituntil active BakerPizza/point2 2\n"
         "wait 4.8\n";
    // Nine quick taps from the floor fill the bar; the ninth moves the pizza to the finish.
    for (int i = 0; i < 9; ++i) s += "tap BakerPizza/bakerBtn\nwait 0.05\n";
    s += "waituntil active FinishPizza/skeletonAnimal 3\nwait 1\n" + shot("e2e_4_finish_pizza");
    s += "waituntil window Local Finish 6\n"
         "wait 1.5\n" +
         shot("e2e_5_finish_window") +
         "tap Finish/btnPlay\n"
         "waituntil window Local SelectMenu 10\n";
    return s;
}

}  // namespace testsupport
