#pragma once
// The two process-wide localization events. Main thread only.
#include "engine/reactive/Subject.h"

namespace Localization {

class ILocalizationProvider;
class ILanguageChangeListener;

struct LocalizationEvent {
    // Raised by the provider when its current language changes.
    static engine::Subject<ILocalizationProvider*>& OnLanguageChanged();
    // Raised by a text that wants its translation now; the provider answers by calling the
    // listener's OnLanguageChanged at once.
    static engine::Subject<ILanguageChangeListener*>& OnLanguageChangeListenerAdded();
};

}  // namespace Localization
