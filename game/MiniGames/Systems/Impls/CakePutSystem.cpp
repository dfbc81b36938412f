/*
 * Implements the per-cupcake state as arrays behind numbers that start at 1. Every numbered call
 * goes through Index first, so a bad number throws before any value is read or changed. The two
 * counters belong to the whole set and take no number.
 */
#include "MiniGames/Systems/Impls/CakePutSystem.h"

#include <stdexcept>

namespace MiniGames::Systems {

namespace {
// Turns cupcake 1 to 4 into array position 0 to 3; 0 and 5 both throw.
size_t Index(int n) {
    if (n < 1 || n > ICakePutSystem::kCupcakes)
        throw std::out_of_range("[CakePutSystem] no cupcake " + std::to_string(n) + ", they are numbered 1 to 4");
    // The cast comes after the check, so a negative number cannot wrap into a huge position.
    return size_t(n - 1);
}
}  // namespace

const engine::ObservableValue<bool>& CakePutSystem::OnCakeCream(int n) const { return _creamOnCake[Index(n)]; }
const engine::ObservableValue<bool>& CakePutSystem::IsPoint(int n) const { return _isPoint[Index(n)]; }
const engine::ObservableValue<std::string>& CakePutSystem::CupCakeSkinName(int n) const {
    return _cupCakeSkinName[Index(n)];
}
const engine::ObservableValue<std::string>& CakePutSystem::CupCakeCreamSkinName(int n) const {
    return _cupCakeCreamSkinName[Index(n)];
}

void CakePutSystem::CreamOnCake(int n, bool value) { _creamOnCake[Index(n)].Set(value); }
void CakePutSystem::CheckPoint(int n, bool value) { _isPoint[Index(n)].Set(value); }
// Adds to the current count without a limit: at 3, a value of 1 gives 4 and -1 gives 2.
void CakePutSystem::CheckCupcake(int value) { _isCheckCupcake.Set(_isCheckCupcake.Value() + value); }
void CakePutSystem::SetCupcakeSkinName(int n, const std::string& name) { _cupCakeSkinName[Index(n)].Set(name); }
void CakePutSystem::SetCupcakeCreamSkinName(int n, const std::string& name) {
    _cupCakeCreamSkinName[Index(n)].Set(name);
}
void CakePutSystem::AddCountTutorial(int value) { _countTutorial.Set(value); }
void CakePutSystem::ResetCount() { _isCheckCupcake.Set(0); }

}  // namespace MiniGames::Systems
