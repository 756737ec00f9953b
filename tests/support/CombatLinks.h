/*
 * Takes the place of the layers above a world, so that objects can fly, fire and dock without the
 * real game. Questions get fixed answers, while the events a test may want to check become lines
 * or counts in public members. Nothing here clears those members, so entries pile up for as long
 * as their object lives. The game state and the overworld are handed to a WorldFactory by address
 * and have to outlive it. The box meshes need a running Ogre and a loaded definition library, so
 * they are made after both.
 */
#pragma once
// The quiet upward links and box meshes of the worlds that fly shipped ships (the combat and station tests,
// the battle benchmark): a game state that only notes removals, race-gate cues and lost player ships, an overworld of
// three factions, "neutral" (type 3, the default), "player" (type 0) and "pirates" (type 8), that numbers what it is
// asked for and notes its notices, and a box mesh for every mesh the shipped definitions name.

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Ship_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "framework/Hash.h"
#include "objects/PhysicalObject.h"
#include "weapons/WeaponSoundLink.h"
#include "world/GameStateLink.h"
#include "world/ObjectSoundLink.h"
#include "world/OverworldLink.h"

#include <Ogre.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace combat {

// A box of that size centred on the origin, made once per name.
inline void boxMesh(const std::string& name, const Ogre::Vector3& size)
{
    // A name already registered keeps its first mesh: asking again with another size changes
    // nothing. Without this return the second box would reach convertToMesh under a taken name,
    // which Ogre refuses with an exception.
    if (Ogre::MeshManager::getSingleton().resourceExists(name))
        return;
    Ogre::ManualObject box("builder");
    // Half the size, because the corners lie at plus and minus this much around the origin: a 4 x
    // 2 x 6 box spans -2 to 2, -1 to 1 and -3 to 3.
    const Ogre::Vector3 h = size / 2;
    box.begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    // The three low bits of the index pick the sides: bit 0 for x, bit 1 for y, bit 2 for z.
    // Corner 5 is binary 101, so in a 4 x 2 x 6 box it lies at (2, -1, 3). The face table below
    // relies on this numbering.
    for (int i = 0; i < 8; ++i)
        box.position((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    // Two triangles a side, in the order -z, +z, -y, +y, -x, +x. The corners run counterclockwise
    // seen from outside, so the normals point outwards; swapping two indices of a triangle would
    // turn it inside out.
    const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                              {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (const auto& f : faces)
        box.triangle(f[0], f[1], f[2]);
    box.end();
    // The geometry is copied into a mesh that the mesh manager keeps, so the local builder may go
    // out of scope. It has to come after end(), which closes the section being converted.
    box.convertToMesh(name);
}

// A 4 x 2 x 6 box for every ship and turret mesh of the definitions and for "unitCube.mesh", each made once.
inline void boxShippedMeshes(const DataLibrary& library)
{
    // A set, because several definitions may name the same mesh. "unitCube.mesh" goes in first so
    // that it gets its box even when no definition names it.
    std::set<std::string> meshes{"unitCube.mesh"};
    for (const auto& ship : library.ships)
        meshes.insert(ship->meshName);
    for (const auto& turret : library.turrets)
        meshes.insert(turret->meshName);
    // An empty mesh name is passed over, so a definition without a mesh does not register a box
    // under an empty name.
    for (const std::string& mesh : meshes)
        if (!mesh.empty())
            boxMesh(mesh, Ogre::Vector3(4, 2, 6));
}

// Answers a world as a game that is never paused. The empty overrides drop their event on purpose
// of the interface alone; what a test can check is in the lists and counters at the end, which it
// reads directly.
class QuietGameState : public GameStateLink
{
public:
    bool isPaused() const override { return false; }
    void onObjectAdded(WorldFactory*, PhysicalObject*) override {}
    // Stores the name and not the pointer, so the entry can still be read after the object is
    // deleted. The object itself has to be alive during the call, and the flag is not kept.
    void onObjectRemoved(PhysicalObject* object, bool) override { removed.push_back(object->getName()); }
    void onObjectRemovedFromList(PhysicalObject*) override {}
    void shiftMissionOrigin(const Ogre::Vector3&) override {}
    void onAreaEffectRemoved(AreaOfEffectObject*) override {}
    void changePirateReputation(int) override {}
    Ogre::Vector3 getCameraPosition() const override { return Ogre::Vector3::ZERO; }
    void playRaceGateCue() override { ++raceGateCues; }
    void onPlayerShipLost() override { ++playerShipLosses; }
    // The sender is read without a check and must not be null. Kind 4 from a sender named "Hawk"
    // gives the line "Hawk 4".
    void queueComms(PhysicalObject* sender, int kind) override
    {
        comms.push_back(sender->getName() + " " + std::to_string(kind));
    }
    void playShipBuiltCue() override { ++shipBuiltCues; }
    void playPlatformBuiltCue() override { ++platformBuiltCues; }
    void requestDockedMode() override { ++dockedModeRequests; }
    // Everything else is heard and answered as a game with no modes, cues or research would.
    float distanceFromCamera(const Ogre::Vector3& point) const override { return point.distance(camera); }
    void playMusic(int, int, float) override {}
    void advanceLoadingBar(float) override {}
    void ensureTacticalObject(PhysicalObject*) override {}
    void placeTacticalSunLight(DistantSun*) override {}
    void onAreaEffectAdded(AreaOfEffectObject*) override {}
    void onMissileLaunched(Missile*) override {}
    void renderOneFrame() override {}
    void requestGateTravel(const std::string&, const std::string&) override {}
    std::vector<int> getSelectionGroups(PhysicalObject*) override { return {}; }
    void onObjectChangedSides(PhysicalObject*) override {}
    void formationListAdd(Ship*) override {}
    void formationListRemove(Ship*) override {}
    void formationListUpdate(Ship*) override {}
    void onPlayerShipEnteredGate(PhysicalObject*) override {}
    bool isOverworldTimeRunning() const override { return true; }
    std::vector<const Research_LibraryObject*> getCompletedResearch(std::uint32_t) const override { return {}; }
    void notifyResearch(std::uint32_t, int) override {}
    void restoreSelectionGroups(PhysicalObject*, const std::vector<int>&) override {}
    void returnToMainMenu() override {}
    void refreshTacticalObject(PhysicalObject*) override {}
    void requestMapChange(const std::string&, bool, bool) override {}
    void completeResearch() override {}
    // Null for any faction, in step with the empty list from getCompletedResearch, so a caller has
    // to cope with having no research at all.
    ResearchLink* getResearchManagerFor(std::uint32_t) override { return nullptr; }
    void playBaseCapturedCue() override {}
    bool isMainGameStart() const override { return false; }
    void setTarget(PhysicalObject*, bool) override {}
    void onObjectDestroyedByName(PhysicalObject*) override {}
    void gameOver() override {}
    bool saveNamed(const std::string&, bool) override { return false; }
    void setPreserveShips(bool) override {}
    void createTutorialListener() override {}
    void completeResearchItems(const std::vector<const Research_LibraryObject*>&) override {}
    void addResearch(const std::vector<const Research_LibraryObject*>&) override {}
    void refreshUnlockedResearch() override {}
    void addUpgradeToAbilityBar(std::uint32_t, bool) override {}
    void releasePlayerControl() override {}

    std::vector<std::string> removed;
    int dockedModeRequests = 0;
    // The comms lines, as "sender kind".
    std::vector<std::string> comms;
    // Where the ship controller's camera is; the game's camera position stays at the origin.
    Ogre::Vector3 camera = Ogre::Vector3::ZERO;
    int raceGateCues = 0;
    int playerShipLosses = 0;
    int shipBuiltCues = 0;
    int platformBuiltCues = 0;
};

// Notes what objects ask of their own sounds, as "play <sound id> <name>", "fade <name>" and so on.
class RecordingObjectSounds : public ObjectSoundLink
{
public:
    // The scene node is left out of the line, so a test can tell which sound was asked for under
    // which name, but not where it was attached.
    void playObjectSound(std::uint32_t soundId, const std::string& name, Ogre::SceneNode*) override
    {
        calls.push_back("play " + std::to_string(soundId) + " " + name);
    }
    // The float is dropped: two fades of one name that differ only in that value give equal lines.
    void fadeObjectSound(const std::string& name, float) override { calls.push_back("fade " + name); }
    void switchObjectSoundVariant(const std::string& name) override { calls.push_back("variant " + name); }
    void releaseObjectSound(const std::string& name) override { calls.push_back("release " + name); }

    std::vector<std::string> calls;
};

// Notes what weapons ask of their sounds, as "play <sound id> <name>", "fade <name>" and "release <name>".
class RecordingWeaponSounds : public WeaponSoundLink
{
public:
    void playWeaponSound(std::uint32_t soundId, const std::string& name, Ogre::SceneNode*) override
    {
        calls.push_back("play " + std::to_string(soundId) + " " + name);
    }
    void fadeWeaponSound(const std::string& name, float) override { calls.push_back("fade " + name); }
    void releaseWeaponSound(const std::string& name) override { calls.push_back("release " + name); }

    // In call order, and separate from the list of the object sound recorder, so the order between
    // a weapon's sound and an object's sound cannot be read from the two.
    std::vector<std::string> calls;
};

// Keeps two logs: holdings for which object is carried, launched, docked or gone, and notices for
// the rest, such as races, repairs, docking and permissions. Order is kept within a log but not
// between the two.
class FactionsOverworld : public OverworldLink
{
public:
    FactionsOverworld()
    {
        // The order matters: getDefaultFaction takes the first entry and getPlayerFaction the
        // second. A further faction belongs at the end.
        factions.push_back(std::make_unique<Faction>(nullptr, 3, hashString("neutral")));
        factions.push_back(std::make_unique<Faction>(nullptr, 0, hashString("player")));
        factions.push_back(std::make_unique<Faction>(nullptr, 8, hashString("pirates")));
    }
    void setWorld(WorldFactory*) override {}
    // Null for a hash that none of the factions has. The pointer stays owned by this overworld and
    // is valid only while it lives.
    Faction* findFaction(std::uint32_t hash) override
    {
        for (const auto& faction : factions)
            if (faction->getIdentifierHash() == hash)
                return faction.get();
        return nullptr;
    }
    Faction* getDefaultFaction() override { return factions.front().get(); }
    Faction* getPlayerFaction() override { return factions[1].get(); }
    bool isSimulator() const override { return simulator; }
    void payBounty(PhysicalObject*) override {}
    void onSpaceObjectUpdate(PhysicalObject*) override {}
    bool isSunLightPermitted() const override { return false; }
    // Asteroids, cargo pods and debris draw on one counter, so a number is not repeated across the
    // kinds: asking for one of each in that order gives 1, 2 and 3.
    int nextAsteroidNumber() override { return ++numbers; }
    int nextCargoPodNumber() override { return ++numbers; }
    int nextDebrisNumber() override { return ++numbers; }
    void onPhysicalObjectRemoved(PhysicalObject* object) override { holdings.push_back("gone " + nameOf(object)); }
    // Which ship holds which object, as "carrier takes pod", "carrier took rock", "launched rock" and "ship docked
    // at base" lines.
    void onStationEvent(PhysicalObject* carrier, PhysicalObject* pod) override
    {
        holdings.push_back(nameOf(carrier) + " takes " + nameOf(pod));
    }
    void onSpaceObjectEvent(const std::string& carrier, PhysicalObject* rock) override
    {
        holdings.push_back(carrier + " took " + nameOf(rock));
    }
    void onSpaceObjectRemoved(PhysicalObject* object) override { holdings.push_back("launched " + nameOf(object)); }
    void onObjectAtStation(PhysicalObject* object, PhysicalObject* station) override
    {
        holdings.push_back(nameOf(object) + " docked at " + nameOf(station));
    }
    // The notices, as "what faction-or-station amount" lines.
    void onFactionTurnedOnPlayer(Faction& faction) override { note("turned", faction); }
    void onPlayerSideMadeHostile(Faction& faction) override { note("hostile", faction); }
    void payPlayerForRepair(Faction& customer, float amount) override { note("paid by", customer, amount); }
    void chargePlayerForRepair(Faction& repairer, PhysicalObject*, float amount) override
    {
        note("charged by", repairer, amount);
    }
    void onRaceStart(PhysicalObject* station) override { notices.push_back("race start " + nameOf(station)); }
    void onRaceGate(PhysicalObject* station) override { notices.push_back("race gate " + nameOf(station)); }
    void onRaceEnd(PhysicalObject* station) override { notices.push_back("race end " + nameOf(station)); }
    bool requestRepairInSpace(PhysicalObject* ship, PhysicalObject* platform) override
    {
        // The request is noted and then granted whatever the ship or platform, so the line shows
        // that it was made, not that a repair took place.
        notices.push_back("hand over " + nameOf(ship) + " to " + nameOf(platform));
        return true;
    }
    bool canDockAtBase(PhysicalObject* base) override
    {
        // The question is noted before it is answered, so a refused docking leaves this line too.
        // Only a following "dock at" line shows that the player was sent in.
        notices.push_back("may dock at " + nameOf(base));
        return !refuseDocking;
    }
    void dockPlayerAtBase(PhysicalObject* base) override { notices.push_back("dock at " + nameOf(base)); }
    void addPlayerCredits(int amount, bool) override { notices.push_back("credits " + std::to_string(amount)); }
    void onMissionObjectiveDone(const std::string& missionId) override { notices.push_back("mission " + missionId); }
    // The flag is written as a digit: "map 1" when permitted, "map 0" when not. The ship change
    // and tactical lines do the same.
    void setOverworldPermitted(bool permitted) override { notices.push_back("map " + std::to_string(permitted)); }
    void setShipChangePermitted(bool permitted) override
    {
        notices.push_back("ship change " + std::to_string(permitted));
    }
    void setTacticalModePermitted(bool permitted) override
    {
        notices.push_back("tactical " + std::to_string(permitted));
    }
    std::vector<std::string> getMissionStatusLines() override { return {}; }
    float getPlayerEncounterFactor() override { return 1.0f; }
    std::vector<TurretMount> getFollowersOfPhysical(PhysicalObject*) override { return followerMounts; }
    // The map's answers these tests do not look at.
    Faction* findFactionByName(const std::string& name) override { return findFaction(hashString(name)); }
    PhysicalObject* getPlayerPhysicalObject() override { return nullptr; }
    void onShipCaptured(Faction&, PhysicalObject*) override {}
    void registerSpaceObject(PhysicalObject*) override {}
    void addSpaceShipToMap(PhysicalObject*) override {}
    std::vector<MapMarker> getMapObjectMarkers() const override { return {}; }
    std::vector<MapMarker> getMissionMarkers() const override { return {}; }
    void handleSpaceObjectEvent(PhysicalObject*) override {}
    Faction* getRandomFactionOfType(int) override { return nullptr; }
    void setFactionOf(PhysicalObject*, Faction*) override {}
    void refreshPlayerFactions() override {}
    void addLinkedScore(std::uint32_t, int) override {}
    // The faction appears as its identifier hash in decimal, not by name, so an expected line has
    // to be built from the hash. The default of -1 stands for a notice without an amount.
    void note(const std::string& what, const Faction& faction, float amount = -1)
    {
        std::string line = what + " " + std::to_string(faction.getIdentifierHash());
        // Zero counts as an amount and is written. Adding a half before the cast rounds to the
        // nearest whole number: 12.4 gives 12 and 12.5 gives 13. A negative amount is left off the
        // line.
        if (amount >= 0)
            line += " " + std::to_string(static_cast<int>(amount + 0.5f));
        notices.push_back(line);
    }
    // Lets the station, race and holding notices take a null object, which shows up as "none"
    // instead of ending the test program.
    static std::string nameOf(const PhysicalObject* object) { return object ? object->getName() : "none"; }

    std::vector<std::string> notices;
    std::vector<std::string> holdings;
    bool refuseDocking = false;
    // A simulator's ships carry their definitions' turrets; elsewhere the map keeps these turret records for them.
    bool simulator = true;
    std::vector<TurretMount> followerMounts;

    // Held by pointer, so the addresses handed out stay good even if a test adds a faction and the
    // vector grows.
    std::vector<std::unique_ptr<Faction>> factions;
    int numbers = 0;
};

} // namespace combat
