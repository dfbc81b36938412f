#pragma once
// A context owns one container and the installers that fill it. The project context lives for
// the whole run; each loaded scene gets a context whose parent is the project context, and
// disposing it (when the scene unloads) disposes everything the scene's container made.
//
// Start: binds the context's signal bus (a child of the parent's), runs the installers in the
// order they were added, creates the non-lazy objects and runs Initialize by execution order.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace engine::di {

class Context {
public:
    explicit Context(std::string name, Context* parent = nullptr);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    const std::string& Name() const { return name_; }
    Context* Parent() const { return parent_; }
    Container& GetContainer() { return *container_; }

    void AddInstaller(std::shared_ptr<Installer> installer);
    void AddInstaller(std::function<void(Container&)> install);

    void Start();
    // Idempotent; also run by the destructor.
    void Dispose();
    bool IsStarted() const { return started_; }
    bool IsDisposed() const { return disposed_; }

private:
    std::string name_;
    Context* parent_;
    std::unique_ptr<Container> container_;
    std::vector<std::function<void(Container&)>> installers_;
    bool started_ = false;
    bool disposed_ = false;
};

}  // namespace engine::di
