#pragma once
// The catalogue of analytics events: fixed events are shared constants, parametrised ones
// come from the builders. Callers never build event arrays themselves.
#include <string>

#include "Tools/Analytic/IAnalyticService.h"

namespace Tools::Analytic {

class AnalyticConstants {
public:
    static const EventMessage ImpressionSplash;           // funnel.splashscreen
    static const EventMessage MainMenuPlay;               // funnel.main.menu.play.click
    static const EventMessage MainMenuSettings;           // funnel.main.menu.settings.click
    static const EventMessage ClickButtonPrivacyPolicy;   // funnel.setting.privacy.policy.click
    static const EventMessage ClickButtonTermsOfUse;      // funnel.setting.terms.of.use.click

    static EventMessage ClickGame(const std::string& name, const std::string& value);
    static EventMessage StartTypeMiniGame(const std::string& name);
    static EventMessage StartMiniGame(int value);
    static EventMessage FinishTypeMiniGame(const std::string& name);
    static EventMessage FinishMiniGame(int value);
    static EventMessage CrossPromo(const std::string& name);
    static EventMessage ActionOneOption(const std::string& nameGame, const std::string& name);
    static EventMessage ActionTwoOption(const std::string& nameGame, const std::string& option1,
                                        const std::string& option2);
    static EventMessage ActionThreeOption(const std::string& nameGame, const std::string& option1,
                                          const std::string& option2, const std::string& option3);
};

}  // namespace Tools::Analytic
