/*
 * The code keeps one reusable laser per barrel and shows it by hanging its node on the mount.
 * beforeShot attaches the node, aimBarrelExact turns it and returns the shot's world orientation,
 * and afterShot sizes it and starts its timer; update then narrows and finally detaches it.
 * Attachment has to come before aiming, because a node's derived orientation includes the mount
 * only while it is its child. The lasers list runs parallel to barrels and stays empty when there
 * is no mount.
 */
#include "weapons/ChainInstantWeapon.h"

#include "data/InstantWeapon_LibraryObject.h"
#include "framework/MathHelpers.h"
#include "framework/SceneHelpers.h"

#include <OgreBillboardChain.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {

constexpr float laserRenderingRanges = 3;
constexpr float laserTextureEnd = 0.1f;

// The four faces of a laser: each chain's normal and the suffix of its name.
struct LaserFace
{
    Ogre::Vector3 normal;
    const char* suffix;
};
// The suffixes must differ, since they are all that tells apart the names of one barrel's four
// chains.
const LaserFace laserFaces[] = {{Ogre::Vector3::UNIT_Y, ""},
                                {Ogre::Vector3::UNIT_X, "X"},
                                {Ogre::Vector3::NEGATIVE_UNIT_Y, "X-Y"},
                                {Ogre::Vector3::NEGATIVE_UNIT_X, "X-Y-X"}};

} // namespace

ChainInstantWeapon::ChainInstantWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner,
                                       Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                       InstantWeapon_LibraryObject* definition, bool onTurret)
    : InstantWeapon(world, name, owner, mountNode, barrels, definition, onTurret)
{
    if (!mountNode)
        return;
    // The base class's member is meant here, not the constructor parameter of the same name;
    // createLaser indexes the member too.
    for (size_t i = 0; i < this->barrels.size(); ++i)
        createLaser(i);
}

ChainInstantWeapon::~ChainInstantWeapon()
{
    for (Laser& laser : lasers) {
        // The node knows its scene manager even while it is off the mount, so lasers can be
        // destroyed whether shown or not.
        Ogre::SceneManager* scene = laser.node->getCreator();
        for (Ogre::BillboardChain* chain : laser.chains)
            scene->destroyBillboardChain(chain);
        scene->destroySceneNode(laser.node);
    }
}

void ChainInstantWeapon::createLaser(size_t barrel)
{
    Ogre::SceneManager* scene = mountNode->getCreator();
    Laser laser;
    // A node made directly by the scene manager has no parent, so the laser stays undrawn until
    // beforeShot attaches it.
    laser.node = scene->createSceneNode(name + " laser" + std::to_string(barrel));
    laser.node->setPosition(barrels[barrel]);
    const std::string base = name + "chain" + std::to_string(barrel);
    for (const LaserFace& face : laserFaces) {
        Ogre::BillboardChain* chain = scene->createBillboardChain(base + face.suffix);
        chain->setMaxChainElements(2);
        chain->setNumberOfChains(1);
        chain->setFaceCamera(false, face.normal);
        chain->setCastShadows(false);
        setQueryFlagsIgnored(chain);
        chain->setRenderingDistance(laserRenderingRanges * range);
        const Ogre::ColourValue& colour = instantDefinition->color;
        chain->addChainElement(
            0, Ogre::BillboardChain::Element(Ogre::Vector3::ZERO, 1, 0, colour, Ogre::Quaternion::IDENTITY));
        chain->addChainElement(0, Ogre::BillboardChain::Element(Ogre::Vector3::NEGATIVE_UNIT_Z, 1, laserTextureEnd,
                                                                colour, Ogre::Quaternion::IDENTITY));
        // With no name given, the chain keeps Ogre's default material.
        if (!instantDefinition->materialName.empty())
            chain->setMaterialName(instantDefinition->materialName, Ogre::RGN_AUTODETECT);
        laser.node->attachObject(chain);
        laser.chains.push_back(chain);
    }
    lasers.push_back(laser);
}

void ChainInstantWeapon::update(float seconds, const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& aim,
                                PhysicalObject* aimedAt, bool fire)
{
    // A laser restarted during the base update meets updateLasers with a full timer, so its first
    // narrowing factor is 1 and it keeps its full width for that pass.
    InstantWeapon::update(seconds, ownerVelocity, aim, aimedAt, fire);
    updateLasers();
}

Ogre::Quaternion ChainInstantWeapon::aimBarrelExact(size_t barrel)
{
    // Without a mount there are no laser nodes to measure with, so the base class aims.
    if (lasers.empty())
        return InstantWeapon::aimBarrelExact(barrel);
    Ogre::SceneNode* laser = lasers.at(barrel).node;
    // The turn left from an earlier shot must go first, or the straight direction read below would
    // include it.
    laser->setOrientation(Ogre::Quaternion::IDENTITY);
    // On a turret the laser lies along the mount, which the turret has turned onto the shot.
    if (onTurret)
        return mountNode->_getDerivedOrientation();
    const Ogre::Quaternion straight = laser->_getDerivedOrientation();
    if (!target)
        return straight;
    // The laser's own assist cone, measured from its barrel; "bNoAimAssist" does not switch it off.
    laser->lookAt(aimPoint, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    const Ogre::Quaternion aimed = laser->_getDerivedOrientation();
    Ogre::Radian yaw;
    Ogre::Radian pitch;
    Ogre::Radian roll;
    // Multiplying by the inverse of the straight orientation leaves only the turn away from the
    // barrel's own forward direction. Yaw and pitch are then tested separately: with a limit of 5
    // degrees, yaw 3 and pitch 4 is accepted, but yaw 3 and pitch 6 is not. A limit of 0 accepts
    // nothing.
    quaternionToEulerYXZ(straight.Inverse() * aimed, yaw, pitch, roll);
    const float limit = instantDefinition->assistDegree;
    if (Ogre::Math::Abs(yaw.valueDegrees()) < limit && Ogre::Math::Abs(pitch.valueDegrees()) < limit)
        return aimed;
    // lookAt has already turned the node, so it is turned back to keep the drawn laser in line
    // with the returned orientation.
    laser->setOrientation(Ogre::Quaternion::IDENTITY);
    return straight;
}

void ChainInstantWeapon::updateEffects(const Ogre::Quaternion& orientation)
{
    for (size_t i = 0; i < lasers.size(); ++i) {
        lasers[i].node->setOrientation(orientation);
        // Barrel positions are offsets from the mount, so they swing around its origin. A quarter
        // turn to the left takes a barrel at (0, 0, -2) to (-2, 0, 0).
        lasers[i].node->setPosition(orientation * barrels[i]);
    }
}

void ChainInstantWeapon::beforeShot(size_t barrel)
{
    // A barrel that fires again while its laser still shows has its node on the mount already, and
    // Ogre does not accept a node that has a parent as a new child.
    if (barrel < lasers.size() && !lasers[barrel].node->getParentSceneNode())
        mountNode->addChild(lasers[barrel].node);
}

void ChainInstantWeapon::afterShot(size_t barrel, float shotLength)
{
    if (barrel >= lasers.size())
        return;
    Laser& laser = lasers[barrel];
    // Setting the scale outright, instead of multiplying it, undoes the narrowing of the previous
    // shot.
    laser.node->setScale(laserWidth, laserWidth, shotLength);
    laser.timer = instantDefinition->visualTimer;
    laser.shown = true;
}

void ChainInstantWeapon::updateLasers()
{
    const float visualTime = instantDefinition->visualTimer;
    for (Laser& laser : lasers) {
        if (!laser.shown)
            continue;
        if (laser.timer > 0) {
            // The factor multiplies a width that is already narrowed, so the shrinking compounds.
            // With a display time of 0.1 s and frames of 0.04 s the factors 1, 0.6 and 0.2 give
            // widths of 1, 0.6 and 0.12 of the start, and the fourth pass takes the laser down. A
            // display time of zero does not reach this division, because the timer starts from the
            // same value.
            const float narrowing = laser.timer / visualTime;
            laser.node->scale(narrowing, narrowing, 1);
            laser.timer -= frameTime;
            continue;
        }
        // Removing the child only detaches it; the node and its chains wait for the next shot.
        if (laser.node->getParentSceneNode())
            laser.node->getParentSceneNode()->removeChild(laser.node);
        laser.shown = false;
    }
}
