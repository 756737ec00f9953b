#pragma once
// SceneFragment: one shot of a cutscene, read from a "sceneFragment" element of a cutscene file.
// - The shot places or moves the cutscene camera rig (static, orbit, follow, free move or move-to), types its
//   heading, body and footer lines into the cutscene panels at 120 characters a second, shows its image,
//   plays its screen fade (queued behind a running one) and fires its triggers when it starts; it lasts a start delay
//   of 0.1 s plus its duration.
// - A negative duration marks a trigger-only fragment: the player only fires its triggers.
// - Owns its triggers: each is deleted once it has fired, and the rest with the fragment.
// - Objects are looked up by name when the shot starts; a name that finds nothing falls back as the format
//   says (a static shot, world positions, the look-at position).
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/XmlRead.h"
#include "missions/CutscenePanels.h"
#include "missions/Trigger.h"
#include "view/ScreenEffectManager.h"

class CutsceneHost;
class MapCam;
class PhysicalObject;

class SceneFragment
{
public:
    // The camera command table's shots that set the rig up.
    enum class Shot { Static, Orbit, FreeMove, Follow, MoveTo, None };

    SceneFragment(const TriggerContext& context, MapCam& rig, CutsceneHost& host, XmlNode* element);
    SceneFragment(const SceneFragment&) = delete;
    SceneFragment& operator=(const SceneFragment&) = delete;

    void start();
    void executeTriggers();
    // One frame; true when the shot is over.
    bool update(float dt);

    // The three held text-typing sounds fade out together, as the typing stops or the cutscene ends.
    static void fadeOutTextSounds(CutsceneHost& host);

    bool isTriggerOnly() const { return duration < 0.0f; }
    bool isPaused() const { return bPaused; }
    bool isFirst() const { return bFirst; }
    void setFirst(bool first) { bFirst = first; }

private:
    struct Typing
    {
        CutscenePanels::Panel panel;
        std::deque<std::string> lines;
        std::string current;
    };

    void read(XmlNode* element);
    void readTriggers(XmlNode* element);
    void setUpCamera();
    void staticShot();
    void orbitShot(PhysicalObject* object);
    void moveToShot();
    void placeCamera(Ogre::Vector3 lookAt);
    void resetPanels();
    void typeTexts(float dt);
    bool typeInto(Typing& typing);
    PhysicalObject* find(const std::string& name) const;

    TriggerContext context;
    MapCam& rig;
    CutsceneHost& host;
    std::string attachment;
    std::string reletiveObject;
    Ogre::Vector3 cameraPosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 goToPosition = Ogre::Vector3::ZERO;
    std::string lookAtObject;
    Ogre::Vector3 lookAtPosition = Ogre::Vector3::ZERO;
    bool hasOrientation = false;
    Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
    bool bSkipCamera = false;
    Shot shot = Shot::Static;
    bool bPreserveVelocity = false;
    Ogre::Vector3 velocity = Ogre::Vector3::ZERO;
    Ogre::Vector3 velocityChange = Ogre::Vector3::ZERO;
    bool bAutoTurn = false;
    float vertical = 0.0f;
    float horizontal = 0.0f;
    float sphericalZ = 0.0f;
    FadeMode screenEffect = FadeMode::None;
    float duration = 1.0f;
    bool bPaused = false;
    bool bFirst = false;
    bool bResetHeading = false;
    bool bResetBody = false;
    bool bResetFooter = false;
    bool bResetImage = false;
    float typingInterval = 1.0f / 120.0f;
    float typingTimer = 0.0f;
    std::vector<Typing> typings;
    std::string imageString;
    float startDelay = 0.1f;
    float soundGuard = 0.5f;
    bool typedOut = false; // every text of the shot is on screen
    std::deque<std::unique_ptr<Trigger>> triggers;
};
