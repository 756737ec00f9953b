/*
 * Shows one weapon turret on the tactical map as a child of its carrier's scene node, using the
 * turret's own mesh and a second material while selected. Each update copies the turret's yaw;
 * only while selected does it also redraw the line through the queued targets and keep the fire
 * effect running. Target orders go straight to the weapon turret, whose queue is read afresh for
 * drawing, so no second copy of it is kept here.
 */
#include "tactical/TurretTacticalObject.h"

#include "framework/SceneHelpers.h"
#include "objects/PhysicalObject.h"
#include "platform/ParticleSystem.h"
#include "tactical/TacticalLines.h"
#include "tactical/TacticalMap.h"
#include "weapons/Turret.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace {

constexpr const char* turretMaterial = "Tactical/Turret";
constexpr const char* selectedTurretMaterial = "Tactical/SelectedTurret";

} // namespace

TurretTacticalObject::TurretTacticalObject(TacticalMap& map, Turret& turret, TacticalObject& parent)
    : TacticalObject(map, TacticalObjectKind::Turret), turret(turret), parent(parent)
{
    Ogre::SceneNode* carrier = parent.getNode();
    // Without a turret mesh or a carrier node no scene objects are made, which is why later
    // methods test the node and the line.
    if (!turret.hasEntity() || !carrier)
        return;
    const std::string name = tactical::uniqueNodeName(sceneManager, carrier->getName() + " turret");
    node = carrier->createChildSceneNode(name, turret.getYawPosition());
    node->setOrientation(turret.getRestOrientation());
    entity = sceneManager->createEntity(tactical::uniqueEntityName(sceneManager, name),
                                        turret.getEntity()->getMesh()->getName());
    setQueryFlagsSelectable(entity);
    tactical::setEntityMaterial(entity, turretMaterial);
    node->attachObject(entity);
    viewNode = node;
    bindUserValues();
    targetLine = tactical::createLineObject(sceneManager, name + "targetLine");
    // Created without a parent, so the line starts out of the scene and setInSceneGraph moves it
    // in and out.
    targetLineNode = sceneManager->createSceneNode(tactical::uniqueNodeName(sceneManager, targetLine->getName()));
    targetLineNode->attachObject(targetLine);
    TurretTacticalObject::getInfoText();
}

TurretTacticalObject::~TurretTacticalObject()
{
    if (targetLine) {
        tactical::destroyLineObject(targetLine);
        destroySceneNodeTree(sceneManager, targetLineNode);
    }
    // The class is named because a virtual call in a destructor reaches no further derived class
    // anyway.
    TurretTacticalObject::clearEffects();
}

void TurretTacticalObject::update(float seconds, const Ogre::Matrix4&)
{
    frameTime = seconds;
    if (!node)
        return;
    // Done before the selection test, so unselected turrets turn on the map as well.
    node->setOrientation(turret.getYawOrientation());
    if (!selected) {
        if (targetLineNode)
            tactical::setInSceneGraph(sceneManager, targetLineNode, false);
        return;
    }
    drawTargetQueue();
    runFireCue();
}

void TurretTacticalObject::drawTargetQueue()
{
    if (!targetLine)
        return;
    const std::vector<PhysicalObject*> queue = turret.getTargetQueue();
    tactical::setInSceneGraph(sceneManager, targetLineNode, !queue.empty());
    if (queue.empty())
        return;
    Ogre::Vector3 start = getPosition();
    // Drawn anew on each update because the turret and its targets move.
    targetLine->clear();
    // Each segment starts where the last one ended: with A and B queued the line runs from the
    // turret to A, then from A to B.
    for (const PhysicalObject* target : queue) {
        targetLineNode->setVisible(true, true);
        tactical::addLine(targetLine, "Tactical/Orange", start, target->getPosition(), 100);
        start = target->getPosition();
    }
}

void TurretTacticalObject::runFireCue()
{
    if (!turret.weaponHasFlag())
        return;
    // Made on the first update that needs it and then kept. If creation fails the pointer stays
    // null and the next update tries again.
    if (!fireCue) {
        fireCue = map.createParticleSystem("kvp_tac_fire", node->getName() + "turret_tac_fire");
        if (!fireCue)
            return;
        node->attachObject(fireCue->getOgreSystem());
    }
    // An effect that has run out is started again, so it repeats while the turret is selected.
    if (!fireCue->isRunning())
        fireCue->start();
}

void TurretTacticalObject::clearEffects()
{
    map.destroyParticleSystem(fireCue);
    // Lets runFireCue make a new system later instead of using the destroyed one.
    fireCue = nullptr;
}

void TurretTacticalObject::select()
{
    if (selected)
        return;
    selected = true;
    tactical::setEntityMaterial(entity, selectedTurretMaterial);
}

void TurretTacticalObject::unselect()
{
    if (!selected)
        return;
    selected = false;
    tactical::setEntityMaterial(entity, turretMaterial);
    // Takes the line away at once, without waiting for the next update.
    if (targetLineNode)
        tactical::setInSceneGraph(sceneManager, targetLineNode, false);
}

void TurretTacticalObject::getInfoText()
{
    infoLines = {"Turret: " + parent.getName()};
}

void TurretTacticalObject::resetTargets()
{
    turret.resetTargets();
}

void TurretTacticalObject::assignTarget(PhysicalObject* object, bool queue)
{
    turret.setTargetFromTactical(object, queue);
}
