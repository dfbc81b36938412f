/*
 * Answers a rating request with one info log line.
 */
#include "Tools/RateUs/RateUsDummyService.h"

#include "engine/core/Log.h"

namespace Tools::RateUs {

void RateUsDummyService::Rate() { engine::Log::Info("RateUsDummyService", "Rating dummy triggered!"); }

}  // namespace Tools::RateUs
