/*
 * Drives a mining loop through three stages, each with its own leg: to the field, at the spot, to
 * the base. A helper that starts a stage frees the legs of the one before, and with no leg set the
 * next update chooses a field, which is how the loop restarts after a sale. The remembered field
 * outlives the legs and brings the ship back to the same place. The map step and the in-space
 * methods work on the same legs, so either can carry on where the other stopped.
 */
#include "overworld/commands/work/MiningShipOverworldCommand.h"

#include "overworld/MapObjectRegistry.h"
#include "overworld/Overworld.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "data/CargoType.h"
#include "data/Faction.h"
#include "framework/Random.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"

namespace {

constexpr float yieldBonusShare = 0.25f;

} // namespace

MiningShipOverworldCommand::MiningShipOverworldCommand(Overworld& overworld, ShipOverworldObject& ship)
    : OverworldCommand(overworld, ship, OverworldCommandType::MiningShip)
{
    setPrimary(true);
    // Settled once, from the ship's side and hire at creation.
    setDeactivateOnEnd(!ship.isPlayerSide() && !ship.isHiredByPlayer());
}

bool MiningShipOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    // The base leg is looked at first: while it exists, no mining or field flight takes place.
    if (baseLeg) {
        if (ship.isHiredByPlayer())
            return true;
        if (!baseLeg->update(frameTime))
            return false;
        if (ship.getFactionType() != FactionType::Player)
            return true;
        // Selling frees the base leg, so the next step finds no leg and heads for a field again.
        sellOre();
        return false;
    }
    if (!spotLeg) {
        // The step that creates the field leg does not move the ship; flight starts with the next
        // one.
        if (!fieldLeg)
            chooseField();
        else if (fieldLeg->update(frameTime))
            pickMiningSpot();
        return false;
    }
    if (spotLeg->update(frameTime)) {
        // Only steps in which the spot leg reports arrival count towards mining.
        miningTimer -= frameTime;
        if (miningTimer < 0.0f)
            workSpot();
    }
    return false;
}

void MiningShipOverworldCommand::workSpot()
{
    // With both docks the rock's 10 s wait is set last and replaces the 1 s of mining. If both
    // halves want to sell, the second call only re-aims the base leg that the first one made.
    if (ship.hasPodDock())
        mineOre();
    if (ship.hasOreDock())
        takeRock();
}

void MiningShipOverworldCommand::chooseField()
{
    // A remembered field wins over the query, so a new one is picked only at the start or after
    // the old one left the map.
    AsteroidFieldOverworldObject* field = miningField ? miningField : overworld.queries().pickMiningField(ship);
    if (field)
        setField(field);
}

void MiningShipOverworldCommand::setField(AsteroidFieldOverworldObject* field)
{
    miningField = field;
    if (fieldLeg)
        fieldLeg->setTargetObject(field);
    else
        fieldLeg = std::make_unique<GoToObjectOverworldCommand>(overworld, ship, field);
    // Set again on each call, because a reused leg may now aim at a field of another size: radius
    // 1000 gives 850.
    fieldLeg->setArrivalDistance(field->getRadius() * fieldArrivalShare);
}

void MiningShipOverworldCommand::pickMiningSpot()
{
    fieldLeg.reset();
    // For a radius of 1000 the reach is 150. The field may have left the map by now, and then the
    // reach is 0.
    const int reach = miningField ? static_cast<int>(miningField->getRadius() * spotRadiusShare) : 0;
    // Drawn one after the other: the sign, the sideways offset, then the offset ahead.
    const int sign = randomSign();
    const float sideways = static_cast<float>(sign * randomInt(reach));
    // Negative because forward is -Z in the ship's own frame. The offset is then turned by the
    // ship's orientation, so the spot lies ahead of the ship and is not measured from the field's
    // centre.
    const float ahead = -static_cast<float>(randomInt(reach));
    setMiningSpot(ship.getPosition() + ship.getOrientation() * Ogre::Vector3(sideways, 0.0f, ahead));
}

void MiningShipOverworldCommand::setMiningSpot(const Ogre::Vector3& point)
{
    if (spotLeg)
        spotLeg->setTargetPosition(point);
    else
        spotLeg = std::make_unique<GoToPositionOverworldCommand>(overworld, ship, point);
    spotLeg->setArrivalDistance(spotArrivalDistance);
    // The timer is not saved, so a spot read from a save also starts with a full second.
    miningTimer = mineSeconds;
}

void MiningShipOverworldCommand::mineOre()
{
    const float yield = miningField ? miningField->getFieldYield() : 1.0f;
    // A yield of 2 adds 2 plus a random part of up to 0.5.
    ship.addMinedOre(yield + randomReal(yield * yieldBonusShare));
    miningTimer = mineSeconds;
    if (ship.isCargoFullFor(Commodity::Ore))
        goSellOre();
}

void MiningShipOverworldCommand::takeRock()
{
    // A ship still holding its rock, for want of a base to go to, must not load a second one.
    if (!ship.hasCarriedAsteroid())
        ship.loadOreRock();
    // This wait matters when the ship stays at the spot, either because no rock came aboard or
    // because no base was found.
    miningTimer = rockSeconds;
    if (ship.hasOreRockAboard())
        goSellOre();
}

void MiningShipOverworldCommand::goSellOre()
{
    // Without a friendly base the legs stay as they are, and the ship tries again when its mining
    // timer next runs out.
    if (BaseOverworldObject* base = overworld.queries().findNearestFriendlyBase(ship))
        goToBase(base);
}

void MiningShipOverworldCommand::goToBase(MapOverworldObject* base)
{
    // Both must go: update looks at the base leg first, but runningLeg prefers the field and spot
    // legs and would report the speed and waypoints of a finished stage.
    fieldLeg.reset();
    spotLeg.reset();
    if (baseLeg)
        baseLeg->setBase(base);
    else
        baseLeg = std::make_unique<GoToBaseOverworldCommand>(overworld, ship, base);
}

void MiningShipOverworldCommand::sellOre()
{
    // Docking calls this at any stage, so there may be no base leg to sell through.
    if (!baseLeg)
        return;
    // Read before the reset frees the leg. The kind is tested ahead of the cast, and a target that
    // is no base is passed on as null.
    MapOverworldObject* base = baseLeg->getTargetObject();
    const bool atBase = base && base->getKind() == MapObjectKind::Base;
    ship.sellCargoAtBase(atBase ? static_cast<BaseOverworldObject*>(base) : nullptr);
    baseLeg.reset();
}

void MiningShipOverworldCommand::onShipDocked(BaseOverworldObject* base)
{
    sellOre();
    if (base)
        base->relaunchIfInSpace(ship);
}

void MiningShipOverworldCommand::applyInSpace(bool entering)
{
    if (baseLeg) {
        baseLeg->applyInSpace(entering);
        return;
    }
    if (fieldLeg) {
        const MapOverworldObject* field = fieldLeg->getTargetObject();
        if (!field || !overworld.queries().isInsideRadiusOfTarget(ship, *field)) {
            fieldLeg->applyInSpace(entering);
            return;
        }
        // Inside the radius the field stage is over: this swaps the field leg for a spot leg, and
        // the code below then gives the mining order.
        pickMiningSpot();
    }
    if (!spotLeg) {
        // Only chooses the field; the flight order follows when the command is next applied.
        chooseField();
        return;
    }
    if (Ship* inSpace = ship.getShip())
        inSpace->orderMine();
}

void MiningShipOverworldCommand::updateInSpace(float frameTime)
{
    const Ship* inSpace = beginInSpaceStep(frameTime);
    if (!inSpace)
        return;
    // The target is tested for null first, since a missing target would otherwise equal a missing
    // encounter link.
    if (fieldLeg && fieldLeg->getTargetObject() && fieldLeg->getTargetObject() == ship.getEncounterLink()) {
        pickMiningSpot();
        // Applied at once, so the ship need not run out of its old order before the new stage
        // begins.
        applyInSpace(false);
        return;
    }
    // Tied to the spot leg, which goToBase frees, so a loaded ship already on its way to a base is
    // not sent again at every step.
    if (spotLeg && isLoadedInSpace(*inSpace)) {
        goSellOre();
        applyInSpace(false);
        return;
    }
    reapplyWhenIdleInSpace();
}

bool MiningShipOverworldCommand::isLoadedInSpace(const Ship& inSpace) const
{
    return inSpace.isCarryingOre() ||
           (inSpace.hasCargoCapacity() && inSpace.getDocks().arePodDocksFull(cargoCode(CargoType::Ore)));
}

const GoToPositionOverworldCommand* MiningShipOverworldCommand::runningLeg() const
{
    if (fieldLeg)
        return fieldLeg.get();
    if (spotLeg)
        return spotLeg.get();
    // The base command is no position leg itself, so the leg inside it is handed out.
    return baseLeg ? &baseLeg->getLeg() : nullptr;
}

float MiningShipOverworldCommand::getSpeed() const
{
    const GoToPositionOverworldCommand* leg = runningLeg();
    return leg ? leg->getSpeed() : 0.0f;
}

std::vector<Ogre::Vector3> MiningShipOverworldCommand::getWaypoints() const
{
    const GoToPositionOverworldCommand* leg = runningLeg();
    return leg ? leg->getWaypoints() : std::vector<Ogre::Vector3>{Ogre::Vector3::ZERO};
}

MapOverworldObject* MiningShipOverworldCommand::getTargetObject() const
{
    if (fieldLeg)
        return fieldLeg->getTargetObject();
    // A ship at its mining spot has no target object, since the spot is a bare point.
    return baseLeg ? baseLeg->getTargetObject() : nullptr;
}

void MiningShipOverworldCommand::clearTarget()
{
    if (fieldLeg)
        fieldLeg->clearTarget();
    else if (baseLeg)
        baseLeg->clearTarget();
}

bool MiningShipOverworldCommand::onObjectRemoved(const MapOverworldObject& object)
{
    // The ship asks for another field or base at its next step.
    if (&object == miningField)
        miningField = nullptr;
    if (fieldLeg && fieldLeg->onObjectRemoved(object))
        fieldLeg.reset();
    if (baseLeg && baseLeg->onObjectRemoved(object))
        baseLeg.reset();
    return false;
}

void MiningShipOverworldCommand::writeOwnXml(std::ostream& out) const
{
    if (miningField)
        writeXmlString(out, "miningAsteroidField", miningField->getName(), 2);
    if (fieldLeg && fieldLeg->getTargetObject())
        writeXmlString(out, "goToAsteroidField", fieldLeg->getTargetObject()->getName(), 2);
    if (spotLeg)
        writeXmlVector3(out, "mineAsteroidFieldPosition", spotLeg->getTargetPosition(), 2);
    if (baseLeg && baseLeg->getTargetObject())
        writeXmlString(out, "returnToBase", baseLeg->getTargetObject()->getName(), 2);
}

void MiningShipOverworldCommand::readOwnXml(XmlNode* element)
{
    MapObjectRegistry& registry = overworld.registry();
    if (AsteroidFieldOverworldObject* field =
            registry.findFieldByName(readChildXmlString(element, "miningAsteroidField")))
        miningField = field;
    // Read after the mining field, because setField also replaces the remembered field with the
    // one being flown to.
    if (AsteroidFieldOverworldObject* field =
            registry.findFieldByName(readChildXmlString(element, "goToAsteroidField")))
        setField(field);
    if (findChild(element, "mineAsteroidFieldPosition"))
        setMiningSpot(readChildXmlVector3(element, "mineAsteroidFieldPosition"));
    // Read last, because goToBase frees the field and spot legs: a saved base decides the stage.
    if (MapOverworldObject* base = registry.findObjectByName(readChildXmlString(element, "returnToBase")))
        goToBase(base);
}
