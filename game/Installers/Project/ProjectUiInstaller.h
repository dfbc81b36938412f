#pragma once
// The project canvas, above every scene; the settings and parents' gate views go under it.
#include "engine/di/Installer.h"
#include "engine/scene/Node.h"

namespace Installers::Project {

class ProjectUiInstaller : public engine::di::Installer {
public:
    static constexpr const char* kCanvasTemplate = "ProjectCanvas";

    explicit ProjectUiInstaller(engine::Node& persistentRoot) : _persistentRoot(persistentRoot) {}
    void InstallBindings(engine::di::Container& container) override;

    engine::Node* Canvas() const { return _canvas.get(); }

private:
    engine::Node& _persistentRoot;
    engine::NodePtr _canvas;
};

}  // namespace Installers::Project
