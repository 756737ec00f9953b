#pragma once
// What the game state asks of the strategic map (the overworld controller, which comes with the
// overworld's own code): showing and leaving the map, building space around the player, its part
// of a save, its per-frame steps; its input comes through ModeInput. What the sector world asks of the
// overworld is the other face, OverworldLink, which the same object implements beside this one and
// hands out through worldLink(), so the map can be tested without a world.
// The game state owns it from `enter` to `exit` and calls it only while it exists.
#include <iosfwd>

#include "framework/XmlRead.h"
#include "game/ModeInput.h"

class CommsMapLink;
class DockedMapLink;
class Faction;
class OverworldLink;

class StrategicMap : public ModeInput
{
public:
    // The face the sector world is given; it lives as long as the map.
    virtual OverworldLink& worldLink() = 0;
    // The face the docked mode is given while the player is docked; null when the map offers none.
    virtual DockedMapLink* dockedLink() = 0;
    // The face the comms dialog is given; null when the map offers none.
    virtual CommsMapLink* commsLink() = 0;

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
    virtual bool isShipChangePermitted() const = 0;
    virtual void endSimulator() = 0;
    // Credits and reputation do not change while it is set; the simulator's battles end in the docked mode.
    virtual bool isSimulator() const = 0;
    // The faction of the player's map ship; without one, the faction of the hash of "player".
    virtual Faction* getPlayerFaction() = 0;
    // The faction records are brought in line with the player's map ship (after a map change).
    virtual void refreshPlayerFactions() = 0;
    // The difficulty level the player chose (0, 1 or 2), which the map's part of a save keeps.
    virtual void setDifficulty(int level) = 0;
    virtual int getDifficulty() const = 0;

    // Saves: the start file and a save's elements, then the references between them.
    virtual void readXml(XmlNode* document) = 0;
    // A loaded save's part; false when it holds no player's ship, so that there is no game to go on with.
    virtual bool readCounts(XmlNode* document) = 0;
    virtual void resolveReferencesAfterLoad() = 0;
    virtual void writeXml(std::ostream& out) = 0;

    // Per frame: mode 1, and the space modes (frame seconds, scaled seconds).
    virtual void update(float seconds, float scaledSeconds) = 0;
    virtual void updateInSpace(float seconds, float scaledSeconds) = 0;
    virtual void pollCommands() = 0;
    // The player's options were applied: the map takes its camera speeds and mouse settings from them.
    virtual void applySettings() = 0;
    // Escape on the map: closes the open sub-screen; false when the plain map was shown (the key is not used).
    virtual bool backFromSubScreen() = 0;
};
