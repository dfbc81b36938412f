#pragma once
// What the child chose for each of the four cupcakes, carried from one cake step to the next:
// the paper form, the cream on top, and how far the current step has got (which slot or
// cupcake the dragged thing is over, how many forms are placed or filled, the hint stage).
//
// Slots and cupcakes are numbered 1 to 4; the numbered members (IsPoint1 …) name them one by
// one and the indexed ones (IsPoint(n)) serve loops over the four. A number outside 1..4 is a
// programming error and throws std::out_of_range.
#include <string>

#include "engine/reactive/ObservableValue.h"

namespace MiniGames::Systems {

class ICakePutSystem {
public:
    static constexpr int kCupcakes = 4;

    virtual ~ICakePutSystem() = default;

    // The dragged cream bag or decoration is over cupcake n.
    virtual const engine::ObservableValue<bool>& OnCakeCream(int n) const = 0;
    // The dragged form, or the batter bowl, is over slot n.
    virtual const engine::ObservableValue<bool>& IsPoint(int n) const = 0;
    // Placed forms while they are being placed, then filled forms.
    virtual const engine::ObservableValue<int>& CountCupcake() const = 0;
    // Skin of the paper form in slot n ("cupcake_blue" …); empty until a form is placed.
    virtual const engine::ObservableValue<std::string>& CupCakeSkinName(int n) const = 0;
    // Skin of the cream on cupcake n ("cream_pink" …); empty until it is creamed.
    virtual const engine::ObservableValue<std::string>& CupCakeCreamSkinName(int n) const = 0;
    // Hint stage of the filling step: 0 while forms are placed, 1 once all four are.
    virtual const engine::ObservableValue<int>& CountTutorial() const = 0;

    virtual void CreamOnCake(int n, bool value) = 0;
    virtual void CheckPoint(int n, bool value) = 0;
    // Adds `value` to CountCupcake.
    virtual void CheckCupcake(int value) = 0;
    virtual void SetCupcakeSkinName(int n, const std::string& name) = 0;
    virtual void SetCupcakeCreamSkinName(int n, const std::string& name) = 0;
    // Stores `value` (it does not add).
    virtual void AddCountTutorial(int value) = 0;
    // CountCupcake back to 0; nothing else changes.
    virtual void ResetCount() = 0;

    // The same members one by one.
    const engine::ObservableValue<bool>& OnCakeCream1() const { return OnCakeCream(1); }
    const engine::ObservableValue<bool>& OnCakeCream2() const { return OnCakeCream(2); }
    const engine::ObservableValue<bool>& OnCakeCream3() const { return OnCakeCream(3); }
    const engine::ObservableValue<bool>& OnCakeCream4() const { return OnCakeCream(4); }
    const engine::ObservableValue<bool>& IsPoint1() const { return IsPoint(1); }
    const engine::ObservableValue<bool>& IsPoint2() const { return IsPoint(2); }
    const engine::ObservableValue<bool>& IsPoint3() const { return IsPoint(3); }
    const engine::ObservableValue<bool>& IsPoint4() const { return IsPoint(4); }
    const engine::ObservableValue<std::string>& CupCakeSkinName1() const { return CupCakeSkinName(1); }
    const engine::ObservableValue<std::string>& CupCakeSkinName2() const { return CupCakeSkinName(2); }
    const engine::ObservableValue<std::string>& CupCakeSkinName3() const { return CupCakeSkinName(3); }
    const engine::ObservableValue<std::string>& CupCakeSkinName4() const { return CupCakeSkinName(4); }
    const engine::ObservableValue<std::string>& CupCakeCreamSkinName1() const { return CupCakeCreamSkinName(1); }
    const engine::ObservableValue<std::string>& CupCakeCreamSkinName2() const { return CupCakeCreamSkinName(2); }
    const engine::ObservableValue<std::string>& CupCakeCreamSkinName3() const { return CupCakeCreamSkinName(3); }
    const engine::ObservableValue<std::string>& CupCakeCreamSkinName4() const { return CupCakeCreamSkinName(4); }
    void CreamOnCake1(bool value) { CreamOnCake(1, value); }
    void CreamOnCake2(bool value) { CreamOnCake(2, value); }
    void CreamOnCake3(bool value) { CreamOnCake(3, value); }
    void CreamOnCake4(bool value) { CreamOnCake(4, value); }
    void CheckPoint1(bool value) { CheckPoint(1, value); }
    void CheckPoint2(bool value) { CheckPoint(2, value); }
    void CheckPoint3(bool value) { CheckPoint(3, value); }
    void CheckPoint4(bool value) { CheckPoint(4, value); }
    void SetCupcakeSkinName1(const std::string& name) { SetCupcakeSkinName(1, name); }
    void SetCupcakeCreamSkinName1(const std::string& name) { SetCupcakeCreamSkinName(1, name); }
    void SetCupcakeSkinName2(const std::string& name) { SetCupcakeSkinName(2, name); }
    void SetCupcakeCreamSkinName2(const std::string& name) { SetCupcakeCreamSkinName(2, name); }
    void SetCupcakeSkinName3(const std::string& name) { SetCupcakeSkinName(3, name); }
    void SetCupcakeCreamSkinName3(const std::string& name) { SetCupcakeCreamSkinName(3, name); }
    void SetCupcakeSkinName4(const std::string& name) { SetCupcakeSkinName(4, name); }
    void SetCupcakeCreamSkinName4(const std::string& name) { SetCupcakeCreamSkinName(4, name); }
};

}  // namespace MiniGames::Systems
