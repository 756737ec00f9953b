/*
 * Moves and loads a drifting cargo container. With a target it flies there at full speed,
 * otherwise it brakes to rest; update sets the wanted speed first and then runs the motion steps.
 * The same target pointer also blocks pickup, so it must be cleared when that object leaves the
 * world.
 */
#include "objects/CargoPod.h"

#include "data/CargoPod_LibraryObject.h"
#include "data/Faction.h"
#include "world/WorldFactory.h"

namespace {

constexpr float podDestroyedMessageSeconds = 5;

} // namespace

// Without a definition the bay is of type 1 with no capacity, so nothing can be added.
CargoPod::CargoPod(WorldFactory* world, const std::string& name, const std::string& displayName,
                   const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                   CargoPod_LibraryObject* definition, std::uint32_t factionId)
    : Mover(world, name, displayName, ObjectType::CargoPod, definition, position, orientation),
      cargoBay(definition ? definition->cargoBay.cargoBayType : 1, definition ? definition->cargoBay.maxAmount : 0)
{
    // Set before the material, which depends on the faction.
    setFactionById(factionId);
    applyFactionMaterial();
    setupEntityQueryFlags();
    if (definition) {
        applyMotionDefinition(*definition);
        setDeathTimer(definition->deathTimer);
    }
    setBraking(true);
}

bool CargoPod::update(float seconds)
{
    setFrameTime(seconds);
    if (target) {
        setForwardSpeed(getMaxSpeed());
        turnTowardsPoint(target->getPosition());
    } else {
        setForwardSpeed(0);
    }
    updateAngularMotion();
    updateSpeedControl();
    updateLinearMotion();
    checkHealth();
    updateDying();
    // An empty pod ends only if it was loaded with that flag; otherwise it lasts until it is
    // finished.
    return (destroyIfEmpty && cargoBay.isEmpty()) || isFinished();
}

void CargoPod::finishLoading(const XmlNode* element)
{
    readCommonAttributes();
    if (world)
        if (PhysicalObject* named = world->getQueries().findObjectByName(readChildXmlString(element, "target")))
            target = named;
    noPickup = readChildXmlBool(element, "bNoPickup");
    destroyIfEmpty = readChildXmlBool(element, "bDestroyIfEmpty");
    if (const XmlNode* bay = findChild(element, "cargoBay"))
        cargoBay.read(bay);
}

float CargoPod::getCargoFraction(int cargoType) const
{
    // The capacity test also prevents a division by zero. A pod holding 30 of 40 gives 0.75.
    if (cargoType != cargoBay.getType() || cargoBay.getCapacity() <= 0)
        return 0;
    return static_cast<float>(cargoBay.getAmount()) / static_cast<float>(cargoBay.getCapacity());
}

void CargoPod::addCargo(int cargoType, int& amount, float price)
{
    if (cargoType != cargoBay.getType())
        return;
    // New cargo replaces the old instead of joining it: an ore pod of capacity 20 holding 15 takes
    // all of an 18 unit load. A wrong type has returned above and leaves the old cargo alone.
    cargoBay.clear();
    cargoBay.add(cargoType, amount, price);
}

void CargoPod::setTarget(PhysicalObject* object)
{
    // Null is ignored, so this cannot be used to clear the target.
    if (object)
        target = object;
}

bool CargoPod::canBePickedUpBy(const Faction* faction) const
{
    // A pod on its way to a target, or with objects attached, is not free to take.
    if (target || hasAttachedObjects())
        return false;
    // Decided before noPickup is read, so that flag matters only for pods that belong to a
    // faction.
    if (getFactionType() == FactionType::NoFaction)
        return true;
    return faction && faction == getFaction() && !noPickup;
}

bool CargoPod::isNotFriendlyTo(const Faction* faction) const
{
    if (hasAttachedObjects())
        return false;
    const Faction* own = getFaction();
    // A missing faction on either side counts as not friendly. The asking faction's view decides,
    // not the pod's.
    return !(faction && own && faction->isFriendlyTo(*own));
}

void CargoPod::onDestroyed()
{
    PhysicalObject::onDestroyed();
    if (world)
        world->getMessages().set(WorldFactory::CombatLine, getDisplayName() + " has been destroyed!",
                                 podDestroyedMessageSeconds);
}

void CargoPod::onObjectRemoved(PhysicalObject* object)
{
    PhysicalObject::onObjectRemoved(object);
    // update reads the target's position each frame, so the pointer must not outlive the object.
    if (target == object && object != this)
        target = nullptr;
}
