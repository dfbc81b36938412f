/*
 * Holds the two event subjects as function-local statics, so each is created on first use and
 * shared by the whole process.
 */
#include "Localization/LocalizationEvent.h"

namespace Localization {

engine::Subject<ILocalizationProvider*>& LocalizationEvent::OnLanguageChanged() {
    static engine::Subject<ILocalizationProvider*> subject;
    return subject;
}

engine::Subject<ILanguageChangeListener*>& LocalizationEvent::OnLanguageChangeListenerAdded() {
    static engine::Subject<ILanguageChangeListener*> subject;
    return subject;
}

}  // namespace Localization
