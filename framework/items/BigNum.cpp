/*
 * Keeps big amounts by id and reports each successful change through an event. Add and Remove
 * change the stored number in place and raise the event afterwards, so a listener sees the new
 * total beside the amount asked for.
 */
#include "framework/items/BigNum.h"

namespace Corvel {

void BigNum::ApplyCoef(float a_coef) {
    // Multiplying before dividing keeps the precision: 7 with a coefficient of 1.5 gives 7 * 150 /
    // 100 = 10.
    amount = amount * RoundToInt(a_coef * 100) / 100;
}

std::string BigNum::ToString() const {
    return fmt::format("BigNum [ {} , {} ]", id, amount.str());
}

std::shared_ptr<BigNum> BigNumStore::Get(std::string_view a_id) const {
    const auto found = m_data.find(a_id);
    return found == m_data.end() ? std::make_shared<BigNum>(BigNum{std::string(a_id), 0}) : found->second;
}

bool BigNumStore::Add(BigNum a_addMe) {
    if (a_addMe.id.empty()) return false;

    const std::shared_ptr<BigNum> stored = Get(a_addMe.id);
    // For an unknown id Get made a loose zero, which becomes part of the store only here.
    m_data[a_addMe.id] = stored;
    stored->amount += a_addMe.amount;
    e_onBigNumChange.Raise(*stored, a_addMe);
    return true;
}

bool BigNumStore::Remove(BigNum a_removeMe) {
    // An empty id or an empty store fails without a log line.
    if (a_removeMe.id.empty() || m_data.empty()) return false;
    if (!m_data.contains(a_removeMe.id)) {
        Log::Error("Unable remove BigNum -> there is no such number!");
        return false;
    }

    const std::shared_ptr<BigNum> stored = Get(a_removeMe.id);
    stored->amount -= a_removeMe.amount;
    e_onBigNumChange.Raise(*stored, a_removeMe);
    return true;
}

bool BigNumStore::Has(const BigNum& a_num) const {
    return m_data.contains(a_num.id) && Get(a_num.id)->amount >= a_num.amount;
}

} // namespace Corvel
