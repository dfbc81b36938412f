#pragma once
// The project context's share of the parents' gate, the settings window and the promotion
// strip. Install runs in the project installer, InstallUi in the project UI installer once
// the project canvas exists.
#include "engine/di/Container.h"
#include "engine/scene/Node.h"

namespace Installers {

class ParentsInstaller {
public:
    static constexpr const char* kGateTemplate = "ForParents";
    static constexpr const char* kSettingsTemplate = "Settings";

    // ParentsMathWindow and SettingsWindow (single, to their interfaces and themselves), the
    // IMathLock<int>, the settings' link list and the promotion feed; declares the gate
    // signal unless the bus already has it.
    static void Install(engine::di::Container& container);
    // The gate and settings controllers with their views under the project canvas.
    static void InstallUi(engine::di::Container& container, engine::Node* projectCanvas);
};

}  // namespace Installers
