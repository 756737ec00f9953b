// The follow key and the follow requests of the management screens: the camera goes to what the open screen
// is about.
#include "tactical/Tactical.h"

#include "game/SpaceHost.h"
#include "stations/Shipyard.h"
#include "tactical/TacticalObject.h"
#include "tactical/screens/TacticalBaseHost.h"
#include "view/CameraMode.h"
#include "view/MapCam.h"

#include <OGRE/OgreSceneNode.h>

namespace {

using Cue = InterfaceSoundCues::Cue;

} // namespace

// With nothing hovered and a master selected, the default case goes straight to the master's node.
// Otherwise followTarget ranks the candidates.
void Tactical::followCommand()
{
    switch (screen) {
    case TacticalScreen::Base:
    case TacticalScreen::Build: {
        // Without a base the null object still goes to followManaged, so the key is answered with
        // the deny cue.
        Base* base = baseHost ? baseHost->getSelectionBase() : nullptr;
        followManaged(base ? baseHost->findBaseObject(*base) : nullptr);
        return;
    }
    case TacticalScreen::Shipyard: {
        Shipyard* shipyard = getSelectionShipyard();
        followManaged(shipyard ? shipyard->getHomeObject() : nullptr);
        return;
    }
    case TacticalScreen::CommandShip:
        followCommandShip();
        return;
    case TacticalScreen::MoveOrder:
        followLastWaypoint();
        return;
    default:
        if (hovered || !selected.master())
            followTarget();
        else
            followNodeIfAny(selected.master()->getNode());
    }
}

// Denies when the object has no proxy, when there is no camera, or when the camera already hangs
// on that node.
void Tactical::followManaged(PhysicalObject* object)
{
    TacticalObject* proxy = proxies.find(object);
    if (!proxy || !currentCam || currentCam->parentNode() == proxy->getNode()) {
        host.playCue(Cue::Deny01);
        return;
    }
    followNode(proxy->getNode());
}

// Same conditions as followManaged, but a request that can't be met passes silently.
void Tactical::followCommandShip()
{
    TacticalObject* proxy = proxies.find(abilityHandler ? abilityHandler->getShip() : nullptr);
    if (proxy && proxy->getNode() && currentCam && currentCam->parentNode() != proxy->getNode())
        followNode(proxy->getNode());
}

// Only moves the camera to the newest waypoint's world position; it isn't hung on the waypoint's
// node.
void Tactical::followLastWaypoint()
{
    if (!waypoints.empty() && currentCam)
        currentCam->moveTo(waypoints.back()->_getDerivedPosition());
}

// Later assignments win: hovered, then the master, then the nearest selected ship, then the focus
// ship.
void Tactical::followTarget()
{
    TacticalObject* target = focusShip;
    if (!selected.ships().empty()) {
        // This replaces the focus ship even when it yields null, leaving only the master or the
        // hovered object as target.
        target = TacticalPicker::nearestToCentre(selected.ships());
        if (target && currentCam)
            currentCam->moveTo(target->getPosition());
    }
    if (selected.master())
        target = selected.master();
    if (hovered)
        target = hovered;
    if (!target)
        return;
    Ogre::SceneNode* node = target->getNode();
    // A turret's proxy hangs on its carrier's: the camera follows the carrier.
    if (node && target->getKind() == TacticalObjectKind::Turret)
        node = node->getParentSceneNode();
    followNodeIfAny(node);
}

void Tactical::followNodeIfAny(Ogre::SceneNode* node)
{
    if (node)
        followNode(node);
}

// Expects a non-null node. The cue sounds even when the camera is still travelling and no message
// appears.
void Tactical::followNode(Ogre::SceneNode* node)
{
    if (!currentCam)
        return;
    currentCam->orbitOrMap(node);
    // The camera travels to the node before it hangs on it.
    if (currentCam->parentNode() == node || currentCam->getMode() == CameraMode::Follow)
        message("Camera mode now set to FOLLOW...");
    host.playCue(Cue::GoToPoint);
}
