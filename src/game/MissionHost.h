#pragma once
// What the mission manager (and the objectives and triggers it holds) asks of the game state beyond every
// mode's host: whether the game is lost, the cutscenes, the mission's dialog in the comms window, the
// objective markers of the flight view and the tactical map, the mission screen, and the strategic map's
// word that its mission succeeded. Each call does nothing when its receiver does not exist.
#include <OgreVector.h>

#include <string>
#include <vector>

#include "game/ModeHost.h"

class MissionDialog;
class Mission_LibraryObject;
class PhysicalObject;

class MissionHost : public virtual ModeHost
{
public:
    using MarkerHandle = int;
    static constexpr MarkerHandle noMarker = 0;

    virtual bool isGameOver() const = 0;
    // Where the strategic map's standard missions keep their mission files.
    virtual std::string getMissionsFolder() const = 0;
    // Queues the cutscenes; the oldest queued one starts in cutscene mode.
    virtual void playCutscenes(const std::vector<std::string>& names) = 0;
    // The comms window opens with the dialog, unless the game is lost; it calls skipDialog when closed.
    virtual void openCommsScreen(MissionDialog& dialog) = 0;
    // The flight HUD marks the object as an objective.
    virtual void addMarkedObject(PhysicalObject* object) = 0;
    // A point marker of the flight view and a marker on the tactical map; noMarker when none was placed.
    virtual MarkerHandle placePointMarker(const Ogre::Vector3& position) = 0;
    virtual MarkerHandle addTacticalMarker(const Ogre::Vector3& position) = 0;
    virtual void removePointMarker(MarkerHandle handle) = 0;
    virtual void removeTacticalMarker(MarkerHandle handle) = 0;
    // The strategic map's standard mission whose mission file ran to its end succeeded.
    virtual void completeOverworldMission(const Mission_LibraryObject& mission) = 0;
    // The mission screen's GUI sheet is shown.
    virtual void showMissionScreen() = 0;
    // The text of the input bound to the named command of the named command set ("command_common",
    // "ship_command", "tactical_command"); empty for any other set or an unbound command.
    virtual std::string getBindingText(const std::string& commandSet, const std::string& commandName) const = 0;

protected:
    ~MissionHost() = default;
};
