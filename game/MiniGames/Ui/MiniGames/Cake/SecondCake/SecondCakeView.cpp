/*
 * Binds the filling step's template and hands the form stacks what they need to place forms on the
 * tray. BindElements first collects and checks the bowl, forms, slots and pouring spots, then
 * bundles the shared nodes into one Slots value and gives it to each DragCakeView. The order
 * matters, because that bundle is built from lists bound earlier in the method. Slot, form and
 * pouring spot are matched by index.
 */
#include "MiniGames/Ui/MiniGames/Cake/SecondCake/SecondCakeView.h"

#include "MiniGames/Cake/DragCakeView.h"
#include "MiniGames/Systems/ICakePutSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace MiniGames::Ui::MiniGames::Cake {

void SecondCakeView::SettingsScaleFactor() { scaleFactor = engine::Canvas::Main().ScaleFactor(); }

namespace {
constexpr int kCupcakes = Systems::ICakePutSystem::kCupcakes;

// Passes the list through unchanged when it has exactly four entries and throws otherwise, so a
// lookup and its check fit in one statement; `field` serves only the error message.
template <class T>
std::vector<T> Four(std::vector<T> list, const char* field) {
    if (list.size() != size_t(kCupcakes))
        throw std::runtime_error(std::string("[SecondCakeView] needs four of ") + field);
    return list;
}
}  // namespace

void SecondCakeView::BindElements() {
    bowlAnim = Require<engine::SkeletonGraphic>("bowlAnim");
    animationsBowl = bowlAnim->animationNames;
    // Four pours and four idles plus the opening idle make 2 * 4 + 1 = 9 names, indices 0 to 8.
    // The controller's last idle uses index 8.
    if (animationsBowl.size() < 2 * kCupcakes + 1)
        throw std::runtime_error("[SecondCakeView] the bowl needs a pour and an idle for each of four forms");
    cupCakesAnim = Four(RequireList<engine::SkeletonGraphic>("cupCakesAnim"), "cupCakesAnim");
    cupCakesAnimations = cupCakesAnim.front()->animationNames;
    if (cupCakesAnimations.empty()) throw std::runtime_error("[SecondCakeView] the forms need their filling");
    std::vector<engine::Node*> points;
    // Node names count from 1 but the lists from 0: "Point1" lands at index 0, which is why the
    // controller subtracts one from a slot number.
    for (int n = 1; n <= kCupcakes; ++n) points.push_back(&RequireNode("Point" + std::to_string(n)));
    for (engine::Node* p : points) {
        auto* box = p->GetComponent<engine::BoxCollider2D>();
        if (!box) throw std::runtime_error("[SecondCakeView] " + p->Name() + " has no box collider");
        pointsCollider.push_back(box);
    }
    pointsDough = Four(RequireNodes("pointsDough"), "pointsDough");
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnTutorialClose = Require<engine::Button>("btnTutorialClose");
    windowTutorial = &RequireNode("windowTutorial");
    animator = Require<engine::Animator>("animator");
    cakeWrapper = RequireNodes("cakeWrapper");
    ::MiniGames::Cake::DragCakeView::Slots slots{.dragSlot = &RequireNode("dragSlot"),
                                                 .points = points,
                                                 .skeletonCakes = cupCakesAnim,
                                                 .maskBowl = &RequireNode("maskBowl"),
                                                 .doughWrapper = &RequireNode("dough"),
                                                 .cakeWrapper = cakeWrapper};
    // The container injects the forms' services right after the view is built.
    for (engine::Node* item : RequireNodes("formItem")) {
        auto* form = item->GetComponent<::MiniGames::Cake::DragCakeView>();
        // A component already in the template is reused; adding a second one would leave two
        // handlers on the same form.
        if (!form) form = item->AddComponent<::MiniGames::Cake::DragCakeView>();
        form->Setup(slots);
        forms.push_back(form);
    }
}

}  // namespace MiniGames::Ui::MiniGames::Cake
