#pragma once
// Fruit and chocolate: the bowl of mixture is poured into the container three times; after
// the first pour a cherry, after the second an orange is brought over the container and
// squeezed with downward swipes; after the third a chocolate grater comes in and is rubbed
// with upward strokes. Elements are found by node name in the "IcecreamSecond" template; the
// cherry and the orange carry their IngredientFruitCount on their skeleton's node.
#include <string>
#include <vector>

#include "MiniGames/General/ViewElements.h"
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::Coctail {
class IngredientFruitCount;
}

namespace MiniGames::Ui::MiniGames::Icecream {

class IcecreamSecondWindowView : public Tessel::UiView {
public:
    void SettingsScaleFactor();

    engine::SkeletonGraphic* BowlSkeleton() const { return bowlSkeleton; }
    // Entries 1, 3, 5: pour 1, 2, 3 (once); 2, 4, 6: the bowl after each pour (loop).
    const std::vector<std::string>& BowlAnimations() const { return bowlAnimations; }
    engine::SkeletonGraphic* ContainerSkeleton() const { return containerSkeleton; }
    // Entries 0, 1, 2: receiving pour 1, 2, 3 (once); 3: the container between pours (loop).
    const std::vector<std::string>& ContainerAnimations() const { return containerAnimations; }
    engine::Node* PointStartBowl() const { return pointStartBowl; }
    engine::Node* PointStartBowlAnimation() const { return pointStartBowlAnimation; }
    engine::Node* PointStartContainer() const { return pointStartContainer; }
    engine::Node* PointIngredient() const { return pointIngredient; }
    engine::Node* PointChocolate() const { return pointChocolate; }
    engine::Node* Cherry() const { return cherry; }
    engine::Node* Orange() const { return orange; }
    engine::SkeletonGraphic* CherrySkeleton() const { return cherrySkeleton; }
    engine::SkeletonGraphic* OrangeSkeleton() const { return orangeSkeleton; }
    // Entry 0 the cherry, entry 1 the orange.
    const std::vector<::MiniGames::Coctail::IngredientFruitCount*>& Fruits() const { return fruits; }
    engine::Node* Eraser() const { return eraser; }
    engine::Scrollbar* ScrollbarChocolate() const { return scrollbarChocolate; }
    engine::ParticleEmitter* ChocolateParticle() const { return chocolateParticle; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* BtnTutorialClose() const { return btnTutorialClose; }
    engine::Node* WindowTutorial() const { return windowTutorial; }
    engine::Animator* Animator() const { return animator; }

    float scaleFactor = 1;
    bool isAction = false;       // the bowl touches the container
    bool isCheckedBowl = false;  // the bowl is out of the child's hands (pouring or returning)
    bool isDragBowl = false;     // the bowl may not be dragged (from a pour until its fruit is done)
    int countAnim = 0;           // bowl entry and pour counter
    int countContainerAnim = 0;  // container entry
    std::string nameFruit;       // "cherry" or "orange"
    int countPut = 0;            // swipes done on the current fruit
    int countTutorial = 0;       // hint stage
    bool isChocolateEnd = false;

protected:
    void BindElements() override;

private:
    engine::SkeletonGraphic* bowlSkeleton = nullptr;
    std::vector<std::string> bowlAnimations;
    engine::SkeletonGraphic* containerSkeleton = nullptr;
    std::vector<std::string> containerAnimations;
    engine::Node* pointStartBowl = nullptr;
    engine::Node* pointStartBowlAnimation = nullptr;
    engine::Node* pointStartContainer = nullptr;
    engine::Node* pointIngredient = nullptr;
    engine::Node* pointChocolate = nullptr;
    engine::Node* cherry = nullptr;
    engine::Node* orange = nullptr;
    engine::SkeletonGraphic* cherrySkeleton = nullptr;
    engine::SkeletonGraphic* orangeSkeleton = nullptr;
    std::vector<::MiniGames::Coctail::IngredientFruitCount*> fruits;
    engine::Node* eraser = nullptr;
    engine::Scrollbar* scrollbarChocolate = nullptr;
    engine::ParticleEmitter* chocolateParticle = nullptr;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnTutorialClose = nullptr;
    engine::Node* windowTutorial = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Icecream
