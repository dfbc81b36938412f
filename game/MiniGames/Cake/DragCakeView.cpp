/*
 * Lets the player drag a cupcake form onto one of four slots. Setup binds the nodes and must run
 * before PostInject, which hands the image to the carry and subscribes to pointer and trigger
 * events. Trigger contacts mark in ICakePutSystem which slots are touched; OnEndDrag reads those
 * marks and either sends the form home or calls Place. The dragged form goes back in both cases,
 * while Place shows a prepared skeleton in the slot. Once the count reaches four, Place also ends
 * the round.
 */
#include "MiniGames/Cake/DragCakeView.h"

#include <stdexcept>

#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/di/Container.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/TriggerEvents.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"

namespace MiniGames::Cake {

using Tools::Sounds::GameSounds;

namespace {
void SetColliderEnabled(engine::Node& node, bool enabled) {
    if (auto* c = node.GetComponent<engine::Collider2D>()) c->SetEnabled(enabled);
}
}  // namespace

int DragCakeView::SlotOf(const std::string& name) {
    // "Point3" gives 3; "Point5" and "Point10" give 0, which the callers take as no slot. The
    // length is tested first, so name[5] exists.
    if (name.size() == 6 && name.compare(0, 5, "Point") == 0 && name[5] >= '1' && name[5] <= '4') return name[5] - '0';
    return 0;
}

std::string DragCakeView::FormColour(const std::string& skin) {
    // These are reporting names, not skin names: orange is reported as yellow. An unknown skin
    // gives "", and SendAnalytic then sends nothing.
    if (skin == "cupcake_orange") return "yellow";
    if (skin == "cupcake_blue") return "blue";
    if (skin == "cupcake_purple") return "purple";
    if (skin == "cupcake_red") return "red";
    return "";
}

void DragCakeView::Setup(const Slots& s) {
    engine::Node& node = GetNode();
    itemWrapper = node.GetComponent<engine::Image>();
    if (!itemWrapper) throw std::runtime_error("[DragCakeView] " + node.Name() + " has no image");
    engine::Node* lifted = node.FindChild("cupcake");
    cupcake = lifted ? lifted->GetComponent<engine::SkeletonGraphic>() : nullptr;
    if (!cupcake) throw std::runtime_error("[DragCakeView] " + node.Name() + " has no skeleton 'cupcake'");
    // Place indexes both lists with slot - 1, so each needs four entries, none of them null.
    if (s.points.size() != size_t(Systems::ICakePutSystem::kCupcakes) ||
        s.skeletonCakes.size() != size_t(Systems::ICakePutSystem::kCupcakes))
        throw std::runtime_error("[DragCakeView] " + node.Name() + " needs four slots and four placed forms");
    slots = s;
    // Remembers the home parent for ReturnHome, so the node must already sit under it when Setup
    // runs.
    prevSlot = node.Parent();
}

const std::string& DragCakeView::Skin() const { return cupcake->initialSkinName; }

void DragCakeView::PostInject(engine::di::Container& container) {
    _cakePutSystem = container.Resolve<Systems::ICakePutSystem>();
    _analyticService = container.Resolve<Tools::Analytic::IAnalyticService>();
    _soundService = container.Resolve<Tools::Sounds::ISoundService>();
    General::Gestures::CarryConfig carry;
    carry.element = itemWrapper;
    // The carry shares _startPos by pointer, so this view must stay at its address while the carry
    // is in use.
    carry.home = &_startPos;
    _carry = std::make_unique<General::Gestures::Carry>(std::move(carry));
    engine::Node& node = GetNode();
    _disposable += engine::OnPointerDownAsObservable(node).Subscribe([this] { OnPointerDown(); });
    _disposable += engine::OnPointerUpAsObservable(node).Subscribe([this] { OnPointerUp(); });
    _disposable += engine::OnBeginDragAsObservable(node).Subscribe([this] { OnBeginDrag(); });
    _disposable +=
        engine::OnDragAsObservable(node).Subscribe([this](const engine::PointerEventData& e) { OnDrag(e); });
    _disposable += engine::OnEndDragAsObservable(node).Subscribe([this] { OnEndDrag(); });
    _disposable += engine::OnTrigger(node, engine::TriggerPhase::Enter, [this](const engine::Contact2D& c) {
        if (int n = SlotOf(c.otherName)) _cakePutSystem->CheckPoint(n, true);
    });
    _disposable += engine::OnTrigger(node, engine::TriggerPhase::Exit, [this](const engine::Contact2D& c) {
        if (int n = SlotOf(c.otherName)) _cakePutSystem->CheckPoint(n, false);
    });
}

void DragCakeView::OnPointerDown() { cupcake->GetNode().SetActive(true); }

void DragCakeView::OnPointerUp() { cupcake->GetNode().SetActive(false); }

void DragCakeView::OnBeginDrag() {
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    _carry->PickUp();
    if (slots.dragSlot) GetNode().SetParent(slots.dragSlot, true);
}

void DragCakeView::OnDrag(const engine::PointerEventData& data) { _carry->Follow(data); }

void DragCakeView::OnEndDrag() {
    int slot = 0;
    // The lowest number wins when several slots are touched: marks on 2 and 3 give 2.
    for (int n = 1; n <= Systems::ICakePutSystem::kCupcakes && !slot; ++n)
        if (_cakePutSystem->IsPoint(n).Value()) slot = n;
    if (!slot) {
        ReturnHome();
        return;
    }
    Place(slot);
}

void DragCakeView::ReturnHome() {
    engine::Node& node = GetNode();
    if (prevSlot) node.SetParent(prevSlot, true);
    // Set after the reparenting, so the final place does not depend on what SetParent does to the
    // position.
    node.SetWorldPosition(_startPos);
    _carry->SetTouchable(true);
}

void DragCakeView::Place(int slot) {
    size_t k = size_t(slot - 1);
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    ReturnHome();
    const std::string skin = Skin();
    engine::SkeletonGraphic& placed = *slots.skeletonCakes[k];
    placed.SetSkin(skin);
    placed.SetSlotsToSetupPose();
    placed.GetNode().SetActive(true);
    // Takes the filled slot out of play until the round ends.
    SetColliderEnabled(*slots.points[k], false);
    // Cleared directly rather than left to an exit contact from the collider just disabled; a mark
    // left set could draw the next drop into this filled slot.
    _cakePutSystem->CheckPoint(slot, false);
    _cakePutSystem->CheckCupcake(1);
    _cakePutSystem->SetCupcakeSkinName(slot, skin);
    SendAnalytic(skin);
    // Read after CheckCupcake, so that the form just placed is included. Below four the round goes
    // on and the steps that follow are skipped.
    if (_cakePutSystem->CountCupcake().Value() < Systems::ICakePutSystem::kCupcakes) return;
    for (engine::Node* wrapper : slots.cakeWrapper) wrapper->SetActive(false);
    _cakePutSystem->AddCountTutorial(1);
    if (slots.maskBowl) slots.maskBowl->SetActive(false);
    // Reopens the four slots, which were closed one by one as they were filled.
    EnabledColliders();
    if (slots.doughWrapper) slots.doughWrapper->SetAsLastSibling();
    _cakePutSystem->ResetCount();
}

void DragCakeView::EnabledColliders() {
    for (engine::Node* point : slots.points) SetColliderEnabled(*point, true);
}

void DragCakeView::SendAnalytic(const std::string& skin) {
    std::string colour = FormColour(skin);
    if (colour.empty()) return;
    _analyticService->SendEventSafe(
        Tools::Analytic::AnalyticConstants::ActionTwoOption(kNameGame, "choose.form", colour));
}

// The subscribed callbacks capture this, so they have to be dropped before the view goes away.
void DragCakeView::Dispose() { _disposable.Clear(); }

}  // namespace MiniGames::Cake
