/*
 * Keeps one process-wide flag that makes repeated starts silent until a reset, after which the
 * next start logs again.
 */
#include "engine/attribution/AttributionSdk.h"

#include "engine/core/Log.h"

namespace engine::attribution {
namespace {
bool g_started = false;
}

void AttributionSdk::Start() {
    if (g_started) return;
    g_started = true;
    Log::Info("AttributionSdk", "Attribution is on");
}

bool AttributionSdk::IsStarted() { return g_started; }

void AttributionSdk::Reset() { g_started = false; }

}  // namespace engine::attribution
