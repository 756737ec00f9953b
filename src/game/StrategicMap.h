#pragma once
// What the game state asks of the strategic map (the overworld controller, which comes with the
// overworld's own code): showing and leaving the map, building space around the player, its part
// of a save, its per-frame steps and its input. The map is also the sector world's OverworldLink.
// The game state owns it from `enter` to `exit` and calls it only while it exists.
#include <iosfwd>

#include "framework/XmlRead.h"
#include "world/OverworldLink.h"

class StrategicMap : public OverworldLink
{
public:
    // The map becomes the active view (mode 1); resume shows it again after the in-game menu.
    virtual void showMap() = 0;
    virtual void resume() = 0;
    // Space is entered from the map; its GUI sheet is shown again under the in-game menu.
    virtual void leave() = 0;
    virtual void pushSheet() = 0;

    // Fills the new sector world with the objects around the player (or a mission space's world file).
    virtual void buildSpaceFromMap() = 0;
    virtual void launchEncounterForObject() = 0;
    virtual void prepareLaunchFromBase() = 0;
    // After a load or a new game: docks, shows the map or enters space, through the game state.
    virtual void enterStartMode() = 0;
    // Whether the player is far enough from the map object space was entered from; with quiet
    // false the reason is shown.
    virtual bool getReturnStatusText(bool quiet) = 0;
    virtual bool isTacticalModePermitted() const = 0;
    // Whether the player may fly another ship (always in the simulator).
    virtual bool isShipChangePermitted() const { return true; }
    virtual void endSimulator() = 0;
    // The difficulty level the player chose (0, 1 or 2), which the map's part of a save keeps.
    virtual void setDifficulty(int level) = 0;

    // Saves: the start file and a save's elements, then the references between them.
    virtual void readXml(XmlNode* document) = 0;
    virtual void readCounts(XmlNode* document) = 0;
    virtual void resolveReferencesAfterLoad() = 0;
    virtual void writeXml(std::ostream& out) = 0;

    // Per frame: mode 1, and the space modes (frame seconds, scaled seconds).
    virtual void update(float seconds, float scaledSeconds) = 0;
    virtual void updateInSpace(float seconds, float scaledSeconds) = 0;
    virtual void pollCommands() = 0;

    virtual void keyPressed(int key) = 0;
    virtual void mouseMoved(float x, float y, float relativeX, float relativeY, float relativeZ) = 0;
    virtual void mousePressed(int button) = 0;
    virtual void mouseReleased(int button) = 0;

    // The world's questions about the player's map ship, answered as for a map without one until the map's
    // own objects answer them: no mission status lines, an encounter factor of 1, no markers outside the
    // encounter, and no turret mounts kept for any ship.
    std::vector<std::string> getMissionStatusLines() override { return {}; }
    float getPlayerEncounterFactor() override { return 1.0f; }
    void fillEncounterLists(std::vector<Ogre::Vector3>& /*positions*/, std::vector<int>& /*codes*/) override {}
    void fillEncounterLists2(std::vector<Ogre::Vector3>& /*positions*/, std::vector<int>& /*codes*/) override {}
    std::vector<TurretMount> getFollowersOfPhysical(PhysicalObject* /*ship*/) override { return {}; }
};
