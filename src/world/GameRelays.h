#pragma once
// Thin relays from triggers, the game state's keys and docks to the game state: saving, game over, research,
// targets, the ability bar, the ship controller and the flight HUD's objective marks of mission targets. Owned
// by the world, which forwards to it; each does nothing without a game state.

#include <cstdint>
#include <string>
#include <vector>

class PhysicalObject;
class Research_LibraryObject;
class WorldFactory;

class GameRelays
{
public:
    explicit GameRelays(WorldFactory& world) : world(world) {}

    void setTarget(PhysicalObject* object, bool flag);
    void gameOver();
    // False when there is no game state or the save could not be written.
    bool saveGame(const std::string& name, bool resetAutosaveTimer);
    void setPreserveShips(bool preserve);
    void createTutorialListener();
    // The research manager completes the items and hands the completed ones back (onResearchCompleted).
    void completeResearch(const std::vector<const Research_LibraryObject*>& items);
    void addResearch(const std::vector<const Research_LibraryObject*>& items);
    void refreshUnlockedResearch();
    // The active-ability bar gains the upgrade when it exists.
    void onUpgradeCompleted(std::uint32_t upgradeId, bool unhide);
    void releasePlayerControl();
    // The player's ship started to die: the game state hears of it unless the sector is being torn down.
    void playPlayerShipDestroyedCue();
    // A solid object touched another: a collision game event for the missions.
    void reportCollision(PhysicalObject* object, PhysicalObject* other);
    // Mission targets: the named asteroid, debris, station or ship (none: nothing) is marked a target.
    void markAsteroidTarget(const std::string& name);
    void markDebrisTarget(const std::string& name);
    void markStationTarget(const std::string& name);
    void markShipTarget(const std::string& name);
    // The object's objective becomes "destroy_target" (markTarget) or "escort" (markEscort) and the flight HUD
    // marks it; null changes nothing.
    void markTarget(PhysicalObject* object);
    void markEscort(PhysicalObject* object);

private:
    void markObjective(PhysicalObject* object, int objectiveType);

    WorldFactory& world;
};
