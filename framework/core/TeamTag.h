#pragma once

#include "framework/Framework.h"

namespace Corvel {

/// Which side an object is on.
class TeamTag final : public Component {
public:
    int teamId = 0;
    /// The one team it is hostile to; with 0 or less, every other team.
    int enemyId = 0;

    AUTHORED_FIELDS(TeamTag, Component, teamId, enemyId)
};

/// With a missing object or tag the setters do nothing and the tests give false.
namespace TeamTagStatics {

void SetTeamTag(const Object* a_object, int a_teamId);
void SetTeamTag(const Object* a_object, int a_teamId, int a_enemyId);
/// Puts the object on its instigator's side.
void SetTeamTag(const Object* a_object, const Object* a_instigator);

bool IsFriendlyTeam(const Object* a_left, const TeamTag* a_right);
bool IsFriendlyTeam(const Object* a_left, const Object* a_right);

/// Whether the left side is hostile to the right one, which need not be mutual.
bool IsEnemyTeam(const TeamTag* a_left, const TeamTag* a_right);
bool IsEnemyTeam(const Object* a_left, const TeamTag* a_right);
bool IsEnemyTeam(const TeamTag* a_left, const Object* a_right);
bool IsEnemyTeam(const Object* a_left, const Object* a_right);

} // namespace TeamTagStatics

} // namespace Corvel
