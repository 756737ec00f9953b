/*
 * Holds one object at a point on its owner until release lets it go. attach places the object and
 * ties it to the owner, update keeps it aligned or counts down a launch, and the end of a launch,
 * the object's removal and destruction all finish in release. The dock point and frame are worked
 * out anew from the owner's transform and an optional bone, so they are not stored. A mesh under
 * the owner's node also fills the dock, separately from a carried object.
 */
#include "objects/Dock.h"

#include "data/DefinitionSubRecords.h"
#include "framework/SceneHelpers.h"
#include "objects/PhysicalObject.h"
#include "world/WorldFactory.h"

#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>

#include <algorithm>

namespace {
// The extra turn a carried object gets on top of the dock's frame. Right and Left roll about Z, Up
// and Down pitch about X; codes without a case, such as Forward and Back, add no turn.
Ogre::Quaternion dockFrameTurn(Direction direction)
{
    switch (direction) {
    case Direction::Bottom:
        return Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_Z);
    case Direction::Right:
        return Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_Z);
    case Direction::Left:
        return Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Z);
    case Direction::Up:
        return Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_X);
    case Direction::Down:
        return Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_X);
    default:
        return Ogre::Quaternion::IDENTITY;
    }
}

// A unit vector with forward along -Z. Codes without a case, such as Bottom, give zero, and so a
// zero eject velocity whatever the speed.
Ogre::Vector3 dockEjectDirection(Direction direction)
{
    switch (direction) {
    case Direction::Right:
        return Ogre::Vector3::UNIT_X;
    case Direction::Left:
        return Ogre::Vector3::NEGATIVE_UNIT_X;
    case Direction::Up:
        return Ogre::Vector3::UNIT_Y;
    case Direction::Down:
        return Ogre::Vector3::NEGATIVE_UNIT_Y;
    case Direction::Forward:
    case Direction::Front:
        return Ogre::Vector3::NEGATIVE_UNIT_Z;
    case Direction::Back:
        return Ogre::Vector3::UNIT_Z;
    default:
        return Ogre::Vector3::ZERO;
    }
}
} // namespace

Dock::Dock(WorldFactory* world, int index, PhysicalObject* owner, const DockRecord& record)
    : world(world), owner(owner), position(record.position), orientation(directionFromCode(record.orientation)),
      ejectOrientation(directionFromCode(record.ejectOrientation)), rollOffset(record.dockRollOffset),
      ejectSpeed(record.ejectVelocity), allowed(record.objectIDs), index(index)
{
    // The bone is looked up only here, so the owner needs its entity before its docks are built.
    // With no bone found the dock simply follows the owner's own orientation.
    Ogre::Entity* entity = owner->getEntity();
    if (record.boneName.empty() || !entity || !entity->hasSkeleton())
        return;
    Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
    // Asking first matters because getBone throws on an unknown name.
    if (skeleton->hasBone(record.boneName))
        bone = skeleton->getBone(record.boneName);
}

Dock::~Dock()
{
    // Whatever is still held goes free with its own mass: the owner is going, and the object stays.
    release();
    destroyMesh();
}

void Dock::update(float seconds)
{
    // No alignment happens during a launch, which leaves the object free to spin. With updates of
    // 0.125 s the timer goes 0.175, 0.05, -0.075, so the third one releases.
    if (launching) {
        launchTimer -= seconds;
        if (launchTimer < 0)
            release();
        return;
    }
    if (!carried)
        return;
    carried->setOrientation(getDockOrientation());
    // Only a bone can move the dock point relative to the owner. The constraint's point has to
    // move together with the object, or it would pull the object back to the old place.
    if (bone && constraint) {
        const Ogre::Vector3 point = getDockPosition();
        carried->setPosition(point);
        constraint->setPoint(point);
    }
}

void Dock::onObjectRemoved(PhysicalObject* object)
{
    if (object && object == carried)
        release();
}

bool Dock::isEmpty() const
{
    // A dock showing only a mesh counts as filled, although getCarried is null.
    return !meshNode && !carried;
}

void Dock::setVisible(bool value)
{
    visible = value;
}

void Dock::placeCarriedPosition()
{
    if (!isEmpty() && carried)
        carried->setPosition(getDockPosition());
}

void Dock::placeCarriedOrientation()
{
    if (!isEmpty() && carried)
        carried->setOrientation(getDockOrientation());
}

Ogre::Quaternion Dock::getBoneFrame() const
{
    // The bone contributes only its change from the initial pose: at that pose the product is the
    // identity and the owner's orientation remains.
    Ogre::Quaternion frame = owner->getOrientation();
    if (bone)
        frame = frame * (bone->getInitialOrientation().Inverse() * bone->getOrientation());
    return frame;
}

Ogre::Vector3 Dock::getDockPosition() const
{
    // The offset is turned before it is added. An owner at (100, 0, 0) rolled 90 degrees about Z,
    // with a dock at (0, 5, 0), gives (95, 0, 0).
    return owner->getPosition() + getBoneFrame() * position;
}

Ogre::Quaternion Dock::getDockOrientation() const
{
    return getBoneFrame() * dockFrameTurn(orientation);
}

Ogre::Vector3 Dock::getEjectVelocity() const
{
    // Direction Up at speed 50 is (0, 50, 0) before the turn into the object's frame.
    return getOrientation() * (dockEjectDirection(ejectOrientation) * ejectSpeed);
}

Ogre::Quaternion Dock::getOrientation() const
{
    if (carried)
        return carried->getOrientation();
    if (meshNode)
        return meshNode->_getDerivedOrientation();
    return Ogre::Quaternion::IDENTITY;
}

Ogre::Vector3 Dock::getNodePosition() const
{
    return meshNode ? meshNode->_getDerivedPosition() : Ogre::Vector3::ZERO;
}

bool Dock::isAllowedObject(std::uint32_t definitionHash) const
{
    // An empty list answers false here; getFirstAllowed reports that case as 0.
    return std::find(allowed.begin(), allowed.end(), definitionHash) != allowed.end();
}

std::uint32_t Dock::getFirstAllowed() const
{
    return allowed.empty() ? 0 : allowed.front();
}

bool Dock::attach(PhysicalObject* object)
{
    if (!open || launching || !object || object == carried)
        return false;
    constraint.reset();
    carried = object;
    // The object is moved and turned before the constraint is made, so that the two bodies are
    // tied in their final places.
    const Ogre::Vector3 point = getDockPosition();
    object->setPosition(point);
    object->setOrientation(getDockOrientation());
    object->setAngularVelocity(Ogre::Vector3::ZERO);
    constraint = LockedConstraint::make(owner, object, point);
    object->addAttachedObject(owner);
    return true;
}

void Dock::release()
{
    if (!carried)
        return;
    // The object is restored while the pointer is still set; clearing carried last also makes a
    // second release do nothing.
    carried->removeAttachedObject(owner);
    carried->clearMassMultiplier();
    constraint.reset();
    carried = nullptr;
    launching = false;
}

void Dock::startLaunch(PhysicalObject* object)
{
    destroyMesh();
    constraint.reset();
    // The anchor is the owner's position here, not the dock point that attach uses.
    constraint = LockedConstraint::make(owner, object, owner->getPosition(), LockedConstraint::Axes::RotationFree);
    launching = true;
    launchTimer = launchSeconds;
    object->setVisible(true);
}

void Dock::destroyHeld(PhysicalObject* held, bool notify)
{
    if (!held)
        return;
    // The notice goes out before the object is marked finished and let go. onObjectRemoved is
    // virtual, so a derived dock can react as well.
    if (notify)
        world->notifyOverworldRemoved(held);
    held->setFinished();
    onObjectRemoved(held);
}

void Dock::makeMesh(const std::string& meshName)
{
    Ogre::SceneNode* ownerNode = owner->getNode();
    Ogre::SceneManager* scene = ownerNode ? ownerNode->getCreator() : nullptr;
    if (!scene || meshName.empty())
        return;
    // As a child of the owner's node the mesh follows the owner without further updates, but not
    // the bone.
    meshNode = ownerNode->createChildSceneNode(position);
    meshEntity = scene->createEntity(meshName);
    meshEntity->setCastShadows(false);
    meshEntity->addVisibilityFlags(8);
    meshEntity->setLightMask(1);
    setQueryFlagsIgnored(meshEntity);
    meshNode->attachObject(meshEntity);
    // The mesh has its own turns, unlike those of dockFrameTurn: Right is a yaw of 90 degrees here
    // and a roll of -90 there. The roll offset counts for Forward only.
    switch (orientation) {
    case Direction::Right:
        meshNode->yaw(Ogre::Degree(90));
        break;
    case Direction::Left:
        meshNode->yaw(Ogre::Degree(-90));
        break;
    case Direction::Up:
        meshNode->pitch(Ogre::Degree(90));
        break;
    case Direction::Down:
        meshNode->pitch(Ogre::Degree(-90));
        break;
    case Direction::Forward:
        meshNode->roll(Ogre::Degree(rollOffset));
        break;
    case Direction::Back:
        meshNode->yaw(Ogre::Degree(180));
        break;
    default:
        break;
    }
    // Passes the stored flag through the virtual setter, so that an override can apply it to the
    // new mesh.
    setVisible(visible);
}

void Dock::destroyMesh()
{
    if (!meshNode)
        return;
    destroySceneNodeAndEntity(meshNode->getCreator(), meshNode, meshEntity);
    // Cleared because isEmpty tests the node and because a later call must not destroy it twice.
    meshNode = nullptr;
    meshEntity = nullptr;
}
