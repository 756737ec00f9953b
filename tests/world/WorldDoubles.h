/*
 * Stands in for the game state and the overworld that a sector world reports to, so tests can run
 * a world alone and inspect what it asked for. Calls from the world are turned into text lines,
 * pointers or sums kept in public members, while questions are answered from members a test sets
 * beforehand. WorldFixtureParts joins both doubles to a real WorldFactory. Most records are plain
 * text, so tests depend on the exact wording, and changing a line here changes what they must
 * expect. Several calls have lists of their own, so order can be compared only within one list.
 */
#pragma once
// Recording doubles for the sector world's upward links, and a helper to build worlds in tests.

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "framework/FactionOwner.h"
#include "framework/Hash.h"
#include "objects/PhysicalObject.h"
#include "support/RecordingMissionEvents.h"
#include "support/XmlRecord.h"
#include "world/GameStateLink.h"
#include "world/OverworldLink.h"
#include "world/WorldFactory.h"

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Adds a definition of that identifier to the library's list: the unit cube as its mesh, no collision shape.
template <class Record>
Record* defineObject(DefinitionList<Record>& list, const std::string& id)
{
    // The list owns the record and the returned pointer merely borrows it, letting a test set
    // further fields such as shipClass. An identifier used twice is appended twice, since nothing
    // checks for duplicates.
    list.push_back(makeRecord<Record>(""));
    Record* record = list.back().get();
    record->objectID = id;
    // Both forms must agree: tests ask the factories for a kind by hashString of the same
    // identifier.
    record->objectIDHash = hashString(id);
    record->meshName = "unitCube.mesh";
    record->collisionShape = 0;
    return record;
}

class RecordingGameState : public GameStateLink
{
public:
    bool paused = false;
    // Names are copied into the text at the time of the call, so a line stays readable after its
    // object is gone.
    std::vector<std::string> calls;
    // Filled by onObjectRemoved and onObjectRemovedFromList alike, so an object that goes through
    // both appears twice. The pointers are not owned and are meant for comparison.
    std::vector<PhysicalObject*> removed;
    // The running sum of the deltas; these changes leave no line in calls.
    int pirateReputation = 0;

    bool isPaused() const override { return paused; }
    void onObjectAdded(WorldFactory*, PhysicalObject* object) override
    {
        calls.push_back("added " + object->getName());
    }
    void onObjectRemoved(PhysicalObject* object, bool quiet) override
    {
        removed.push_back(object);
        calls.push_back("removed " + object->getName() + (quiet ? " quiet" : ""));
    }
    // Each coordinate is cut towards zero, so an offset of (100.5, 0, -20.7) is logged as
    // "shiftMissions 100 0 -20".
    void shiftMissionOrigin(const Ogre::Vector3& offset) override
    {
        calls.push_back("shiftMissions " + std::to_string(static_cast<int>(offset.x)) + " " +
                        std::to_string(static_cast<int>(offset.y)) + " " + std::to_string(static_cast<int>(offset.z)));
    }
    void onObjectRemovedFromList(PhysicalObject* object) override
    {
        removed.push_back(object);
        calls.push_back("removedFromList " + object->getName());
    }
    void onAreaEffectRemoved(AreaOfEffectObject*) override { calls.push_back("areaEffectRemoved"); }
    void changePirateReputation(int delta) override { pirateReputation += delta; }
    void placeTacticalSunLight(DistantSun*) override { calls.push_back("sunLight"); }
    void onAreaEffectAdded(AreaOfEffectObject*) override { calls.push_back("areaEffectAdded"); }
    void onObjectChangedSides(PhysicalObject* object) override { calls.push_back("changedSides " + object->getName()); }
    // Gives the same groups for whichever object is asked about, and logs nothing.
    std::vector<int> getSelectionGroups(PhysicalObject*) override { return selectionGroups; }
    void queueComms(PhysicalObject* sender, int kind) override
    {
        calls.push_back("comms " + sender->getName() + " " + std::to_string(kind));
    }
    void onMissileLaunched(Missile*) override { calls.push_back("missileLaunched"); }
    // The fade is cut to whole seconds, so 0.5 is logged as 0.
    void playMusic(int track, int flags, float fadeSeconds) override
    {
        calls.push_back("music " + std::to_string(track) + " " + std::to_string(flags) + " " +
                        std::to_string(static_cast<int>(fadeSeconds)));
    }
    void renderOneFrame() override { calls.push_back("frame"); }
    void advanceLoadingBar(float progress) override
    {
        // Progress is logged in rounded tenths, which keeps small float errors out of the text:
        // 0.26 becomes 2.6 and then "bar 3".
        calls.push_back("bar " + std::to_string(static_cast<int>(std::lround(progress * 10))));
    }
    void requestGateTravel(const std::string& map, const std::string& gate) override
    {
        calls.push_back("gateTravel " + map + " " + gate);
    }
    std::vector<int> selectionGroups;
    void completeResearch() override { calls.push_back("completeResearch"); }
    // One research manager serving researchFaction, which has completed completedResearch.
    ResearchLink* getResearchManagerFor(std::uint32_t faction) override
    {
        // Until a test sets research, even the matching faction gets null.
        return faction == researchFaction ? research : nullptr;
    }
    std::vector<const Research_LibraryObject*> getCompletedResearch(std::uint32_t faction) const override
    {
        return faction == researchFaction ? completedResearch : std::vector<const Research_LibraryObject*>{};
    }
    // Kept as pairs in researched and not in calls, so its order relative to other calls is not
    // recorded.
    void notifyResearch(std::uint32_t id, int kind) override { researched.emplace_back(id, kind); }
    ResearchLink* research = nullptr;
    std::uint32_t researchFaction = 0;
    std::vector<const Research_LibraryObject*> completedResearch;
    std::vector<std::pair<std::uint32_t, int>> researched;
    void playBaseCapturedCue() override { calls.push_back("baseCapturedCue"); }
    void restoreSelectionGroups(PhysicalObject* object, const std::vector<int>& groups) override
    {
        calls.push_back("groups " + object->getName() + " " + std::to_string(groups.size()));
    }
    void returnToMainMenu() override { calls.push_back("mainMenu"); }
    void refreshTacticalObject(PhysicalObject* object) override { calls.push_back("refresh " + object->getName()); }
    void requestMapChange(const std::string& map, bool ships, bool stations) override
    {
        // The two flags are written without a space between them: ships true and stations false
        // end the line in "10".
        calls.push_back("mapChange " + map + " " + std::to_string(ships) + std::to_string(stations));
    }
    Ogre::Vector3 getCameraPosition() const override { return camera; }
    void playRaceGateCue() override {}
    Ogre::Vector3 camera = Ogre::Vector3::ZERO;
    // Flags turn into 1 or 0 in the text, here and in the other calls that log a bool.
    void setTarget(PhysicalObject* object, bool flag) override
    {
        calls.push_back("target " + object->getName() + " " + std::to_string(flag));
    }
    void onObjectDestroyedByName(PhysicalObject* object) override { calls.push_back("marked " + object->getName()); }
    void gameOver() override { calls.push_back("gameOver"); }
    bool saveNamed(const std::string& name, bool reset) override
    {
        // The attempt is logged before the result is given, so a save that a test makes fail still
        // appears in calls.
        calls.push_back("save " + name + " " + std::to_string(reset));
        return saveSucceeds;
    }
    bool saveSucceeds = true;
    void setPreserveShips(bool preserve) override { calls.push_back("preserveShips " + std::to_string(preserve)); }
    void createTutorialListener() override { calls.push_back("tutorial"); }
    // Logs the number of items, for example "completeResearch 2", which sets it apart from the
    // bare "completeResearch" of the call without a list.
    void completeResearchItems(const std::vector<const Research_LibraryObject*>& items) override
    {
        calls.push_back("completeResearch " + std::to_string(items.size()));
    }
    void addResearch(const std::vector<const Research_LibraryObject*>& items) override
    {
        calls.push_back("addResearch " + std::to_string(items.size()));
    }
    void refreshUnlockedResearch() override { calls.push_back("unlockedResearch"); }
    void addUpgradeToAbilityBar(std::uint32_t id, bool unhide) override
    {
        calls.push_back("upgrade " + std::to_string(id) + " " + std::to_string(unhide));
    }
    void releasePlayerControl() override { calls.push_back("releaseControl"); }
    void onPlayerShipLost() override { calls.push_back("playerShipLost"); }
    // Uses the same point as getCameraPosition(), so moving camera changes both answers together.
    // It starts at the origin.
    float distanceFromCamera(const Ogre::Vector3& point) const override { return point.distance(camera); }
    // Requests are appended without a check for repeats, so asking twice for one object leaves two
    // entries.
    void ensureTacticalObject(PhysicalObject* object) override { tacticalObjects.push_back(object); }
    std::vector<PhysicalObject*> tacticalObjects;
    void formationListAdd(Ship*) override { calls.push_back("formationListAdd"); }
    void formationListRemove(Ship*) override { calls.push_back("formationListRemove"); }
    void formationListUpdate(Ship*) override { calls.push_back("formationListUpdate"); }
    void onPlayerShipEnteredGate(PhysicalObject* ship) override { calls.push_back("enteredGate " + ship->getName()); }
    void requestDockedMode() override { calls.push_back("dock"); }
    bool isOverworldTimeRunning() const override { return overworldTimeRunning; }
    bool overworldTimeRunning = true;
    bool isMainGameStart() const override { return mainGameStart; }
    bool mainGameStart = false;
    void playShipBuiltCue() override { calls.push_back("shipBuiltCue"); }
    void playPlatformBuiltCue() override { calls.push_back("platformBuiltCue"); }
};

// Also the owner of the factions: a map object is a token standing for the space object it was made for.
class RecordingOverworld : public OverworldLink, public FactionOwner
{
public:
    RecordingOverworld();

    void onRansomPaid(Faction&) override {}
    const PhysicalOverworldObject* findPhysicalMapObject(const std::string&) const override { return nullptr; }
    std::string getMapObjectName(const PhysicalOverworldObject*) const override { return ""; }
    const PhysicalObject* getSpaceObject(const PhysicalOverworldObject* mapObject) const override
    {
        // The token is the address of a stored object pointer, so it is cast back and read once.
        // It has to come from mapObjectFor on this double; null is not checked for.
        return *reinterpret_cast<const PhysicalObject* const*>(mapObject);
    }
    // A map object token standing for the space object (the tokens live as long as the double).
    const PhysicalOverworldObject* mapObjectFor(const PhysicalObject* object)
    {
        // Each call adds a new entry, so two tokens for one object differ. Comparing them needs
        // getSpaceObject first.
        mapObjects.push_back(object);
        return reinterpret_cast<const PhysicalOverworldObject*>(&mapObjects.back());
    }
    // A deque, because adding at its end leaves existing elements in place. In a vector, growth
    // would move them and leave earlier tokens dangling.
    std::deque<const PhysicalObject*> mapObjects;

    WorldFactory* world = nullptr;
    bool simulator = false;
    // The factions are held by pointer, so a Faction* handed out earlier stays valid when the list
    // grows.
    std::vector<std::unique_ptr<Faction>> factions;
    std::vector<std::string> bounties;
    std::vector<std::string> updates;

    void setWorld(WorldFactory* value) override { world = value; }
    Faction* findFaction(std::uint32_t hash) override;
    Faction* getDefaultFaction() override { return factions.front().get(); }
    Faction* getPlayerFaction() override { return findFaction(playerHash); }
    PhysicalObject* getPlayerPhysicalObject() override { return playerObject; }
    // Null until a test sets it; creating a ship for the player faction does not fill it in.
    PhysicalObject* playerObject = nullptr;
    bool isSimulator() const override { return simulator; }
    void payBounty(PhysicalObject* object) override { bounties.push_back(object->getName()); }
    void onSpaceObjectUpdate(PhysicalObject* object) override { updates.push_back(object->getName()); }
    // Separate from onSpaceObjectRemoved, which writes to events; a test has to look in the right
    // list for the removal it expects.
    void onPhysicalObjectRemoved(PhysicalObject* object) override { removedFromMap.push_back(object->getName()); }
    std::vector<std::string> removedFromMap;
    void onFactionTurnedOnPlayer(Faction&) override {}
    // Only notes the faction; no score is changed here.
    void onPlayerSideMadeHostile(Faction& faction) override { scoresLowered.push_back(&faction); }
    std::vector<Faction*> scoresLowered;
    void onShipCaptured(Faction& capturer, PhysicalObject* object) override
    {
        captures.push_back(capturer.getName() + " took " + object->getName());
    }
    std::vector<std::string> captures;
    // Sums the amounts, negative ones included, and drops the flag.
    void addPlayerCredits(int amount, bool) override { credits += amount; }
    int credits = 0;
    void payPlayerForRepair(Faction&, float) override {}
    void chargePlayerForRepair(Faction&, PhysicalObject*, float) override {}
    void onRaceStart(PhysicalObject*) override {}
    void onRaceGate(PhysicalObject*) override {}
    void onRaceEnd(PhysicalObject*) override {}
    void registerSpaceObject(PhysicalObject* object) override { registered.push_back(object->getName()); }
    std::vector<std::string> registered;
    bool isSunLightPermitted() const override { return sunLight; }
    bool sunLight = true;
    // Counts up before returning, so the first number is 1. The three counters are independent and
    // start afresh with each double.
    int nextAsteroidNumber() override { return ++asteroidNumber; }
    int nextCargoPodNumber() override { return ++cargoPodNumber; }
    int nextDebrisNumber() override { return ++debrisNumber; }
    int asteroidNumber = 0;
    int cargoPodNumber = 0;
    int debrisNumber = 0;

    Faction* pirates() { return findFaction(pirateHash); }

    // The relays' calls, in order, as text.
    std::vector<std::string> events;
    Faction* randomFaction = nullptr;
    // Logs the requested type but does not use it to choose: the answer is whatever the test put
    // in randomFaction, null by default.
    Faction* getRandomFactionOfType(int type) override
    {
        events.push_back("randomFaction " + std::to_string(type));
        return randomFaction;
    }
    // The object keeps its faction, and the requested one is not logged. A test that needs a real
    // change has to set it on the object.
    void setFactionOf(PhysicalObject* object, Faction*) override { events.push_back("factionOf " + object->getName()); }
    void refreshPlayerFactions() override { events.push_back("refreshFactions"); }
    void addLinkedScore(std::uint32_t faction, int amount) override
    {
        // The hash is reduced to whether it is the pirates', so 5 points for them give
        // "linkedScore 1 5" and for another faction "linkedScore 0 5".
        events.push_back("linkedScore " + std::to_string(faction == pirateHash) + " " + std::to_string(amount));
    }
    void onMissionObjectiveDone(const std::string& name) override { events.push_back("missionDone " + name); }
    void onStationEvent(PhysicalObject* carrier, PhysicalObject* pod) override
    {
        events.push_back("podTaken " + carrier->getName() + " " + pod->getName());
    }
    void onObjectAtStation(PhysicalObject* object, PhysicalObject* station) override
    {
        events.push_back("stationEvent " + object->getName() + " " + station->getName());
    }
    void onSpaceObjectEvent(const std::string& name, PhysicalObject* object) override
    {
        events.push_back("spaceEvent " + name + " " + object->getName());
    }
    void onSpaceObjectRemoved(PhysicalObject* object) override
    {
        events.push_back("spaceRemoved " + object->getName());
    }
    bool canDockAtBase(PhysicalObject* base) override
    {
        // The question is logged whether or not docking is open, so "mayDock" does not mean that
        // permission was given; "docked" marks the actual call.
        events.push_back("mayDock " + base->getName());
        return dockingOpen;
    }
    bool dockingOpen = true;
    void dockPlayerAtBase(PhysicalObject* base) override { events.push_back("docked " + base->getName()); }
    void setOverworldPermitted(bool flag) override { events.push_back("overworld " + std::to_string(flag)); }
    void setShipChangePermitted(bool flag) override { events.push_back("shipChange " + std::to_string(flag)); }
    void setTacticalModePermitted(bool flag) override { events.push_back("tactical " + std::to_string(flag)); }

    // The passed-through questions answer what the test sets and note who asked.
    std::vector<std::string> statusLines;
    float encounterFactor = 1.0f;
    std::vector<TurretMount> followerMounts;
    std::vector<std::string> getMissionStatusLines() override { return statusLines; }
    float getPlayerEncounterFactor() override { return encounterFactor; }
    std::vector<TurretMount> getFollowersOfPhysical(PhysicalObject* ship) override
    {
        // Of the three questions in this group, this is the one that leaves an event; status lines
        // and the encounter factor are answered silently.
        events.push_back("followers " + ship->getName());
        return followerMounts;
    }

    // The map's answers these tests do not look at.
    Faction* findFactionByName(const std::string& name) override { return findFaction(hashString(name)); }
    void addSpaceShipToMap(PhysicalObject*) override {}
    bool requestRepairInSpace(PhysicalObject*, PhysicalObject*) override { return false; }
    std::vector<MapMarker> getMapObjectMarkers() const override { return {}; }
    std::vector<MapMarker> getMissionMarkers() const override { return {}; }
    void handleSpaceObjectEvent(PhysicalObject*) override {}
    // Set in the constructor's initialiser list, before its body creates the factions that use
    // them.
    std::uint32_t playerHash;
    std::uint32_t pirateHash;
};

// The world with the recording links on the headless scene.
struct WorldFixtureParts
{
    // The order of these members matters. The event recorder takes a reference to gameState.calls,
    // and the world is given the addresses of both doubles, so they must exist before it and
    // outlive it.
    RecordingGameState gameState;
    // Writes the game events into the game state's call log, in order among its calls.
    RecordingMissionEvents missionEvents{gameState.calls};
    RecordingOverworld overworld;
    std::unique_ptr<WorldFactory> world;

    // Without arguments the world gets a null library and null unlocks. Tests that create objects
    // from definitions pass their own library, which is not owned here and has to outlive the
    // world.
    explicit WorldFixtureParts(DataLibrary* library = nullptr, UnlockManager* unlocks = nullptr);
    ~WorldFixtureParts();
};
