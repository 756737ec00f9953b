#pragma once
// What the strategic map asks of the game state beyond every mode's host: its scene, the map mode itself
// when a load or a new game starts on the map, and the cutscene that shows the player leaving a base. Space,
// the docked mode and the launch from a base are requested as transitions (SwitchOverworldSpace, Dock, Undock).
#include <string>
#include <vector>

#include "game/EffectView.h"
#include "game/ModeHost.h"

#include <OgreVector.h>

namespace Ogre {
class SceneManager;
}

class Mission_LibraryObject;
class PhysicalObject;
class MusicControl;

class MapHost : public virtual ModeHost
{
public:
    // The map's own scene ("Overworld"); null before the game state made its scenes.
    virtual Ogre::SceneManager* getMapSceneManager() const = 0;
    // The game is on the map from now on (the start mode of a load or a new game).
    virtual void enterMapMode() = 0;
    // Queues cutscenes by name (plain names under the start files' cutscenes folder).
    virtual void playCutscenes(const std::vector<std::string>& names) = 0;
    // Time dilation, which the map's proximity alert switches on and off and its check box toggles.
    virtual bool isTimeDilationActive() const = 0;
    // A time dilation is in effect, from its start until its recovery ramp ends: the map's ambience gives way to
    // the slowed time's own sound meanwhile.
    virtual bool isTimeDilationEngaged() const = 0;
    virtual void startTimeDilation(float length, bool lock) = 0;
    virtual void changeTimeDilation(float length, bool force) = 0;
    virtual void toggleTimeDilation() = 0;
    // Waits `hold` seconds at the slowed floor, then recovers over `length` seconds (refused while a time scale
    // runs, unless forced): the map's time compression starts this way after the map is shown.
    virtual void setTimeScale(float hold, float length, bool force) = 0;
    // The map is shown: its time stands at the slowed floor (silently) until its time compression starts.
    virtual void holdTimeDilation() = 0;
    // The screen fades in from black over the seconds after the delay, the GUI hidden meanwhile.
    virtual void fadeInBlack(float seconds, float delay) = 0;
    // The screen effects of the view the map now shows: its own, or its object details'.
    virtual void showEffects(EffectView view) = 0;
    // A way point of a map mission marked in the flight view: its handle, or 0 when no flight HUD runs.
    virtual int placePointMarker(const Ogre::Vector3& position) = 0;
    virtual void removePointMarker(int handle) = 0;
    virtual void movePointMarker(int handle, const Ogre::Vector3& position) = 0;
    // The flight HUD's and the tactical view's mission lines show the map's missions as they now stand.
    virtual void refreshControlPanels() = 0;
    // The game's music; null while the program has none.
    virtual MusicControl* getMusic() const = 0;
    // Hands a definition's mission that the map's encounter took up to the scripted missions, which load its file.
    virtual void loadMissionFile(const Mission_LibraryObject& mission) = 0;
    // An escorted ship of an encounter is put on the watched list (nothing without the panel).
    virtual void refreshWatchedObject(PhysicalObject* object) = 0;
    // Whether space may be left for the map (a scripted mission withdraws and restores it).
    virtual void setLeaveSpaceAllowed(bool allowed) = 0;
    // The player's map ship docked at a base from space: the last-dock autosave is written (not once the game
    // is lost).
    virtual void saveLastDockAutoSave() = 0;

protected:
    ~MapHost() = default;
};
