#pragma once
// The bun-cutting view of a game: the upper half of the bun, the cutting line, the area that
// takes the swipe and the hint, found by node name in the step's template; and whether the
// bun has been cut.
#include "MiniGames/General/BunCut/BunCutStep.h"
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::General {

template <class Game>
class BunCutView : public Tessel::UiView {
public:
    const BunCutElements& Elements() const { return elements; }

    bool isCut = false;

protected:
    void BindElements() override { elements = BunCutElements::Find(GetNode()); }

private:
    BunCutElements elements;
};

}  // namespace MiniGames::General
