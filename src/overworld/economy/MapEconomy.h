#pragma once
// The player's money as space moves it: repairs between sides settled in fractional credits, the bounty for a
// destroyed object with the standing changes and the kill it brings, and the credits line in the sector
// world's economy message line. Also the small credit operations the other modes use.
//
// Rules the callers rely on:
// - Nothing moves without a player's map ship; in the docked simulator standings still change, but no kill is
//   recorded and no credits move.
// - The player's own faction neither charges nor pays; a faction hostile to the player pays nothing.
// - A bounty is paid only for a destroyed object of another faction that is not an asteroid, debris, missile,
//   mine or "other" object, and only when its faction type is payable at present (military, civilian, mining,
//   corporate and bounty-hunter objects while the best pirate standing is above 50, pirates while the best
//   civilian standing is at least 40, aliens always). A bounty plus bonus below 1 pays and posts nothing.
// - The target of one of the player's bounty missions (its map object named by the mission) is a sanctioned kill:
//   its own faction minds it less and the player is not made wanted for it.
// - An object linked to one of the player's generated missions pays a mission bonus of 75 % of its bounty on top,
//   unless one of the missions it is linked to is a bounty, courier-kill or destroy mission (types 3, 4, 18 to 26).
// - Messages go to the world's economy line only while a world is set.
// Edge cases: a destroyed object without a faction changes no standing; an object repaired above 0.99 of its
// health is not charged for.

#include <functional>
#include <string>

#include "overworld/MapLog.h"

class Faction;
class GeneratedMissions;
class MapFactions;
class MapFrame;
class MapQueries;
class MapObjectLists;
class PhysicalObject;
class WorldFactory;
enum class FactionType : int;

class MapEconomy
{
public:
    static constexpr float creditsMessageSeconds = 5.0f;
    static constexpr float bountyMessageSeconds = 10.0f;

    // The log gets a line for every bounty paid. The generated missions are only kept here (the map builds them
    // later); they are read once a bounty is paid.
    MapEconomy(MapObjectLists& lists, MapFactions& factions, MapFrame& frame, const MapQueries& queries,
               const GeneratedMissions& missions, MapLog log = MapLog());

    void setWorld(WorldFactory* newWorld) { world = newWorld; }
    // The interface cue of a paid bounty (the map's host plays it); none by default.
    void setBountyCue(std::function<void()> cue) { bountyCue = std::move(cue); }

    // The acting faction mended (or damaged) an object of the player's side by the amount.
    void chargeCredits(const Faction* acting, const PhysicalObject* object, float amount);
    // The player's side mended an object of the faction by the amount.
    void payCredits(const Faction* actedOn, float amount);
    // The object was destroyed by the player's side.
    void payBounty(const PhysicalObject* object);

    // 0 without a player's ship.
    int getPlayerCredits() const;
    bool canAfford(int amount) const;
    void subtractPlayerCredits(int amount);
    void addPlayerCredits(int amount, bool countAsEarned);
    // Shows the text in the world's economy line for that time; nothing without a world.
    void postWorldMessage(const std::string& text, float seconds);

    // Whether destroying the object pays its bounty now.
    bool isBountyPayable(const PhysicalObject& object) const;
    // The object stands for the map object one of the player's bounty missions names.
    bool isBountyTarget(const PhysicalObject& object) const;
    // The mission bonus on top of the bounty for destroying the object (0 when it earns none).
    int getMissionBonus(const PhysicalObject& object, int bounty) const;
    // The player's best standing among the factions of that type; 0 when none is higher.
    int getHighestStandingOfType(FactionType type) const;
    // "Credits: " with "Bounty: " and " Mission Bonus: " parts for the amounts above 0.
    static std::string bountyText(int bounty, int bonus);

private:
    Faction* getPlayerFaction() const;
    void postCredits();

    MapObjectLists& lists;
    MapFactions& factions;
    MapFrame& frame;
    const MapQueries& queries;
    const GeneratedMissions& missions;
    MapLog log;
    WorldFactory* world = nullptr;
    std::function<void()> bountyCue;
};
