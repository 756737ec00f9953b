/*
 * Draws a ship's route in the scene as a line strip from the ship through its waypoints, with a
 * circle at the last one for go-to orders. The scene objects are created when first needed, reused
 * by later draws and destroyed together on hiding. The scene manager is borrowed and has to
 * outlive this object, because destruction goes through it.
 */
#include "overworld/objects/ships/ShipRouteLine.h"

#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {

constexpr unsigned int lineVisibilityFlags = 3;
const Ogre::Vector3 circleScale(20.0f, 1.0f, 20.0f);
const char* const circleMesh = "unitGoToCircle.mesh";

bool isGoToOrder(OverworldCommandType type)
{
    return type == OverworldCommandType::GoToPosition || type == OverworldCommandType::GoToPositions;
}

bool isShipAttackOrder(OverworldCommandType type)
{
    return type == OverworldCommandType::AttackShip || type == OverworldCommandType::PirateAttackShip;
}

// Excluded from picking: query flag 2 set, flag 1 clear.
void ignoreInQueries(Ogre::MovableObject* object)
{
    object->setQueryFlags(2);
    object->setVisibilityFlags(lineVisibilityFlags);
}

} // namespace

ShipRouteLine::ShipRouteLine(Ogre::SceneManager* sceneManager) : sceneManager(sceneManager) {}

ShipRouteLine::~ShipRouteLine()
{
    hide();
}

void ShipRouteLine::draw(const Ogre::Vector3& shipPosition, const Ogre::Quaternion& shipOrientation,
                         const std::vector<Ogre::Vector3>& waypoints, OverworldCommandType orderType)
{
    // An empty route takes down whatever was drawn before, so no separate call to hide is needed.
    if (waypoints.empty() || !sceneManager) {
        hide();
        return;
    }
    if (!line) {
        line = sceneManager->createManualObject();
        ignoreInQueries(line);
        lineNode = sceneManager->getRootSceneNode()->createChildSceneNode();
        lineNode->attachObject(line);
    }
    material = isShipAttackOrder(orderType) ? "Line/Red" : "Line/Green";
    if (isGoToOrder(orderType) && !circleNode)
        createCircle();
    // Clearing drops the previous strip; without it each draw would add another section. Two
    // waypoints give three positions and so two segments.
    line->clear();
    line->begin(material, Ogre::RenderOperation::OT_LINE_STRIP);
    line->position(shipPosition);
    for (const Ogre::Vector3& point : waypoints)
        line->position(point);
    line->end();
    if (circleNode) {
        circleNode->setPosition(waypoints.back());
        circleNode->setOrientation(shipOrientation);
    }
}

// The node is made before the mesh is looked up. If the mesh is missing, the node stays empty and
// circle stays null, and draw does not try again until hide has removed the node.
void ShipRouteLine::createCircle()
{
    circleNode = sceneManager->getRootSceneNode()->createChildSceneNode();
    circleNode->setScale(circleScale);
    if (!Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(circleMesh))
        return;
    circle = sceneManager->createEntity(circleMesh);
    circle->setCastShadows(false);
    circle->setMaterialName("Line/Green");
    ignoreInQueries(circle);
    circleNode->attachObject(circle);
}

// Pointers are reset as their objects go, so a repeated call is harmless and the next draw builds
// everything anew.
void ShipRouteLine::hide()
{
    if (!sceneManager)
        return;
    if (line) {
        sceneManager->destroyManualObject(line);
        sceneManager->destroySceneNode(lineNode);
        line = nullptr;
        lineNode = nullptr;
    }
    if (circle) {
        sceneManager->destroyEntity(circle);
        circle = nullptr;
    }
    if (circleNode) {
        sceneManager->destroySceneNode(circleNode);
        circleNode = nullptr;
    }
}
