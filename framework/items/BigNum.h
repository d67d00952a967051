#pragma once

#include "framework/Framework.h"
#include "platform/core/BigInteger.h"

namespace Corvel {

/// A named amount of any size.
struct BigNum {
    std::string id = "None";
    BigInteger amount = 0;

    /// Multiplies by the coefficient taken to two decimals, and drops the fraction.
    void ApplyCoef(float a_coef);
    std::string ToString() const;
};

/// Big numbers by id.
class BigNumStore {
public:
    /// The stored number, and what was added to or taken from it.
    using OnBigNumChange = Event<const BigNum&, const BigNum&>;
    OnBigNumChange e_onBigNumChange;

    /// The live number; for an unknown id a zero that is not stored.
    std::shared_ptr<BigNum> Get(std::string_view a_id) const;
    bool Add(BigNum a_addMe);
    /// May leave the number below zero.
    bool Remove(BigNum a_removeMe);
    bool Has(const BigNum& a_num) const;

private:
    StringMap<std::shared_ptr<BigNum>> m_data;
};

} // namespace Corvel
