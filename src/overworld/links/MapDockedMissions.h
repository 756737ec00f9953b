#pragma once
// The map's side of the docked missions screen: the docked base's mission board (BaseMissionBoard),
// the player's held missions and the map's acceptance rule, the mission life cycle's cancelling and the
// generated missions' difficulty steps.
//
// Edge cases: without a player's ship or a docked base there are no offers and every change does nothing;
// a mission whose required mission names no definition is offered; a minimum ship class of 19 means none.
#include "game/DockedMissionBoard.h"

class BaseOverworldObject;
class Overworld;
class PlayerOverworldObject;

class MapDockedMissions : public DockedMissionBoard
{
public:
    explicit MapDockedMissions(Overworld& overworld) : overworld(overworld) {}
    virtual ~MapDockedMissions() = default;
    MapDockedMissions(const MapDockedMissions&) = delete;
    MapDockedMissions& operator=(const MapDockedMissions&) = delete;

    std::vector<Mission_LibraryObject*> offeredMissions() override;
    std::vector<Mission_LibraryObject*> heldMissions() const override;
    MissionRefusal refusalOf(const Mission_LibraryObject& mission) const override;
    void acceptMission(Mission_LibraryObject& mission) override;
    void cancelMission(Mission_LibraryObject& mission) override;
    int missionReward(const Mission_LibraryObject& mission) const override;
    void raiseMissionDifficulty(Mission_LibraryObject& mission) override;
    void lowerMissionDifficulty(Mission_LibraryObject& mission) override;
    const Faction* baseFaction() const override;

private:
    PlayerOverworldObject* player() const;
    BaseOverworldObject* base() const;
    // Completed missions, missions waiting for an uncompleted one and those for larger ships are not offered.
    bool isAvailable(const Mission_LibraryObject& mission) const;

    Overworld& overworld;
};
