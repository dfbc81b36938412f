#pragma once
// The scene's caption binder: localizes every caption of the scene's localizable views when
// the scene starts (after its controllers have initialized) and again on each language change.
#include <memory>
#include <vector>

#include "Glossbind/ILocalizable.h"
#include "Glossbind/ILocalizableObjectFactory.h"
#include "Glossbind/ILocalizationInjector.h"
#include "Localization/ILocalizationProvider.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"

namespace Glossbind {

class LocalizationInjector : public ILocalizationInjector,
                             public engine::di::IInitializable,
                             public engine::di::IDisposable {
public:
    using Interfaces = engine::di::InterfaceList<ILocalizationInjector>;

    LocalizationInjector(std::vector<std::shared_ptr<ILocalizable>> localizables,
                         std::shared_ptr<Localization::ILocalizationProvider> provider,
                         std::shared_ptr<ILocalizableObjectFactory> factory);

    void Initialize() override;
    void Dispose() override;
    // Ignored after Dispose.
    void Subscribe(ILocalizable& localizable) override;

    size_t ObjectCount() const { return _objects.size(); }

private:
    std::vector<std::shared_ptr<ILocalizable>> _localizables;
    std::shared_ptr<Localization::ILocalizationProvider> _provider;
    std::shared_ptr<ILocalizableObjectFactory> _factory;
    std::vector<std::shared_ptr<ILocalizableObject>> _objects;
    engine::SubscriptionSet _subscriptions;
    bool _disposed = false;
};

}  // namespace Glossbind
