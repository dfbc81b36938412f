#pragma once
// The bun-shaping view of a game: the dough, its button and the hint, found by node name in
// the step's template, and the step's counters.
#include "MiniGames/General/BunShaping/BunShapingElements.h"
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::General {

template <class Game>
class BunShapingView : public Tessel::UiView {
public:
    const BunShapingElements& Elements() const { return elements; }

    // The dough entry the next tap plays, and the stages counted for analytics.
    int countAnim = 1;
    int taps = 0;

protected:
    void BindElements() override { elements = BunShapingElements::Find(GetNode()); }

private:
    BunShapingElements elements;
};

}  // namespace MiniGames::General
