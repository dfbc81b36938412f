/*
 * Builds the event arrays that the analytics service sends. Element 0 is the event name and the
 * elements after it become nested parameter keys, the last one a value. Dots inside an element do
 * not split it.
 */
#include "Tools/Analytic/AnalyticConstants.h"

namespace Tools::Analytic {
namespace {
// A compile-time constant, so it is ready before the shared events below are constructed during
// static initialisation.
constexpr const char* kFunnel = "funnel";
}

const EventMessage AnalyticConstants::ImpressionSplash{kFunnel, "splashscreen"};
// Sent as the event "funnel" with the parameters {"main.menu": "play.click"}.
const EventMessage AnalyticConstants::MainMenuPlay{kFunnel, "main.menu", "play.click"};
const EventMessage AnalyticConstants::MainMenuSettings{kFunnel, "main.menu", "settings.click"};
const EventMessage AnalyticConstants::ClickButtonPrivacyPolicy{kFunnel, "setting", "privacy.policy.click"};
const EventMessage AnalyticConstants::ClickButtonTermsOfUse{kFunnel, "setting", "terms.of.use.click"};

// ClickGame("a", "b") is reported with {"level.selector": {"a": "b"}}.
EventMessage AnalyticConstants::ClickGame(const std::string& name, const std::string& value) {
    return {kFunnel, "level.selector", name, value};
}

EventMessage AnalyticConstants::StartTypeMiniGame(const std::string& name) { return {kFunnel, "level.start.type", name}; }

// The count travels as text, since a message holds only strings: 3 gives "3".
EventMessage AnalyticConstants::StartMiniGame(int value) { return {kFunnel, "level.start.counter", std::to_string(value)}; }

EventMessage AnalyticConstants::FinishTypeMiniGame(const std::string& name) {
    return {kFunnel, "level.finish.type", name};
}

EventMessage AnalyticConstants::FinishMiniGame(int value) {
    return {kFunnel, "level.finish.counter", std::to_string(value)};
}

EventMessage AnalyticConstants::CrossPromo(const std::string& name) {
    return {kFunnel, "main.menu", "crosspromo.click", name};
}

// The game's name takes the place of the fixed section used above, so it becomes the outermost
// parameter key.
EventMessage AnalyticConstants::ActionOneOption(const std::string& nameGame, const std::string& name) {
    return {kFunnel, nameGame, name};
}

EventMessage AnalyticConstants::ActionTwoOption(const std::string& nameGame, const std::string& option1,
                                                const std::string& option2) {
    return {kFunnel, nameGame, option1, option2};
}

EventMessage AnalyticConstants::ActionThreeOption(const std::string& nameGame, const std::string& option1,
                                                  const std::string& option2, const std::string& option3) {
    return {kFunnel, nameGame, option1, option2, option3};
}

}  // namespace Tools::Analytic
