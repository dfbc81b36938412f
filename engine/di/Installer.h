#pragma once
// An installer writes a group of bindings into a context's container (the composition root).
namespace engine::di {

class Container;

class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine::di
