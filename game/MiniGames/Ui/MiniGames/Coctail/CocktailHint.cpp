/*
 * Opens and closes a step's hint panel, with a click sound both ways; it holds no state, so each
 * call is given what it works on.
 */
#include "MiniGames/Ui/MiniGames/Coctail/CocktailHint.h"

#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace MiniGames::Ui::MiniGames::Coctail {

using Tools::Sounds::GameSounds;

void CocktailHint::Open(Tools::Sounds::ISoundService& sound, Tools::Analytic::IAnalyticService* analytics,
                        engine::Node& windowTutorial, engine::Animator* animator, const std::string& trigger) {
    sound.BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    if (analytics) analytics->SendEventSafe(Tools::Analytic::AnalyticConstants::ActionOneOption(kNameGame, "hint.click"));
    // Last among its siblings, the panel is drawn over them.
    windowTutorial.SetAsLastSibling();
    windowTutorial.SetActive(true);
    // The trigger is set after the panel is active; a null animator or an empty trigger skips it.
    if (animator && !trigger.empty()) animator->SetTrigger(trigger);
}

void CocktailHint::Close(Tools::Sounds::ISoundService& sound, engine::Node& windowTutorial) {
    sound.BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    windowTutorial.SetActive(false);
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
