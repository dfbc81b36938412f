#pragma once
// Pieces of the scripts the end-to-end playthroughs give the real binary: the way to the
// carousel, a carry, the stirring, and the mixing step the burger, hot dog and cake share.
#include <string>

namespace testsupport {

// Splash and main menu up to the carousel, which stands on the pizza.
inline const char* const kToCarousel =
        "waituntil window Local Splash 1\n"
        "wait 4.2\n"
        "tap Menu/btnPlayAnimation\n"
        "waituntil window Local SelectMenu 10\n";

// The carousel turned to a dish and the dish pressed.
inline const char* const kPickBurger =
        "tap SelectMenu/nextButton\nwait 1.1\ntap SelectMenu/nextButton\nwait 1.1\ntap SelectMenu/buttonGame2\n";
inline const char* const kPickHotdog = "tap SelectMenu/prevButton\nwait 1.1\ntap SelectMenu/buttonGame5\n";
inline const char* const kPickCake = "tap SelectMenu/nextButton\nwait 1.1\ntap SelectMenu/buttonGame1\n";

// The finger picks `what` up, lifts it a little and carries it over `where` (still held).
inline std::string Carry(const std::string& what, const std::string& where) {
    return "down " + what + "\nmoveby 0 12 0.05\nmove " + where + " 0.4\n";
}

// The stirring, once the stirring spoon shows; the step ends under the overlay.
inline std::string Stir(const std::string& root) {
    return "waituntil active " + root + "/spoonSkeleton 4\n"
           "down " + root + "/spoonSkeleton\n"
           "circle " + root + "/circleBG 110 8 6\n"
           "up\n"
           "wait 1.5\n"
           "expect window Local GeneralScene\n";
}

// From the carousel through the mixing step of eight stages (the hot dog's, the burger's and
// the cake's): `carousel` reaches the dish and presses it, `jug` and `jugMask` name the
// liquid's elements.
inline std::string EightStagesScript(const std::string& root, const std::string& carousel, const std::string& jug,
                                     const std::string& jugMask) {
    const std::string r = root + "/";
    std::string s = kToCarousel + carousel + "waituntil active " + r + "sugar 5\n";
    s += Carry(r + "sugar", r + "SaltColider") + "strokes 40 14\nup\nwait 0.6\n";
    s += Carry(r + "saltAnim", r + "SaltColider") + "wait 0.3\nstrokes 40 14\nup\nwait 0.6\n";
    s += "expect inactive " + r + jugMask + "\n";
    s += Carry(r + jug, r + "Bowl") + "wait 3.5\nup\nwait 0.6\n";
    // The cake's eggs fade for longer; the next egg waits for the bowl either way.
    for (int egg = 0; egg < 3; ++egg)
        s += Carry(r + "eggsAnim" + std::to_string(egg), r + "Bowl") + "up\nwait 1.8\n";
    s += "expect inactive " + r + "maskButter0\n";
    s += Carry(r + "butter", r + "Bowl") + "up\nwait 0.7\n";
    s += "swipe " + r + "halfButter 0 -300 0.1\nwait 0.5\n";
    s += Carry(r + "spoonAnim", r + "Flour") + "wait 1.8\nmove " + r + "Bowl 0.4\nwait 1.5\nup\nwait 1.5\n";
    return s + Stir(root);
}

}  // namespace testsupport
