#pragma once
// Stand-by for platforms without native rating: logs "[RateUsDummyService] Rating dummy triggered!".
#include "Tools/RateUs/RateUsService.h"

namespace Tools::RateUs {

class RateUsDummyService : public RateUsService {
public:
    void Rate() override;
};

}  // namespace Tools::RateUs
