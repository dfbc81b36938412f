#pragma once
// The names of the game's windows. A window's Name() is the text of its member, so windows
// can be opened by name and scripts can ask for them ("expect window Local Menu").
#include <optional>
#include <string_view>

namespace MiniGames::Ui::Windows {

enum class EWindow : int {
    Menu = 0,
    SelectMenu = 1,
    Settings = 2,
    GeneralScene = 3,
    Finish = 4,
    ForParents = 5,
    Loading = 8,
    DevTools = 9,  // no window uses it
    Splash = 12,
    PizzaFirst = 13,
    PizzaSecond = 14,
    PizzaThird = 15,
    PizzaFourth = 16,
    BakerPizza = 17,
    FinishPizza = 18,
    CakeFirstWindow = 19,
    SecondCake = 20,
    CakeThird = 21,
    FourthCake = 22,
    FiveCake = 23,
    CakeFinish = 24,
    LoadingRefresh = 25,
    FirstCocktail = 26,
    BurgerFirst = 27,
    SecondClearFruitCocktail = 28,
    SecondFruitNinja = 29,
    SecondDivideFruit = 30,
    MixerCocktail = 31,
    FourSelectCap = 32,
    FiveAdditionFruit = 33,
    FinishCoctail = 34,
    SecondWatermelon = 35,
    IcecreamFirst = 36,
    HotdogFirst = 37,
    SecondBurger = 38,
    BurgerThird = 39,
    FourthBurger = 40,
    BurgerFive = 41,
    IcecreamSecond = 42,
    IcecreamThird = 43,
    IcecreamFourth = 44,
    IcecreamFive = 45,
    IcecreamSix = 46,
    IcecreamSeven = 47,
    IcecreamFinish = 48,
    HotdogSecond = 49,
    HotdogThird = 50,
    HotdogFourth = 51,
    BurgerSix = 52,
    BurgerFinish = 53,
    HotdogFive = 54,
    HotdogSix = 55,
    HotdogFinish = 56,
};

// The member's name ("SelectMenu"); empty for a number that is no member.
std::string_view EWindowName(EWindow window);
// The member of that exact name.
std::optional<EWindow> EWindowFromName(std::string_view name);

}  // namespace MiniGames::Ui::Windows
