#pragma once
// The base of the review prompts: does nothing.
#include "Tools/RateUs/IRateUsService.h"
#include "engine/di/Roles.h"

namespace Tools::RateUs {

class RateUsService : public IRateUsService {
public:
    using Interfaces = engine::di::InterfaceList<IRateUsService>;
    void Rate() override {}
};

}  // namespace Tools::RateUs
