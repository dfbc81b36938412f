#pragma once
// Asks the store to show its native rating dialog. Returns at once; the review runs on its
// own and reports nothing back.
namespace Tools::RateUs {

class IRateUsService {
public:
    virtual ~IRateUsService() = default;
    virtual void Rate() = 0;
};

}  // namespace Tools::RateUs
