/*
 * Moves cutscenes through two queues: playCutscenes adds names, loadNextCutscene turns the oldest
 * name into fragments, and update moves the front fragment into current and runs it until it
 * reports its end. The host supplies the world, the game mode and the cutscenes folder, and is
 * told when a shot starts. One camera rig, made in the constructor, serves all fragments and has
 * to outlive them.
 */
#include "missions/CutscenePlayer.h"

#include "framework/FileHelpers.h"
#include "framework/XmlDocument.h"
#include "objects/PhysicalObject.h"
#include "platform/EngineLog.h"
#include "world/WorldFactory.h"

namespace {

constexpr const char* cutsceneCameraName = "cutsceneCamera";

} // namespace

CutscenePlayer::CutscenePlayer(CutsceneHost& host, Ogre::SceneManager* sceneManager,
                               const CameraEnvironment& environment)
    : host(host), sceneManager(sceneManager), camera(sceneManager->createCamera(cutsceneCameraName))
{
    // The rig is given the camera's name, not the camera, so the camera is created before it in
    // the initializer list. The player keeps the camera pointer to destroy it itself.
    cameraRig = std::make_unique<MapCam>(sceneManager, cutsceneCameraName, environment);
    cameraRig->setMoveSoundMuted(true);
    CutscenePanels::blank();
}

CutscenePlayer::~CutscenePlayer()
{
    // The order matters: fragments were handed the rig, and the rig works on the camera, so each
    // goes before what it depends on.
    fragments.clear();
    current.reset();
    cameraRig.reset();
    sceneManager->destroyCamera(camera);
}

void CutscenePlayer::playCutscenes(const std::vector<std::string>& names)
{
    cutsceneNames.insert(cutsceneNames.end(), names.begin(), names.end());
    // loadNextCutscene takes the front name unchecked, so the queue must not be empty. One request
    // loads one name; the others wait until update runs out of fragments.
    if (!cutsceneNames.empty())
        startNextCutscene();
}

void CutscenePlayer::startNextCutscene()
{
    if (!loadNextCutscene())
        return;
    if (host.getGameMode() != GameMode::Cutscene)
        host.enterCutsceneMode();
}

// The name is used up whatever the outcome; only a plain name is read, under the cutscenes folder.
bool CutscenePlayer::loadNextCutscene()
{
    const std::string name = cutsceneNames.front();
    cutsceneNames.pop_front();
    WorldFactory* world = host.getCutsceneWorld();
    if (!world)
        return false;
    if (!isPlainFileName(name)) {
        platform::logToEngine("Not a cutscene name: " + name);
        return false;
    }
    XmlDocument document;
    if (!document.load(host.getCutscenesFolder(), name + ".xml"))
        return false;
    // Taken before the loop, because isPlaying turns true as soon as a fragment is queued.
    // Fragments added behind a running cutscene therefore do not set firstPending.
    const bool startsCutscene = !isPlaying();
    const TriggerContext context{*world, host.getMusic()};
    while (XmlNode* element = document.find("sceneFragment")) {
        fragments.push_back(std::make_unique<SceneFragment>(context, *cameraRig, host, element));
        // Removing the element lets the next find reach the following one; otherwise the loop
        // would not end.
        document.document().remove_node(element);
    }
    if (startsCutscene && !fragments.empty())
        firstPending = true;
    return !fragments.empty();
}

void CutscenePlayer::update(float dt)
{
    if (paused)
        return;
    if (!current) {
        // A name that fails to load leaves the fragments empty and the loop tries the next. Each
        // call uses up one name, so it ends even when none of them loads.
        while (fragments.empty() && !cutsceneNames.empty())
            loadNextCutscene();
        if (fragments.empty()) {
            finish();
            host.leaveCutsceneMode();
            platform::logToEngine("Cutscene: ended");
            return;
        }
        takeNextFragment();
    }
    // After a trigger-only fragment current is still null, so the world is not stepped in that
    // frame.
    if (current)
        runCurrentFragment(dt);
}

// A trigger-only fragment fires and goes at once; the first-of-cutscene mark waits for the first shot shown.
void CutscenePlayer::takeNextFragment()
{
    // Taken out of the queue before its triggers run, so a change they make to the queue cannot
    // destroy the fragment in use.
    std::unique_ptr<SceneFragment> next = std::move(fragments.front());
    fragments.pop_front();
    if (next->isTriggerOnly()) {
        next->executeTriggers();
        escapeArmed = false;
        return;
    }
    next->setFirst(firstPending);
    firstPending = false;
    current = std::move(next);
    current->start();
    host.onCutsceneFragmentStarted();
    platform::logToEngine("Cutscene: shot started");
}

void CutscenePlayer::runCurrentFragment(float dt)
{
    host.stepWorldForCutscene(current->isPaused());
    if (current->update(dt))
        dropCurrentFragment();
}

void CutscenePlayer::dropCurrentFragment()
{
    current.reset();
    escapeArmed = false;
}

void CutscenePlayer::escapePressed()
{
    // The first press only arms the skip and the second drops the shot. Dropping disarms it again,
    // so skipping two shots takes four presses.
    if (!escapeArmed) {
        escapeArmed = true;
        CutscenePanels::showEscape(true);
        platform::logToEngine("Cutscene: skip armed");
        return;
    }
    dropCurrentFragment();
}

void CutscenePlayer::pause()
{
    if (current && current->isPaused())
        return;
    paused = true;
    CutscenePanels::showPaused(true);
}

void CutscenePlayer::unpause()
{
    paused = false;
    CutscenePanels::showPaused(false);
}

void CutscenePlayer::finish()
{
    // Also runs from update when the queues are empty, before the host leaves cutscene mode; the
    // mode change itself is left to the caller.
    CutscenePanels::blank();
    SceneFragment::fadeOutTextSounds(host);
    cameraRig->detachToRoot();
    cameraRig->reset();
    // A map change ends the cutscene: neither its shots nor the cutscenes queued behind it belong to the next map.
    fragments.clear();
    cutsceneNames.clear();
    current.reset();
    firstPending = false;
}

void CutscenePlayer::onObjectRemoved(PhysicalObject* object)
{
    Ogre::SceneNode* node = object ? object->getNode() : nullptr;
    // The rig can be tied to a node in two ways, as its target or as its parent. Either one is
    // enough to let go, since the node is about to lose its object.
    if (!node || (cameraRig->getTargetNode() != node && cameraRig->parentNode() != node))
        return;
    cameraRig->releaseTarget();
    cameraRig->detachToRoot();
    cameraRig->stop();
}

void CutscenePlayer::setCameraLight(bool on)
{
    if (on)
        cameraRig->createCameraLight();
    else
        cameraRig->destroyCameraLight();
}

Ogre::Vector3 CutscenePlayer::getCameraPosition() const
{
    return cameraRig ? cameraRig->position() : Ogre::Vector3::ZERO;
}
