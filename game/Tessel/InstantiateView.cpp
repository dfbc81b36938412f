/*
 * Hands the container to the components of a view tree and sorts the errors raised while building
 * one.
 */
#include "Tessel/InstantiateView.h"

#include <exception>

#include "engine/di/ResolveError.h"
#include "engine/resources/AssetError.h"

namespace Tessel {

void InjectTree(engine::di::Container& container, engine::Node& root) {
    // Collected before the first call, so a PostInject that adds components does not disturb the
    // walk; those additions are not visited here.
    std::vector<engine::di::IPostInject*> targets;
    root.GetComponentsInChildren<engine::di::IPostInject>(targets, true);
    for (auto* t : targets) t->PostInject(container);
}

void RethrowAsDamagedTemplate(const ViewTemplate& viewTemplate) {
    try {
        // Rethrows the exception in flight, so this must be called from a catch block; without one
        // the program terminates.
        throw;
    } catch (const engine::AssetError&) {
        throw;
    } catch (const engine::di::ResolveError&) {
        throw;  // a binding is missing: the code's fault, not the file's
    } catch (const std::exception& e) {
        if (viewTemplate.File().empty()) throw;
        throw engine::AssetError(viewTemplate.File(), e.what());
    }
}

}  // namespace Tessel
