/*
 * Plays one shot of a cutscene. The constructor reads the whole element, taking its triggers out
 * of it; start() then runs the fade, the triggers, the camera set-up and the panel resets once.
 * After that update() is called per frame: it waits out the start delay, types the texts, moves
 * the camera rig and returns true when the duration is over. The shot kind chosen from the camera
 * mode decides how the rig is placed, and objects are looked up by name when needed rather than
 * held as pointers.
 */
#include "missions/SceneFragment.h"

#include "framework/NameTablesMissions.h"
#include "game/CutsceneHost.h"
#include "missions/TriggerFactory.h"
#include "objects/PhysicalObject.h"
#include "platform/EngineLog.h"
#include "view/MapCam.h"
#include "world/WorldFactory.h"

namespace {

// The camera command table's names that set the rig up; every other name sets nothing up.
SceneFragment::Shot shotOfCameraMode(int mode)
{
    constexpr int idle = 0;
    constexpr int ship = 3;
    constexpr int changeFocusObject = 8;
    constexpr int shipDeath = 10;
    constexpr int stopAndIdle = 11;
    switch (mode) {
    case idle:
        return SceneFragment::Shot::Static;
    case ship:
        return SceneFragment::Shot::Orbit;
    case changeFocusObject:
        return SceneFragment::Shot::FreeMove;
    case shipDeath:
        return SceneFragment::Shot::Follow;
    case stopAndIdle:
        return SceneFragment::Shot::MoveTo;
    default:
        return SceneFragment::Shot::None;
    }
}

} // namespace

SceneFragment::SceneFragment(const TriggerContext& context, MapCam& rig, CutsceneHost& host, XmlNode* element)
    : context(context), rig(rig), host(host)
{
    read(element);
    readTriggers(element);
}

void SceneFragment::read(XmlNode* element)
{
    attachment = readChildXmlString(element, "attachment");
    reletiveObject = readChildXmlString(element, "reletiveObject");
    cameraPosition = readChildXmlVector3(element, "cameraPosition");
    goToPosition = readChildXmlVector3(element, "goToPosition");
    // Falls back on reletiveObject, which therefore has to be read first.
    lookAtObject = findChild(element, "lookAtObject") ? readChildXmlString(element, "lookAtObject") : reletiveObject;
    lookAtPosition = readChildXmlVector3(element, "lookAtPosition");
    if (const XmlNode* turn = findChild(element, "orientation")) {
        hasOrientation = true;
        orientation = readXmlQuaternion(turn);
    }
    bSkipCamera = readChildXmlBool(element, "bSkipCamera");
    const int mode = cameraCommandFromText(readChildXmlString(element, "cameraMode"));
    // A mode the table does not hold becomes 0, the idle mode, and so gives a static shot. A mode
    // that the table holds but shotOfCameraMode() does not list gives None, which leaves the rig
    // as it is.
    shot = shotOfCameraMode(cameraCommandNames.holds(mode) ? mode : 0);
    bPreserveVelocity = readChildXmlBool(element, "bPreserveVelocity");
    velocity = readChildXmlVector3(element, "velocity");
    velocityChange = readChildXmlVector3(element, "velocityChange");
    vertical = readChildXmlReal(element, "vertical");
    horizontal = readChildXmlReal(element, "horizontal");
    sphericalZ = readChildXmlReal(element, "sphericalZ");
    bAutoTurn = readChildXmlBool(element, "bAutoTurn");
    screenEffect = fadeModeNamed(readChildXmlString(element, "screenEffect"));
    if (findChild(element, "duration"))
        duration = readChildXmlReal(element, "duration");
    bPaused = readChildXmlBool(element, "bPaused");
    bResetHeading = readChildXmlBool(element, "bResetHeading");
    bResetBody = readChildXmlBool(element, "bResetBody");
    bResetFooter = readChildXmlBool(element, "bResetFooter");
    bResetImage = readChildXmlBool(element, "bResetImage");
    // The order here is the order of typing: typeTexts() finishes the heading before the body and
    // the body before the footer.
    const std::pair<CutscenePanels::Panel, const char*> panels[] = {{CutscenePanels::Panel::Heading, "headingText"},
                                                                    {CutscenePanels::Panel::Body, "bodyText"},
                                                                    {CutscenePanels::Panel::Footer, "footerText"}};
    for (const auto& [panel, name] : panels) {
        const std::vector<std::string> lines = readChildXmlStringList(element, name);
        typings.push_back({panel, {lines.begin(), lines.end()}, {}});
    }
    imageString = readChildXmlString(element, "imageString");
}

void SceneFragment::readTriggers(XmlNode* element)
{
    while (XmlNode* child = findChild(element, "trigger")) {
        if (std::unique_ptr<Trigger> trigger = createTrigger(*child, context))
            triggers.push_back(std::move(trigger));
        // Removing the child is what moves the loop on, as findChild() would otherwise return the
        // same trigger for ever. It is done even when no trigger could be made from it.
        element->remove_node(child);
    }
}

void SceneFragment::executeTriggers()
{
    while (!triggers.empty()) {
        // The trigger is taken off the list before it runs, so the list no longer holds it during
        // execute(), and the local pointer keeps it alive until the call is over.
        const std::unique_ptr<Trigger> trigger = std::move(triggers.front());
        triggers.pop_front();
        trigger->execute();
    }
}

void SceneFragment::start()
{
    if (screenEffect != FadeMode::None)
        host.playScreenFade(screenEffect);
    // Runs before the camera is set up, so that the name lookups there see the world as the
    // triggers left it.
    executeTriggers();
    setUpCamera();
    if (bFirst)
        rig.activate();
    // Has to precede setImage() below, or a reset would blank the new picture.
    resetPanels();
    if (!imageString.empty())
        CutscenePanels::setImage(imageString);
}

void SceneFragment::resetPanels()
{
    if (bResetHeading || bFirst)
        CutscenePanels::setText(CutscenePanels::Panel::Heading, "");
    if (bResetBody || bFirst)
        CutscenePanels::setText(CutscenePanels::Panel::Body, "");
    if (bResetFooter || bFirst)
        CutscenePanels::setText(CutscenePanels::Panel::Footer, "");
    if (bResetImage || bFirst)
        CutscenePanels::setImage(" ");
    if (!bFirst)
        return;
    CutscenePanels::showPaused(false);
    CutscenePanels::showEscape(false);
}

// ---- Camera --------------------------------------------------------------------------------------

PhysicalObject* SceneFragment::find(const std::string& name) const
{
    return context.world.getQueries().findObjectByName(name);
}

void SceneFragment::setUpCamera()
{
    // Taken before the rig is touched, since staticShot() stops it, and before the skip test, so a
    // shot that leaves the camera alone can still carry the speed on.
    if (bPreserveVelocity)
        velocity = rig.getVelocity();
    if (bSkipCamera)
        return;
    PhysicalObject* attached = find(attachment);
    switch (shot) {
    case Shot::Static:
        staticShot();
        break;
    case Shot::Orbit:
        if (attached)
            orbitShot(attached);
        else
            staticShot();
        break;
    case Shot::FreeMove:
        rig.releaseTarget();
        rig.detachToRoot();
        rig.setDriftMode();
        rig.update(0.0f);
        break;
    case Shot::Follow:
        if (attached)
            rig.follow(attached->getNode());
        else
            staticShot();
        break;
    case Shot::MoveTo:
        moveToShot();
        break;
    case Shot::None:
        break;
    }
}

void SceneFragment::staticShot()
{
    rig.detachToRoot();
    rig.reset();
    rig.stop();
    // The aim is settled in steps: lookAtPosition, replaced by the attached object's position if
    // there is one, replaced in placeCamera() by lookAtObject if that is found. An orientation in
    // the element overrides all of them.
    Ogre::Vector3 lookAt = lookAtPosition;
    if (PhysicalObject* object = find(attachment)) {
        rig.attachTo(object->getNode());
        lookAt = object->getPosition();
    }
    placeCamera(lookAt);
}

void SceneFragment::placeCamera(Ogre::Vector3 lookAt)
{
    // The position is given in the frame of the relative object: with that object unrotated at
    // (100, 0, 0), an offset of (0, 0, 10) becomes (100, 0, 10). The result is stored back in the
    // field, so a second call would apply the frame again.
    if (const PhysicalObject* frame = find(reletiveObject))
        cameraPosition = frame->getOrientation() * cameraPosition + frame->getPosition();
    if (const PhysicalObject* target = find(lookAtObject))
        lookAt = target->getPosition();
    rig.setPosition(cameraPosition);
    if (hasOrientation)
        rig.setOrientationAll(orientation);
    else
        rig.aimAt(lookAt);
}

void SceneFragment::orbitShot(PhysicalObject* object)
{
    rig.orbit(object->getNode(), bAutoTurn);
    rig.setAngles(horizontal, vertical);
    constexpr float nearest = 0.1f;
    // With a minimum distance of 5, a value of 3 becomes 5 and 20 stays. Values under 0.1 take the
    // minimum distance even if the rig allows less.
    if (sphericalZ < nearest || sphericalZ < rig.getMinDistance())
        sphericalZ = rig.getMinDistance();
    rig.setDistance(sphericalZ);
    rig.update(0.0f);
}

void SceneFragment::moveToShot()
{
    Ogre::Vector3 goal = Ogre::Vector3::ZERO;
    if (const PhysicalObject* frame = find(reletiveObject))
        goal = frame->getOrientation() * goToPosition + frame->getPosition();
    rig.moveTo(goal);
}

// ---- Frame ---------------------------------------------------------------------------------------

bool SceneFragment::update(float dt)
{
    // The delay goes on falling below zero, so later frames pass straight through. A delay of 0.5
    // with frames of 0.2 leaves 0.3, 0.1 and then -0.1, so the third call is the first to play,
    // and its full 0.2 comes off the duration.
    startDelay -= dt;
    if (startDelay > 0.0f)
        return false;
    duration -= dt;
    // Comes before the end test, so the last frame can still type, though it no longer moves the
    // rig.
    typeTexts(dt);
    if (duration < 0.0f)
        return true;
    velocity += velocityChange * dt;
    rig.setVelocity(velocity);
    rig.update(dt);
    return false;
}

void SceneFragment::typeTexts(float dt)
{
    typingTimer -= dt;
    soundGuard -= dt;
    if (typingTimer > 0.0f)
        return;
    // Stops at the first panel that had something to type, so the panels fill one after another
    // and never together.
    for (Typing& typing : typings)
        if (typeInto(typing))
            return;
    // Reached once no panel has text left; the flag keeps the log to one entry per shot.
    if (!typedOut) {
        typedOut = true;
        platform::logToEngine("Cutscene: shot typed");
    }
    if (soundGuard < 0.0f)
        fadeOutTextSounds(host);
}

void SceneFragment::fadeOutTextSounds(CutsceneHost& host)
{
    constexpr float fadeSeconds = 0.2f;
    for (InterfaceSoundCues::Cue cue : {InterfaceSoundCues::Cue::TextSound00, InterfaceSoundCues::Cue::TextSound01,
                                        InterfaceSoundCues::Cue::TextSound02})
        host.fadeOutCue(cue, fadeSeconds);
}

// Every line starts on a new line; one character per typing interval of the time elapsed.
bool SceneFragment::typeInto(Typing& typing)
{
    // An empty line in the list still adds its line break and uses up one typing turn, which
    // leaves a blank line in the panel.
    if (typing.current.empty()) {
        if (typing.lines.empty())
            return false;
        typing.current = typing.lines.front();
        typing.lines.pop_front();
        CutscenePanels::append(typing.panel, "\n");
    }
    CutscenePanels::show(typing.panel);
    std::string typed;
    // Each pass pays one interval back: with an interval of 0.05 a timer of -0.12 goes to -0.07,
    // -0.02 and 0.03, which types three characters. The interval must be above zero for the loop
    // to end, and it goes on paying after the line has run out.
    while (typingTimer < 0.0f) {
        typingTimer += typingInterval;
        if (typing.current.empty())
            continue;
        typed += typing.current.front();
        typing.current.erase(0, 1);
    }
    CutscenePanels::append(typing.panel, typed);
    host.playCue(InterfaceSoundCues::Cue::TextSound02);
    // Starts a full interval again, dropping what the loop left over, such as the 0.03 above.
    typingTimer = typingInterval;
    return true;
}
