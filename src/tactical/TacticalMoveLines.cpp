// Tactical: the move order being placed, as the player sees it: the newest waypoint heads along the route,
// and the route and height lines show where the commanded ships will fly.
#include "tactical/Tactical.h"

#include "objects/PhysicalObject.h"
#include "ships/Ship.h"
#include "ships/ShipFormations.h"
#include "tactical/TacticalLines.h"
#include "tactical/TacticalObject.h"

#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <cmath>

namespace {

const char* lineMaterial(bool direct)
{
    return direct ? "Line/Cyan" : "Line/Red";
}

bool leadsFormation(const TacticalObject* proxy)
{
    const auto* ship = dynamic_cast<const Ship*>(proxy->getPhysicalObject());
    return ship && ship->formations().hasFormation();
}

} // namespace

// The newest waypoint looks back along the route, level: toward the waypoint before it, or for the first
// one toward the commanded ships (a formation's lead when one leads). Its sideways axis is then across the
// route, which is where the other ships of the order spread.
void Tactical::headNewestWaypoint()
{
    if (waypoints.empty() || !selected.hasCommandList())
        return;
    const TacticalSelection::Proxies& commanded = selected.commandList();
    Ogre::Vector3 reference = commanded.front()->getPosition();
    for (const TacticalObject* proxy : commanded) {
        if (leadsFormation(proxy))
            reference = proxy->getPosition();
    }
    if (waypoints.size() >= 2)
        reference = waypoints[waypoints.size() - 2]->_getDerivedPosition();
    Ogre::SceneNode* newest = waypoints.back();
    const Ogre::Vector3 toward = reference - newest->_getDerivedPosition();
    if (Ogre::Math::Abs(toward.x) < 1e-4f && Ogre::Math::Abs(toward.z) < 1e-4f)
        return;
    const Ogre::Radian yaw(std::atan2(toward.x, toward.z));
    newest->_setDerivedOrientation(Ogre::Quaternion(yaw, Ogre::Vector3::UNIT_Y));
}

void Tactical::drawMoveOrder()
{
    Ogre::SceneManager* scene = getCurrentScene();
    if (!scene || waypoints.empty())
        return;
    if (!moveRouteLine)
        moveRouteLine = tactical::createLineObject(scene, "");
    if (!moveHeightLine)
        moveHeightLine = tactical::createLineObject(scene, "");
    for (Ogre::ManualObject* line : {moveRouteLine, moveHeightLine}) {
        if (!line->getParentSceneNode())
            scene->getRootSceneNode()->attachObject(line);
        line->clear();
    }
    const std::string material = lineMaterial(directMove);
    const Ogre::Vector3 first = waypoints.front()->_getDerivedPosition();
    Ogre::Vector3 centre = Ogre::Vector3::ZERO;
    const TacticalSelection::Proxies& commanded = selected.commandList();
    for (const TacticalObject* proxy : commanded) {
        tactical::addLine(moveRouteLine, material, proxy->getPosition(), first, 0.0f);
        centre += proxy->getPosition();
    }
    if (waypoints.size() > 1) {
        std::vector<Ogre::Vector3> route;
        for (const Ogre::SceneNode* node : waypoints)
            route.push_back(node->_getDerivedPosition());
        tactical::addStrip(moveRouteLine, material, route);
    }
    if (commanded.empty())
        return;
    centre /= static_cast<float>(commanded.size());
    const Ogre::Vector3 newest = waypoints.back()->_getDerivedPosition();
    const Ogre::Vector3 below(newest.x, centre.y, newest.z);
    tactical::addLine(moveHeightLine, material, newest, below, 100.0f);
    tactical::addLine(moveHeightLine, material, below, centre, 100.0f);
}

void Tactical::destroyMoveLines()
{
    tactical::destroyLineObject(moveRouteLine);
    tactical::destroyLineObject(moveHeightLine);
    moveRouteLine = nullptr;
    moveHeightLine = nullptr;
}
