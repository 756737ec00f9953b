#pragma once
// CutscenePlayer: plays cutscenes, each the scene fragments of one cutscene file, one after another in
// cutscene mode.
// - Requests queue cutscene names; a request loads the oldest queued name ("<name>.xml" under the cutscenes
//   folder, a plain name only) and, when it yields fragments, the game state enters cutscene mode. Names still
//   queued when the fragments run out are loaded before cutscene mode ends.
// - Each frame steps the world (unless the shot stands it still) and the current fragment; a trigger-only
//   fragment fires its triggers in a frame of its own. The first shown fragment of a cutscene activates the
//   camera and empties the panels, also when trigger-only fragments come before it.
// - Escape twice skips the current shot; the in-game menu pauses the player unless the shot stands the world
//   still. `finish` blanks the panels, lets the rig go and drops the pending shots and queued cutscenes (a map change).
// - The rig lets go of an object the world removes.
#include <OgreSceneManager.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/CutsceneHost.h"
#include "game/CutscenePlayback.h"
#include "missions/SceneFragment.h"
#include "view/MapCam.h"

class CameraEnvironment;

class CutscenePlayer : public CutscenePlayback
{
public:
    CutscenePlayer(CutsceneHost& host, Ogre::SceneManager* sceneManager, const CameraEnvironment& environment);
    ~CutscenePlayer() override;
    CutscenePlayer(const CutscenePlayer&) = delete;
    CutscenePlayer& operator=(const CutscenePlayer&) = delete;

    void playCutscenes(const std::vector<std::string>& names) override;
    void update(float dt) override;
    void pause() override;
    void unpause() override;
    void escapePressed() override;
    void finish() override;
    void onObjectRemoved(PhysicalObject* object) override;
    void setCameraLight(bool on) override;
    Ogre::Vector3 getCameraPosition() const override;

    bool isPlaying() const { return current || !fragments.empty(); }
    const SceneFragment* getCurrentFragment() const { return current.get(); }
    std::size_t getPendingCount() const { return fragments.size(); }
    const std::deque<std::string>& getQueuedNames() const { return cutsceneNames; }
    bool isPaused() const { return paused; }
    OmniCam* getCameraRig() override { return cameraRig.get(); }
    MapCam& getRig() { return *cameraRig; }

private:
    void startNextCutscene();
    // Loads the oldest queued name; false when it yielded no fragments.
    bool loadNextCutscene();
    void takeNextFragment();
    void runCurrentFragment(float dt);
    void dropCurrentFragment();

    CutsceneHost& host;
    Ogre::SceneManager* sceneManager;
    Ogre::Camera* camera;
    std::unique_ptr<MapCam> cameraRig;
    std::deque<std::string> cutsceneNames;
    std::deque<std::unique_ptr<SceneFragment>> fragments;
    std::unique_ptr<SceneFragment> current;
    bool escapeArmed = false;
    bool paused = false;
    // The next fragment that starts is the first shown of its cutscene.
    bool firstPending = false;
};
