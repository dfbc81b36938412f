/*
 * Turns each view's captions into localizable objects and keeps them in one list. Initialize fills
 * it from the scene's views and listens for language changes; later views join through Subscribe
 * until Dispose empties it.
 */
#include "Glossbind/Impls/LocalizationInjector.h"

#include "Localization/LocalizationEvent.h"

namespace Glossbind {

LocalizationInjector::LocalizationInjector(std::vector<std::shared_ptr<ILocalizable>> localizables,
                                           std::shared_ptr<Localization::ILocalizationProvider> provider,
                                           std::shared_ptr<ILocalizableObjectFactory> factory)
    : _localizables(std::move(localizables)), _provider(std::move(provider)), _factory(std::move(factory)) {}

void LocalizationInjector::Initialize() {
    for (auto& l : _localizables)
        if (l) Subscribe(*l);
    _subscriptions += Localization::LocalizationEvent::OnLanguageChanged().Subscribe([this] {
        // Objects added during the pass are missing from the copy, but Subscribe has already
        // localized them.
        auto objects = _objects;  // a Localize may subscribe another view
        for (auto& o : objects) o->Localize();
    });
}

void LocalizationInjector::Subscribe(ILocalizable& localizable) {
    if (_disposed || !_factory) return;
    for (const auto& field : localizable.LocalizableFields()) {
        auto object = _factory->Create(field, localizable);
        // A field left null or of an unsupported kind is skipped; the view's other captions still
        // work.
        if (!object) continue;
        _objects.push_back(object);
        object->Localize();
    }
}

void LocalizationInjector::Dispose() {
    _disposed = true;
    _subscriptions.Clear();
    _objects.clear();
    _localizables.clear();
}

}  // namespace Glossbind
