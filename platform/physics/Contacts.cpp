/*
 * Turns each step's overlaps into enter and exit messages by comparing them with the contacts
 * remembered from before. `Update` and `EndThoseOfLeavers` change that memory, `Post` queues a
 * message for each side, and `Deliver` runs the callbacks. Callbacks can re-enter this code, so
 * the state is settled before each delivery. An id stays taken from `Leave` until `Recycle`.
 */
#include "platform/physics/Contacts.h"

#include "platform/physics/Collider.h"

#include <algorithm>

namespace Platform {

namespace {

// The order within a pair does not matter: (7, 3) and (3, 7) both give 3 in the high half and 7 in
// the low.
std::uint64_t KeyOf(const Overlap& a_overlap) {
    const auto [low, high] = std::minmax(a_overlap.first, a_overlap.second);
    return std::uint64_t{low} << 32 | high;
}

Contacts::Id FirstOf(std::uint64_t a_key) {
    return static_cast<Contacts::Id>(a_key >> 32);
}

Contacts::Id SecondOf(std::uint64_t a_key) {
    return static_cast<Contacts::Id>(a_key);
}

} // namespace

Contacts::Id Contacts::Join(Collider& a_collider) {
    if (m_freeIds.empty()) {
        m_freeIds.push_back(static_cast<Id>(m_parties.size()));
        m_parties.emplace_back();
    }
    const Id id = m_freeIds.back();
    m_freeIds.pop_back();
    m_parties[id] = {&a_collider};
    return id;
}

void Contacts::Leave(Id a_id) {
    // The collider pointer stays, since exits are still to be sent to it.
    m_parties[a_id].hasLeft = true;
    m_leaverHasContacts |= m_parties[a_id].contactCount > 0;
    m_leavers.push_back(a_id);
}

void Contacts::EndThoseOfLeavers() {
    // When a callback destroys something at once, this runs inside a delivery, and finishes that first.
    Deliver();
    while (std::exchange(m_leaverHasContacts, false)) {
        EndWhere([this](Key a_key, std::uint32_t) {
            return m_parties[FirstOf(a_key)].hasLeft || m_parties[SecondOf(a_key)].hasLeft;
        });
    }
}

void Contacts::Update(std::span<const Overlap> a_overlaps) {
    ++m_step;
    m_begun.clear();
    for (const Overlap& overlap : a_overlaps) {
        if (const auto known = m_lastSeen.find(KeyOf(overlap)); known != m_lastSeen.end())
            known->second = m_step;
        else
            m_begun.push_back(overlap);
    }

    // Fewer known overlaps than remembered contacts means that some have ended: 5 overlaps with 2
    // new ones leave 3, so with 4 remembered, one is over. This needs each pair to be listed once.
    if (a_overlaps.size() - m_begun.size() < m_lastSeen.size())
        EndWhere([this](Key, std::uint32_t a_lastSeen) { return a_lastSeen != m_step; });

    std::ranges::sort(m_begun, {}, [](const Overlap& a_begun) { return std::pair(a_begun.time, KeyOf(a_begun)); });
    for (const Overlap& overlap : m_begun) {
        // An earlier callback may have spent the bullet or removed its target.
        if (m_parties[overlap.first].hasLeft || m_parties[overlap.second].hasLeft) continue;
        // Remembered and counted before delivery, so a callback that removes either side finds a
        // contact to end.
        m_lastSeen.emplace(KeyOf(overlap), m_step);
        Post(overlap.first, overlap.second, true);
        Deliver();
    }
}

void Contacts::Recycle() {
    EndThoseOfLeavers();
    m_freeIds.insert(m_freeIds.end(), m_leavers.begin(), m_leavers.end());
    m_leavers.clear();
}

template <class Predicate>
void Contacts::EndWhere(Predicate a_hasEnded) {
    // Collected first, as erasing would upset the loop over the map. `m_ended` is done with before
    // `Deliver`, so a nested call may reuse it.
    m_ended.clear();
    for (const auto& [key, lastSeen] : m_lastSeen)
        if (a_hasEnded(key, lastSeen)) m_ended.push_back(key);
    std::ranges::sort(m_ended);
    for (const Key key : m_ended) {
        m_lastSeen.erase(key);
        Post(FirstOf(key), SecondOf(key), false);
    }
    Deliver();
}

void Contacts::Post(Id a_first, Id a_second, bool a_isEnter) {
    Party& first = m_parties[a_first];
    Party& second = m_parties[a_second];
    first.contactCount += a_isEnter ? 1 : -1;
    second.contactCount += a_isEnter ? 1 : -1;
    m_messages.push_back({first.collider, second.collider, a_isEnter});
    m_messages.push_back({second.collider, first.collider, a_isEnter});
}

void Contacts::Deliver() {
    while (!m_messages.empty()) {
        // Off the queue before the call, so a nested `Deliver` goes on with the next message: the
        // other side's enter, ahead of any exit queued later.
        const Message message = m_messages.front();
        m_messages.pop_front();
        if (message.isEnter)
            message.to->GetObject().SendTriggerEnter(*message.about);
        else
            message.to->GetObject().SendTriggerExit(*message.about);
    }
}

} // namespace Platform
