/*
 * Sets and compares the sides of objects through their TeamTag components. The overloads that take
 * objects look the tags up and pass them on, so the rule for hostility stands in one place, the
 * one that takes two tags. A missing tag comes through as null and is handled there.
 */
#include "framework/core/TeamTag.h"

namespace Corvel {

REGISTER_COMPONENT(TeamTag)

namespace TeamTagStatics {

namespace {

TeamTag* TagOf(const Object* a_object) {
    return a_object ? a_object->GetComponent<TeamTag>() : nullptr;
}

} // namespace

void SetTeamTag(const Object* a_object, int a_teamId) {
    // The enemyId stays as it was.
    if (TeamTag* tag = TagOf(a_object)) tag->teamId = a_teamId;
}

void SetTeamTag(const Object* a_object, int a_teamId, int a_enemyId) {
    if (TeamTag* tag = TagOf(a_object)) {
        tag->teamId = a_teamId;
        tag->enemyId = a_enemyId;
    }
}

void SetTeamTag(const Object* a_object, const Object* a_instigator) {
    if (const TeamTag* source = TagOf(a_instigator)) SetTeamTag(a_object, source->teamId, source->enemyId);
}

bool IsFriendlyTeam(const Object* a_left, const TeamTag* a_right) {
    const TeamTag* left = TagOf(a_left);
    // Only the teams count here, not enemyId. Two objects without tags are not friends.
    return left && a_right && left->teamId == a_right->teamId;
}

bool IsFriendlyTeam(const Object* a_left, const Object* a_right) {
    return IsFriendlyTeam(a_left, TagOf(a_right));
}

bool IsEnemyTeam(const TeamTag* a_left, const TeamTag* a_right) {
    if (!a_left || !a_right) return false;
    // A left side of team 1 with enemyId 2 is hostile to team 2 but not to team 3, while team 3
    // with enemyId 0 is hostile to team 1.
    return a_left->enemyId > 0 ? a_left->enemyId == a_right->teamId : a_left->teamId != a_right->teamId;
}

bool IsEnemyTeam(const Object* a_left, const TeamTag* a_right) {
    return IsEnemyTeam(TagOf(a_left), a_right);
}

bool IsEnemyTeam(const TeamTag* a_left, const Object* a_right) {
    return IsEnemyTeam(a_left, TagOf(a_right));
}

bool IsEnemyTeam(const Object* a_left, const Object* a_right) {
    return IsEnemyTeam(TagOf(a_left), TagOf(a_right));
}

} // namespace TeamTagStatics

} // namespace Corvel
