/*
 * Answers questions about the missions the player holds and moves missions between the lists. Two
 * private templates carry the queries: runningWhere copies matches out of the running list, while
 * anyHeldWhere looks through the running and the docked-accepted list. Acceptance rules count both
 * lists, so a mission taken at a base already blocks a second one before launch. A docked mission
 * leaves through takeFirstDockedAcceptedMission and becomes running through addMission; the
 * completed list is separate and decides, through isAvailable, what may be offered next.
 */
#include "overworld/missions/PlayerMissions.h"

#include "data/DataLibrary.h"
#include "data/Mission_LibraryObject.h"
#include "data/ShipClass.h"

#include <algorithm>

namespace {

bool isEscortType(MissionType type)
{
    return type == MissionType::Escort || type == MissionType::CommsEscort;
}

// Compares pointers, not mission contents, and keeps the order of the entries that stay. An absent
// mission leaves the list as it was.
bool eraseFirst(std::vector<Mission_LibraryObject*>& list, const Mission_LibraryObject* mission)
{
    const auto found = std::find(list.begin(), list.end(), mission);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

} // namespace

// Returns a copy in start order, so a caller can add or remove missions while walking the result.
template <class Test>
std::vector<Mission_LibraryObject*> PlayerMissions::runningWhere(Test test) const
{
    std::vector<Mission_LibraryObject*> found;
    std::copy_if(missions.begin(), missions.end(), std::back_inserter(found),
                 [&](const Mission_LibraryObject* mission) { return test(*mission); });
    return found;
}

template <class Test>
bool PlayerMissions::anyHeldWhere(Test test) const
{
    const auto matches = [&](const Mission_LibraryObject* mission) { return test(*mission); };
    return std::any_of(missions.begin(), missions.end(), matches) ||
           std::any_of(dockedAccepted.begin(), dockedAccepted.end(), matches);
}

bool PlayerMissions::canAcceptMission(const Mission_LibraryObject& mission, const Faction* shipFaction,
                                      const Faction* baseFaction) const
{
    return refusalOf(mission, shipFaction, baseFaction) == MissionRefusal::None;
}

// The order of the tests decides which reason is reported: with three missions held, offering one
// of them again gives ListFull, not AlreadyHeld.
MissionRefusal PlayerMissions::refusalOf(const Mission_LibraryObject& mission, const Faction* shipFaction,
                                         const Faction* baseFaction) const
{
    if (isAtMissionLimit())
        return MissionRefusal::ListFull;
    if (isHeld(&mission))
        return MissionRefusal::AlreadyHeld;
    if (mission.bFactionShipRequired && shipFaction && baseFaction && shipFaction != baseFaction)
        return MissionRefusal::NeedShip;
    const MissionType type = missionTypeOf(mission);
    if (type == MissionType::Courier && hasCourierMissionTo(mission.missionLocation))
        return MissionRefusal::Duplicate;
    if (isEscortType(type) && hasEscortMissionAnywhere())
        return MissionRefusal::MaxOneEscort;
    // Compares the exact type, so races of two different types can be held together.
    if (isRaceMissionType(type) && hasMissionOfType(type))
        return MissionRefusal::Duplicate;
    return MissionRefusal::None;
}

bool PlayerMissions::isAtMissionLimit() const
{
    // Two running and one accepted while docked make 3, which is full. The test is >= because the
    // functions that append do not check the limit themselves.
    return missions.size() + dockedAccepted.size() >= missionLimit;
}

bool PlayerMissions::hasCourierMissionTo(const std::string& baseName) const
{
    return anyHeldWhere([&](const Mission_LibraryObject& mission) {
        return missionTypeOf(mission) == MissionType::Courier && mission.missionLocation == baseName;
    });
}

bool PlayerMissions::hasMissionOfType(MissionType type) const
{
    return anyHeldWhere([type](const Mission_LibraryObject& mission) { return missionTypeOf(mission) == type; });
}

bool PlayerMissions::hasEscortMission() const
{
    // Looks at running missions alone; an escort accepted while docked counts in
    // hasEscortMissionAnywhere but not here.
    return !runningWhere([](const Mission_LibraryObject& mission) {
                return isEscortType(missionTypeOf(mission));
            }).empty();
}

bool PlayerMissions::hasEscortMissionAnywhere() const
{
    return anyHeldWhere([](const Mission_LibraryObject& mission) { return isEscortType(missionTypeOf(mission)); });
}

bool PlayerMissions::isEscortTarget(const std::string& objectName) const
{
    // For an escort, missionLocation holds the name of the guarded object, where a courier has its
    // destination base there.
    return !runningWhere([&](const Mission_LibraryObject& mission) {
                return isEscortType(missionTypeOf(mission)) && mission.missionLocation == objectName;
            }).empty();
}

bool PlayerMissions::isRunning(const Mission_LibraryObject* mission) const
{
    return std::find(missions.begin(), missions.end(), mission) != missions.end();
}

bool PlayerMissions::isHeld(const Mission_LibraryObject* mission) const
{
    return isRunning(mission) ||
           std::find(dockedAccepted.begin(), dockedAccepted.end(), mission) != dockedAccepted.end();
}

bool PlayerMissions::removeDockedAcceptedMission(const Mission_LibraryObject* mission)
{
    return eraseFirst(dockedAccepted, mission);
}

Mission_LibraryObject* PlayerMissions::takeFirstDockedAcceptedMission()
{
    if (dockedAccepted.empty())
        return nullptr;
    // The pointer is copied before the erase shifts the list. The mission is then in neither list
    // until the caller adds it to the running ones.
    Mission_LibraryObject* first = dockedAccepted.front();
    dockedAccepted.erase(dockedAccepted.begin());
    return first;
}

void PlayerMissions::addMission(Mission_LibraryObject* mission)
{
    if (!isRunning(mission))
        missions.push_back(mission);
}

bool PlayerMissions::removeMission(const Mission_LibraryObject* mission)
{
    return eraseFirst(missions, mission);
}

std::vector<Mission_LibraryObject*> PlayerMissions::getAllMissions() const
{
    std::vector<Mission_LibraryObject*> all = missions;
    all.insert(all.end(), dockedAccepted.begin(), dockedAccepted.end());
    return all;
}

std::vector<Mission_LibraryObject*> PlayerMissions::getMissionsOfType(MissionType type) const
{
    return runningWhere([type](const Mission_LibraryObject& mission) { return missionTypeOf(mission) == type; });
}

std::vector<Mission_LibraryObject*> PlayerMissions::getBountyMissions() const
{
    // Civilian bounties come first and pirate ones after them, so the result is not in overall
    // start order.
    std::vector<Mission_LibraryObject*> bounties = getMissionsOfType(MissionType::BountyCivilian);
    const std::vector<Mission_LibraryObject*> pirates = getMissionsOfType(MissionType::BountyPirate);
    bounties.insert(bounties.end(), pirates.begin(), pirates.end());
    return bounties;
}

std::vector<Mission_LibraryObject*> PlayerMissions::getVersusMissions() const
{
    return runningWhere(
        [](const Mission_LibraryObject& mission) { return isVersusMissionType(missionTypeOf(mission)); });
}

std::vector<Mission_LibraryObject*> PlayerMissions::getRaceMissions() const
{
    return runningWhere([](const Mission_LibraryObject& mission) { return isRaceMissionType(missionTypeOf(mission)); });
}

std::vector<Mission_LibraryObject*> PlayerMissions::getGeneratedActiveMissions() const
{
    return runningWhere([](const Mission_LibraryObject& mission) {
        const int code = mission.missionType;
        // Works on the raw code: anything below Standard or above Event counts as generated,
        // except Unknown. With the scripted codes 0 to 2, a code of 1 is left out and 3 is taken
        // unless it is Unknown's.
        return code < missionTypeCode(MissionType::Standard) ||
               (code > missionTypeCode(MissionType::Event) && code != missionTypeCode(MissionType::Unknown));
    });
}

bool PlayerMissions::isCompleted(std::uint32_t missionIdHash) const
{
    // Matches by identifier hash, so another object with the same identifier counts as done too.
    return std::any_of(completed.begin(), completed.end(), [missionIdHash](const Mission_LibraryObject* done) {
        return done->objectIDHash == missionIdHash;
    });
}

bool PlayerMissions::isAvailable(const Mission_LibraryObject& mission, const DataLibrary& library,
                                 int flownSizeClass) const
{
    if (isCompleted(mission.objectIDHash))
        return false;
    // A required mission the library does not know blocks nothing; otherwise the offer could never
    // open.
    if (library.getMission(mission.requiredMissionID) && !isCompleted(mission.requiredMissionID))
        return false;
    // None has to be tested apart, since its code as a minimum would shut out smaller classes.
    // With a minimum of 3, a flown size class of 2 is refused and 3 passes.
    return mission.minimumShipClass == shipClassCode(ShipClass::None) || mission.minimumShipClass <= flownSizeClass;
}
