/*
 * Holds one asteroid at a dock and can slow it down after release. A rock enters through dockRock,
 * also when createRock or read supplies it, and launch lets it go, handing it to slowedRock if
 * slowing is wanted. update then runs two timed stages before forgetting it. Removed objects must
 * be reported to onObjectRemoved, since both pointers are kept across frames.
 */
#include "objects/OreDock.h"

#include "objects/Asteroid.h"
#include "world/WorldFactory.h"

namespace {
constexpr float slowingRate = 0.05f;

Asteroid* findAsteroidNamed(WorldFactory* world, const std::string& name)
{
    for (Asteroid* asteroid : world->getAsteroids())
        if (asteroid->getName() == name)
            return asteroid;
    return nullptr;
}
} // namespace

OreDock::OreDock(WorldFactory* world, int index, PhysicalObject* owner, const DockRecord& record)
    : Dock(world, index, owner, record)
{}

// A rock still held is released, not destroyed. launch uses owner and world, so both must still
// exist here.
OreDock::~OreDock()
{
    launch(true);
}

void OreDock::update(float seconds)
{
    // Read before Dock::update, so if that call ends the launch, the slow timer first runs in the
    // next frame.
    const bool wasLaunching = isLaunching();
    Dock::update(seconds);
    if (!wasLaunching)
        updateSlowing(seconds);
}

void OreDock::updateSlowing(float seconds)
{
    if (!slowedRock)
        return;
    slowTimer -= seconds;
    // Stage 0 leaves the rock's motion alone; the timer then restarts in full for stage 1, whose
    // end zeroes both velocities.
    if (slowStage == 0) {
        if (slowTimer < 0) {
            slowTimer = slowStageSeconds;
            slowStage = 1;
        }
        return;
    }
    if (slowTimer < 0) {
        slowedRock->setLinearVelocity(Ogre::Vector3::ZERO);
        slowedRock->setAngularVelocity(Ogre::Vector3::ZERO);
        slowedRock = nullptr;
        return;
    }
    const float factor = slowingRate * seconds;
    slowedRock->setLinearVelocity(slowedRock->getLinearVelocity() * factor);
    slowedRock->setAngularVelocity(slowedRock->getAngularVelocity() * factor);
}

void OreDock::onObjectRemoved(PhysicalObject* object)
{
    Dock::onObjectRemoved(object);
    if (!object)
        return;
    if (object == rock)
        rock = nullptr;
    if (object == slowedRock)
        slowedRock = nullptr;
}

void OreDock::setVisible(bool value)
{
    Dock::setVisible(value);
    if (rock)
        rock->setVisible(value);
}

bool OreDock::dockRock(Asteroid* asteroid)
{
    // attach comes last, so it is not tried for an occupied dock or a null asteroid.
    if (!isEmpty() || !asteroid || !attach(asteroid))
        return false;
    rock = asteroid;
    rock->setClaimed(false);
    // Passes the dock's current visibility on to the rock, which must already be stored.
    setVisible(isVisible());
    rock->setMassMultiplier(carriedMassFactor);
    world->getOverworldRelays().reportDebrisDocked(owner->getName(), rock);
    if (owner->getTarget() == rock)
        owner->clearTarget();
    return true;
}

void OreDock::createRock(std::uint32_t definitionHash)
{
    if (!isAllowedObject(definitionHash))
        return;
    Asteroid* made =
        world->getFactories().createAsteroid(definitionHash, getDockOrientation(), getDockPosition(), false);
    if (made)
        dockRock(made);
}

void OreDock::launch(bool slow)
{
    if (!rock)
        return;
    startLaunch(rock);
    // The rock leaves at the eject velocity relative to the owner: 50 plus 10 along the same
    // direction gives 60.
    rock->setLinearVelocity(owner->getLinearVelocity() + getEjectVelocity());
    rock->setClaimed(true);
    world->getOverworldRelays().reportOreLaunched(rock);
    if (slow) {
        // A second slow launch replaces the rock being slowed, and the earlier one is no longer
        // touched.
        slowedRock = rock;
        slowTimer = slowStageSeconds;
        slowStage = 0;
    }
    rock = nullptr;
}

void OreDock::destroyCarried(bool notify)
{
    destroyHeld(rock, notify);
}

int OreDock::getRockOre() const
{
    return rock ? rock->getOreValue() : 0;
}

void OreDock::read(const XmlNode* element)
{
    // The name is sought among existing asteroids, so they must be loaded before the dock.
    if (Asteroid* carriedRock = findAsteroidNamed(world, readChildXmlString(element, "carriedRoidName"));
        carriedRock && dockRock(carriedRock)) {
        // Set after docking, so the saved pose is the one that stays.
        rock->setOrientation(readChildXmlQuaternion(element, "orientation"));
        rock->setPosition(readChildXmlVector3(element, "position"));
    }
    if (Asteroid* toSlow = findAsteroidNamed(world, readChildXmlString(element, "toSlowRoidName"))) {
        slowedRock = toSlow;
        slowTimer = readChildXmlReal(element, "slowTimer");
        slowStage = readChildXmlInt(element, "slowStage");
    }
}
