/*
 * Queues installers as plain functions and, on the first start only, runs them against the owned
 * container before starting it; disposal is forwarded to that container once.
 */
#include "engine/di/Context.h"

#include "engine/core/Log.h"
#include "engine/di/SignalBusInstaller.h"

namespace engine::di {

// The container receives a raw pointer to the parent's container, so the parent context must
// outlive this one.
Context::Context(std::string name, Context* parent)
    : name_(std::move(name)),
      parent_(parent),
      container_(std::make_unique<Container>(parent ? &parent->GetContainer() : nullptr)) {}

Context::~Context() { Dispose(); }

void Context::AddInstaller(std::shared_ptr<Installer> installer) {
    installers_.push_back([installer](Container& c) { installer->InstallBindings(c); });
}

void Context::AddInstaller(std::function<void(Container&)> install) { installers_.push_back(std::move(install)); }

void Context::Start() {
    if (started_ || disposed_) return;
    // Set before any installer runs, so a nested call returns at once; it stays set if an
    // installer throws.
    started_ = true;
    InstallSignalBus(*container_);
    for (auto& install : installers_) install(*container_);
    container_->Start();
    Log::Info("Context", "Started " + name_);
}

void Context::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    container_->Dispose();
    if (started_) Log::Info("Context", "Disposed " + name_);
}

}  // namespace engine::di
