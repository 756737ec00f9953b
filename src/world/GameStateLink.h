#pragma once
// What the sector world asks of and tells its owning game state (which relays to the missions, the
// tactical mode, the ship control, the HUD panel, the ability bar and the ship switch); its game events for
// the missions go through MissionEventLink. The game state
// implements it; the world holds it as a plain pointer and never includes a mode's header.

#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

class AreaOfEffectObject;
class DistantSun;
class Missile;
class PhysicalObject;
class Research_LibraryObject;
class ResearchLink;
class Ship;
class WorldFactory;

class GameStateLink
{
public:
    virtual ~GameStateLink() = default;

    // Set while the in-game menu or the mission screen is shown and when a fade to black ends; the
    // world's frame stops behind the formation step while it is set.
    virtual bool isPaused() const = 0;

    // A new object: the tactical mode, the ship control and the in-game panel learn of it.
    virtual void onObjectAdded(WorldFactory* world, PhysicalObject* object) = 0;
    // The full removal: missions get the object events and the removal; the modes drop the object;
    // with quiet false, losing the controlled ship refreshes the mode.
    virtual void onObjectRemoved(PhysicalObject* object, bool quiet) = 0;
    // Removal by pointer: the ship control, missions, tactical mode, HUD panel and ship switch drop it.
    virtual void onObjectRemovedFromList(PhysicalObject* object) = 0;
    // The world moved its origin by the offset: the missions' stored positions move with it.
    virtual void shiftMissionOrigin(const Ogre::Vector3& offset) = 0;
    // An area-of-effect field ended: the tactical mode drops its tactical object.
    virtual void onAreaEffectRemoved(AreaOfEffectObject* field) = 0;
    // Added to the player's pirate reputation by the overworld (except in the simulator).
    virtual void changePirateReputation(int delta) = 0;
    // The camera of the current mode, or (0, 0, 0).
    virtual Ogre::Vector3 getCameraPosition() const = 0;
    // How far the point is from the ship control's camera.
    virtual float distanceFromCamera(const Ogre::Vector3& point) const = 0;
    // The interface cue of a passed race gate.
    virtual void playRaceGateCue() = 0;
    // The music asked for by a sector (track selection, flags, fade-in seconds): a random track starts.
    virtual void playMusic(int, int, float) = 0;
    // The loading bar moves on to that fraction (frames are drawn until it gets there).
    virtual void advanceLoadingBar(float) = 0;
    // The tactical mode gives the object its tactical object unless it has one already.
    virtual void ensureTacticalObject(PhysicalObject*) = 0;
    // A distant sun was made: the tactical view places its sun light there with the sun's colours.
    virtual void placeTacticalSunLight(DistantSun*) = 0;
    // A field shown on the tactical map was made: the tactical mode gives it a tactical object.
    virtual void onAreaEffectAdded(AreaOfEffectObject*) = 0;
    // A missile was launched: the flight HUD marks it and the ability bar notes it when it targets the bar's ship.
    virtual void onMissileLaunched(Missile*) = 0;
    // One frame is drawn now (the preloaded scene resources are used once).
    virtual void renderOneFrame() = 0;
    // Gate travel to the linked map, arriving at its linked gate.
    virtual void requestGateTravel(const std::string&, const std::string&) = 0;
    // The tactical selection-group numbers of the ship.
    virtual std::vector<int> getSelectionGroups(PhysicalObject*) = 0;
    // An object changed sides: the tactical mode refreshes it, the ship control lets go of it when flown.
    virtual void onObjectChangedSides(PhysicalObject*) = 0;
    // The tactical screen's formation ship list: a formation lead is added, dropped, or its entry refreshed.
    virtual void formationListAdd(Ship*) = 0;
    virtual void formationListRemove(Ship*) = 0;
    virtual void formationListUpdate(Ship*) = 0;
    // The ship the player flies has started to die.
    virtual void onPlayerShipLost() = 0;
    // A comms line of that message kind from the object, for the comms display.
    virtual void queueComms(PhysicalObject*, int) = 0;
    // The flown ship entered a gate: the ship camera takes its exit view.
    virtual void onPlayerShipEnteredGate(PhysicalObject*) = 0;
    // The player docks: the docked mode is entered at the start of the next frame.
    virtual void requestDockedMode() = 0;
    // True while the overworld's time runs; no ship is commandable otherwise.
    virtual bool isOverworldTimeRunning() const = 0;
    // The research items the game state's research manager has completed, in its list order, when that manager
    // serves the faction of that identifier hash (it is made for the player's faction); none without a manager.
    virtual std::vector<const Research_LibraryObject*> getCompletedResearch(std::uint32_t) const = 0;
    // The research manager records the definition (0 ship, 1 station) as researched.
    virtual void notifyResearch(std::uint32_t, int) = 0;
    // The tactical mode puts the object's tactical object back into those selection groups.
    virtual void restoreSelectionGroups(PhysicalObject*, const std::vector<int>&) = 0;
    // The game state returns to the main menu.
    virtual void returnToMainMenu() = 0;
    // The tactical mode rebuilds the object's tactical object.
    virtual void refreshTacticalObject(PhysicalObject*) = 0;
    // The map change (to that map, keeping ships, keeping stations) runs at the next frame.
    virtual void requestMapChange(const std::string&, bool, bool) = 0;
    // The game state completes its research (made when missing) and hands what completed to the world.
    virtual void completeResearch() = 0;
    // The research manager when it serves the faction of that identifier hash, else null; null without one.
    virtual ResearchLink* getResearchManagerFor(std::uint32_t) = 0;
    // The interface cue "baseCaptured00".
    virtual void playBaseCapturedCue() = 0;
    // True when the game was started as the main game (start kind 0).
    virtual bool isMainGameStart() const = 0;
    // A ship or a station was built for the player's side: its interface cue plays.
    virtual void playShipBuiltCue() = 0;
    virtual void playPlatformBuiltCue() = 0;
    // The player ship control, the tactical mode and the in-game panel take the object as their target.
    virtual void setTarget(PhysicalObject*, bool) = 0;
    // The flight HUD's objective markers gain the object, once.
    virtual void onObjectDestroyedByName(PhysicalObject*) = 0;
    // The game-over step.
    virtual void gameOver() = 0;
    // Saves the game under that name (the flag resets the autosave timer); false when it could not be written.
    virtual bool saveNamed(const std::string&, bool) = 0;
    // Whether the next map change keeps the player's ships.
    virtual void setPreserveShips(bool) = 0;
    // The tutorial listener is made, once.
    virtual void createTutorialListener() = 0;
    // The research manager (made when missing) completes the items and hands the completed ones to the world.
    virtual void completeResearchItems(const std::vector<const Research_LibraryObject*>&) = 0;
    // The research manager (made when missing) takes the items as research to do.
    virtual void addResearch(const std::vector<const Research_LibraryObject*>&) = 0;
    // The research manager adds every research the unlock manager marks unlocked.
    virtual void refreshUnlockedResearch() = 0;
    // The active-ability bar gains the upgrade of that identifier hash when it exists; the unhide flag changes nothing.
    virtual void addUpgradeToAbilityBar(std::uint32_t, bool) = 0;
    // In ship mode the ship controller lets go of the ship it flies.
    virtual void releasePlayerControl() = 0;
};
