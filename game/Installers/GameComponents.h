#pragma once
// Every component type a template of this game may name: the engine's and the game's own.
// The start-up and every test world that builds the game's templates call this one function,
// so a new game-side type is registered for all of them at once. Idempotent.
namespace Installers {

void RegisterGameComponents();

}  // namespace Installers
