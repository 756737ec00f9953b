/*
 * Keeps a placed ship's record, its screen marks and its target in step. Each setter updates the
 * record and the matching mark or link together, so the flags and target name should be changed
 * through them.
 */
#include "editor/Ship_Object.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneNode.h>

Ship_Object::Ship_Object(const ObjectServices& services, const PhysicalObject_LibraryObject& definition)
    : InstantPhysicalObject(services, definition)
{}

void Ship_Object::setPlayerShip(bool flag)
{
    data.ship.playerShip = flag;
    showMarker(playerMark, flag, "player marker box", playerMarkerMaterial);
}

void Ship_Object::setCommandShip(bool flag)
{
    data.ship.commandShip = flag;
    showMarker(commandMark, flag, "command ship marker box", commandMarkerMaterial);
}

void Ship_Object::showMarker(std::unique_ptr<ScreenMarker>& marker, bool shown, const char* suffix,
                             const char* material)
{
    if (!shown) {
        marker.reset();
        return;
    }
    // An existing mark is kept, so setting a flag twice does not create a second node and quad
    // under the same name.
    if (marker || !node || !services.sceneManager)
        return;
    marker = std::make_unique<ScreenMarker>(services.sceneManager, node->getName() + suffix, material);
}

void Ship_Object::updateMarkers(const Ogre::Camera& camera, const Ogre::Matrix4& viewProjection)
{
    if (!playerMark && !commandMark)
        return;
    const bool inView = entity && camera.isVisible(entity->getWorldBoundingBox(true));
    // Ogre divides by w when a matrix multiplies a Vector3, so x and y arrive in the -1 to 1 range
    // that place expects.
    const Ogre::Vector3 screen = viewProjection * node->_getDerivedPosition();
    for (ScreenMarker* marker : {playerMark.get(), commandMark.get()}) {
        if (!marker)
            continue;
        if (inView)
            marker->place(screen.x, screen.y);
        else
            marker->hide();
    }
}

void Ship_Object::setTarget(Object* newTarget)
{
    target = newTarget;
    if (!target)
        dropLinkLine();
    // The name is taken at this moment; renaming the target later does not change the record until
    // setTarget runs again.
    data.ship.targetName = newTarget ? newTarget->settings().name : std::string();
}

void Ship_Object::clearTarget()
{
    setTarget(nullptr);
}

void Ship_Object::reorient()
{
    if (!target) {
        InstantPhysicalObject::reorient();
        return;
    }
    InstantPhysicalObject::reorient(); // restarts the timer and honours auto-rotate
    // At equal positions there is no direction to look along.
    if (!data.autoRotate || target->getPosition().positionEquals(getPosition()))
        return;
    node->lookAt(target->getPosition(), Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    Ogre::Matrix3 turn;
    node->getOrientation().ToRotationMatrix(turn);
    Ogre::Radian yaw, pitch, roll;
    turn.ToEulerAnglesYXZ(yaw, pitch, roll);
    Ogre::Matrix3 kept;
    // Only roll is dropped: yaw 30, pitch 10, roll 5 becomes 30, 10, 0.
    kept.FromEulerAnglesYXZ(yaw, pitch, Ogre::Radian(0));
    node->setOrientation(Ogre::Quaternion(kept));
}
