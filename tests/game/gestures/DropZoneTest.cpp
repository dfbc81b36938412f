// Drop zones by name: overlapping zones count as one place, other objects do not count.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GestureBench.h"
#include "MiniGames/General/Gestures/DropZone.h"

namespace gesturetest {
namespace {

using MiniGames::General::Gestures::DropZone;

// The whole list of calls is compared in order, so an extra, missing or swapped call fails the
// case.
struct ZoneCase {
    const char* name;
    std::vector<const char*> path;  // places the shaker visits, one after another
    std::vector<std::string> heard;
    bool overAtTheEnd;
};

TEST(DropZone, OverlappingZonesCountAsOnePlaceAndOthersAreIgnored) {
    const ZoneCase cases[] = {
        {"into the bowl and out", {"Bowl", "away"}, {"enter:Bowl", "left"}, false},
        {"from the bowl up into the zone above it and back out",
         {"Bowl", "overlap", "SaltColider", "away"},
         {"enter:Bowl", "enter:SaltColider", "left"},
         false},
        {"leaving one zone while over the other is no leaving", {"overlap", "Bowl"}, {"enter:Bowl", "enter:SaltColider"}, true},
        {"a plate is no zone", {"Plate", "away"}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GestureBench b;
        engine::Node& shaker = b.Element("shaker");
        // Small, so that it can sit in one zone alone.
        shaker.sizeDelta = {40, 40};
        std::vector<std::string> heard;
        DropZone zone(shaker, {"Bowl", "SaltColider"});
        auto wired = zone.Wire([&](const engine::Contact2D& k) { heard.push_back("enter:" + k.otherName); },
                               [&] { heard.push_back("left"); });
        for (const char* place : c.path) {
            // The bowl reaches from y -300 to 100 and SaltColider from 0 to 300, so they share 0
            // to 100. With 20 units to each side of its centre, the shaker at 30 touches both, at
            // -250 just the bowl and at 280 just SaltColider.
            engine::Vec2 to = std::string(place) == "away"      ? engine::Vec2{-900, 500}
                              : std::string(place) == "overlap" ? engine::Vec2{0, 30}
                              : std::string(place) == "Bowl"    ? engine::Vec2{0, -250}
                              : std::string(place) == "SaltColider" ? engine::Vec2{0, 280}
                                                                     : engine::Vec2{700, -300};
            shaker.anchoredPosition = to;
            // The element is set down directly, not dragged, so frames have to pass before the
            // contacts are noticed.
            b.Wait(0.1f);
        }
        EXPECT_EQ(heard, c.heard);
        // In the third case the shaker has left SaltColider but still sits in the bowl, so the
        // place as a whole is not left.
        EXPECT_EQ(zone.IsOver(), c.overAtTheEnd);
    }
}

TEST(DropZone, NoCallbacksOnceTheSubscriptionIsGone) {
    GestureBench b;
    engine::Node& shaker = b.Element("shaker");
    int heard = 0;
    DropZone zone(shaker, {"Bowl"});
    {
        // The subscription ends with this block while the zone itself lives on.
        auto wired = zone.Wire([&](const engine::Contact2D&) { ++heard; }, [&] { ++heard; });
    }
    // This is the centre of the bowl, where a live subscription would be heard.
    shaker.anchoredPosition = {0, -100};
    b.Wait(0.1f);
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace gesturetest
