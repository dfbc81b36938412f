/*
 * Converts between window enum members and their text by scanning one constant table, so both
 * directions share the same pairs. A lookup that finds no pair reports it through its return
 * value, an empty view or an empty optional, and does not throw.
 */
#include "MiniGames/Ui/Windows/EWindow.h"

#include <array>
#include <utility>

namespace MiniGames::Ui::Windows {

namespace {

// Each member needs its own row, since a member added only to the enum still compiles but has no
// name here. The size must grow with the rows: too small fails to compile, while too large leaves
// value-initialised rows pairing Menu with empty text, so an empty name would then resolve to
// Menu.
constexpr std::array<std::pair<EWindow, std::string_view>, 53> kNames{{
    {EWindow::Menu, "Menu"},
    {EWindow::SelectMenu, "SelectMenu"},
    {EWindow::Settings, "Settings"},
    {EWindow::GeneralScene, "GeneralScene"},
    {EWindow::Finish, "Finish"},
    {EWindow::ForParents, "ForParents"},
    {EWindow::Loading, "Loading"},
    {EWindow::DevTools, "DevTools"},
    {EWindow::Splash, "Splash"},
    {EWindow::PizzaFirst, "PizzaFirst"},
    {EWindow::PizzaSecond, "PizzaSecond"},
    {EWindow::PizzaThird, "PizzaThird"},
    {EWindow::PizzaFourth, "PizzaFourth"},
    {EWindow::BakerPizza, "BakerPizza"},
    {EWindow::FinishPizza, "FinishPizza"},
    {EWindow::CakeFirstWindow, "CakeFirstWindow"},
    {EWindow::SecondCake, "SecondCake"},
    {EWindow::CakeThird, "CakeThird"},
    {EWindow::FourthCake, "FourthCake"},
    {EWindow::FiveCake, "FiveCake"},
    {EWindow::CakeFinish, "CakeFinish"},
    {EWindow::LoadingRefresh, "LoadingRefresh"},
    {EWindow::FirstCocktail, "FirstCocktail"},
    {EWindow::BurgerFirst, "BurgerFirst"},
    {EWindow::SecondClearFruitCocktail, "SecondClearFruitCocktail"},
    {EWindow::SecondFruitNinja, "SecondFruitNinja"},
    {EWindow::SecondDivideFruit, "SecondDivideFruit"},
    {EWindow::MixerCocktail, "MixerCocktail"},
    {EWindow::FourSelectCap, "FourSelectCap"},
    {EWindow::FiveAdditionFruit, "FiveAdditionFruit"},
    {EWindow::FinishCoctail, "FinishCoctail"},
    {EWindow::SecondWatermelon, "SecondWatermelon"},
    {EWindow::IcecreamFirst, "IcecreamFirst"},
    {EWindow::HotdogFirst, "HotdogFirst"},
    {EWindow::SecondBurger, "SecondBurger"},
    {EWindow::BurgerThird, "BurgerThird"},
    {EWindow::FourthBurger, "FourthBurger"},
    {EWindow::BurgerFive, "BurgerFive"},
    {EWindow::IcecreamSecond, "IcecreamSecond"},
    {EWindow::IcecreamThird, "IcecreamThird"},
    {EWindow::IcecreamFourth, "IcecreamFourth"},
    {EWindow::IcecreamFive, "IcecreamFive"},
    {EWindow::IcecreamSix, "IcecreamSix"},
    {EWindow::IcecreamSeven, "IcecreamSeven"},
    {EWindow::IcecreamFinish, "IcecreamFinish"},
    {EWindow::HotdogSecond, "HotdogSecond"},
    {EWindow::HotdogThird, "HotdogThird"},
    {EWindow::HotdogFourth, "HotdogFourth"},
    {EWindow::BurgerSix, "BurgerSix"},
    {EWindow::BurgerFinish, "BurgerFinish"},
    {EWindow::HotdogFive, "HotdogFive"},
    {EWindow::HotdogSix, "HotdogSix"},
    {EWindow::HotdogFinish, "HotdogFinish"},
}};

}  // namespace

// The view refers to a string literal, so it stays valid for the whole run. Values in the enum's
// numbering gaps, such as 6 or 10, match no row and give the empty view.
std::string_view EWindowName(EWindow window) {
    for (const auto& [value, name] : kNames)
        if (value == window) return name;
    return {};
}

// Matching is case-sensitive and on the whole text: "Menu" gives EWindow::Menu, while "menu" and
// "MenuWindow" give nullopt.
std::optional<EWindow> EWindowFromName(std::string_view name) {
    for (const auto& [value, text] : kNames)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace MiniGames::Ui::Windows
