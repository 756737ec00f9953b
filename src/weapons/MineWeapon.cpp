/*
 * Drops mines from a hardpoint's barrels, all at once or one after another. The base class's
 * firing cycle calls fireAll or fireNextBarrel, which work out velocity and orientation and hand
 * them to drop, where the world supplies the mine. When a counter is attached, drop raises it and
 * marks the mine, and the removal notice lowers it again.
 */
#include "weapons/MineWeapon.h"

#include "data/DataLibrary.h"
#include "data/MineWeapon_LibraryObject.h"
#include "data/Mine_LibraryObject.h"
#include "framework/Random.h"
#include "weapons/Mine.h"
#include "world/WorldFactory.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {

constexpr float mineRefireJitter = 0.005f;
constexpr float tenthsOfDegree = 0.1f;

} // namespace

MineWeapon::MineWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                       const std::vector<Ogre::Vector3>& barrels, MineWeapon_LibraryObject* definition, bool onTurret,
                       const Ogre::Vector3& mountAngles)
    : Hardpoint(world, name, owner, mountNode, barrels, definition, onTurret), mineWeaponDefinition(definition),
      mineDefinition(world && world->getLibrary() ? world->getLibrary()->getMine(definition->ammunitionHash) : nullptr)
{
    reloadStep = perShotReloadTime(definition->reloadTime);
    refireTime = definition->reFireRate;
    // Without a world, library or matching entry there is no mine definition, and drop then does
    // nothing.
    if (mineDefinition)
        munitionSpeed = mineDefinition->initialVelocity;
    if (!onTurret)
        createMuzzleEffects();
    if (!mountNode)
        return;
    // A child of the mount, so the launch direction follows the mount's movement. The turns build
    // on each other, so their order matters.
    launchNode = mountNode->createChildSceneNode();
    launchNode->pitch(Ogre::Degree(mountAngles.x));
    launchNode->yaw(Ogre::Degree(mountAngles.y));
    launchNode->roll(Ogre::Degree(mountAngles.z));
}

MineWeapon::~MineWeapon()
{
    if (launchNode)
        launchNode->getCreator()->destroySceneNode(launchNode);
}

void MineWeapon::update(float seconds, const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& aim,
                        PhysicalObject* aimedAt, bool fire)
{
    runFiringCycle(seconds, ownerVelocity, aim, aimedAt, fire || trigger);
}

// Changes both arguments in place. Angles are in tenths of a degree: a draw of 30 turns an axis by
// 3 degrees either way. A launch velocity of 20 with a speed draw of 5 gives 25 forward.
void MineWeapon::spread(Ogre::Vector3& velocity, Ogre::Quaternion& orientation) const
{
    const int angle = mineWeaponDefinition->randomLaunchAngle;
    if (angle > 0) {
        const auto turn = [angle] {
            return Ogre::Degree(static_cast<float>(randomSign() * randomInt(angle)) * tenthsOfDegree);
        };
        const Ogre::Quaternion x(turn(), Ogre::Vector3::UNIT_X);
        const Ogre::Quaternion y(turn(), Ogre::Vector3::UNIT_Y);
        const Ogre::Quaternion z(turn(), Ogre::Vector3::UNIT_Z);
        // Multiplying on the left applies the random turn about the world axes, after the
        // launcher's own orientation.
        orientation = x * y * z * orientation;
    }
    float speed = static_cast<float>(mineWeaponDefinition->launchVelocity);
    if (mineWeaponDefinition->randomLaunchSpeed > 0)
        speed += static_cast<float>(randomInt(mineWeaponDefinition->randomLaunchSpeed));
    velocity += orientation * Ogre::Vector3(0, 0, -speed);
}

// A remainder of 7 adds 0.035 to the refire time, which keeps launchers from firing in step.
float MineWeapon::jitteredRefire() const
{
    return refireTime + static_cast<float>(randomNext() % 10) * mineRefireJitter;
}

void MineWeapon::drop(size_t barrel, const Ogre::Vector3& velocity, const Ogre::Quaternion& orientation)
{
    if (!world || !mineDefinition)
        return;
    Mine* mine = world->getFiring().dropMine(mineDefinition->objectIDHash, owner, target, velocity, orientation,
                                             mountNode, barrels.at(barrel));
    if (!mine)
        return;
    // Set after the drop, because Mine::launch can clear the flag.
    if (mineWeaponDefinition->bNoLifeLimit)
        mine->setNoLifeLimit(true);
    // Count and mark go together; an unmarked mine would never give its place back.
    if (mineCounter) {
        ++*mineCounter;
        mine->setCountsAgainstQuota(true);
    }
}

void MineWeapon::fireAll(const Ogre::Vector3& ownerVelocity)
{
    Ogre::Vector3 velocity = ownerVelocity;
    Ogre::Quaternion orientation = launchNode ? launchNode->_getDerivedOrientation() : Ogre::Quaternion::IDENTITY;
    for (size_t i = 0; i < barrels.size(); ++i) {
        spread(velocity, orientation);
        drop(i, velocity, orientation);
        refireTimer = jitteredRefire();
        startMuzzleEffect(i);
        ammunition -= 1;
    }
    onFired();
}

void MineWeapon::fireNextBarrel(const Ogre::Vector3& ownerVelocity)
{
    Ogre::Vector3 velocity = ownerVelocity;
    Ogre::Quaternion orientation = launchNode ? launchNode->_getDerivedOrientation() : Ogre::Quaternion::IDENTITY;
    const size_t barrel = nextBarrel;
    // An aimed shot skips spread, so it gets neither the random turn nor the weapon's launch
    // velocity.
    if (canAim()) {
        Ogre::Vector3 position;
        orientation = aimBarrel(barrel, position, false);
    } else {
        spread(velocity, orientation);
    }
    drop(barrel, velocity, orientation);
    startMuzzleEffect(barrel);
    if (advanceBarrel())
        refireTimer = jitteredRefire();
    onFired();
}

// Matching the hash keeps notices about other kinds of munition from changing this count.
void MineWeapon::onMunitionRemoved(std::uint32_t definitionHash)
{
    if (mineCounter && mineDefinition && definitionHash == mineDefinition->objectIDHash)
        --*mineCounter;
}

// Serves mines restored by Mine::load; drop raises the counter itself.
void MineWeapon::onMunitionAdded(std::uint32_t definitionHash)
{
    if (mineCounter && mineDefinition && definitionHash == mineDefinition->objectIDHash)
        ++*mineCounter;
}
