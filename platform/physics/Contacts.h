#pragma once

#include "platform/physics/ShapeGroup.h"

#include <boost/unordered/unordered_flat_map.hpp>

#include <deque>

namespace Platform {

class Collider;

/// Remembers which colliders overlap, and tells their objects when that begins and ends. A callback may enable,
/// disable or destroy anything, at once too: each side still hears of an enter before its one exit.
class Contacts {
public:
    /// Stands for one stay of a collider in play, so a collider that is switched off and on again meets everything
    /// anew.
    using Id = std::uint32_t;

    Id Join(Collider& a_collider);
    void Leave(Id a_id);

    /// Ends the contacts of the colliders that have left.
    void EndThoseOfLeavers();
    /// Takes everything that overlaps in this step. Exits come first, then enters, the earliest hit of a sweep first.
    void Update(std::span<const Overlap> a_overlaps);
    /// Lets the ids of leavers be used again. Not from inside a callback.
    void Recycle();

private:
    using Key = std::uint64_t;

    struct Party {
        Collider* collider = nullptr;
        int contactCount = 0;
        bool hasLeft = false;
    };

    struct Message {
        Collider* to;
        Collider* about;
        bool isEnter;
    };

    template <class Predicate>
    void EndWhere(Predicate a_hasEnded);
    void Post(Id a_first, Id a_second, bool a_isEnter);
    void Deliver();

    std::vector<Party> m_parties;
    std::vector<Id> m_leavers;
    std::vector<Id> m_freeIds;
    bool m_leaverHasContacts = false;

    /// The step in which each contact was last seen.
    boost::unordered_flat_map<Key, std::uint32_t> m_lastSeen;
    std::uint32_t m_step = 0;
    std::vector<Overlap> m_begun;
    std::vector<Key> m_ended;
    std::deque<Message> m_messages;
};

} // namespace Platform
