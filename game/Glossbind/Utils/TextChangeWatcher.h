#pragma once
// engine::Text is a plain field, so changes are noticed by comparing each watched text once
// a frame (LateUpdate, after the controllers' Update). Main thread only.
#include <functional>

#include "engine/reactive/Subscription.h"

namespace engine {
class Text;
}

namespace Glossbind {

class TextChangeWatcher {
public:
    // `onChange` runs on the first check after the text differs from what it was when last
    // seen (the text as the callback left it counts as seen). The watch ends with the
    // subscription or when the text's node goes.
    static engine::Subscription Watch(engine::Text& text, std::function<void()> onChange);
    // One check of every watched text (the frame hook calls it; tests may too).
    static void Poll();
    static size_t WatchCount();
};

}  // namespace Glossbind
