/*
 * Runs a station around an optional craft bay, made when construction finishes. Each operating
 * update scans for hostile ships, then considers an attack on a base, then updates the bay, so a
 * launch requested here is already waiting when the bay runs. The docking methods look a ship up
 * through ownCraft, which ties them to the bay's launched list. A returning craft's ore goes to
 * the pods and the base before the bay takes the craft in.
 */
#include "stations/HangarStation.h"

#include "data/DataLibrary.h"
#include "data/Station_LibraryObject.h"
#include "framework/XmlWrite.h"
#include "objects/OreDock.h"
#include "objects/PodDock.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "stations/Base.h"
#include "stations/Hangar.h"
#include "world/WorldFactory.h"

HangarStation::HangarStation(WorldFactory* world, const std::string& name, const std::string& displayName,
                             Base* parentBase, Station_LibraryObject* definition, bool built,
                             const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                             std::uint32_t factionId)
    : Station(DeferredStart{}, world, name, displayName, parentBase, definition, built, orientation, position,
              factionId)
{
    // Called here and not from the Station constructor, because virtual calls made while that
    // constructor runs would not reach this class's overrides.
    start();
}

HangarStation::~HangarStation() = default;

void HangarStation::onConstructionFinished()
{
    DataLibrary* library = world ? world->getLibrary() : nullptr;
    // The bay exists only when there is a world, which is why the scans below use world without a
    // check.
    if (Hangar_LibraryObject* bay = library ? library->getHangar(stationDefinition->hangarID) : nullptr)
        hangar = std::make_unique<Hangar>(world, "platform", this, bay);
    commission();
}

void HangarStation::operate(float seconds)
{
    if (hangar) {
        scanForHostiles(seconds);
        // hostileNear keeps the last scan's answer, so between scans an offensive station repeats
        // its base search on each update until a scan finds a hostile ship in range.
        if (bOffensive && !hostileNear)
            goOnOffensive();
        hangar->update(seconds);
    }
    operatingStep(seconds);
}

void HangarStation::scanForHostiles(float seconds)
{
    if (scanTimer > 0) {
        scanTimer -= seconds;
        return;
    }
    scanTimer = scanPeriod;
    hostileNear = false;
    const PhysicalObject* hostile = world->getQueries().getNearestHostileShip(getFaction(), getPosition());
    if (!hostile || hostile->getPosition().distance(getPosition()) > launchRadius)
        return;
    hostileNear = true;
    hangar->requestLaunch(false);
}

void HangarStation::goOnOffensive()
{
    PhysicalObject* base = world->getQueries().getNearestHostileBase(getFaction(), getPosition());
    if (!base)
        return;
    hangar->requestLaunch(false);
    hangar->setLaunchTarget(base);
}

void HangarStation::forgetObject(PhysicalObject* object)
{
    Station::forgetObject(object);
    if (hangar)
        hangar->onObjectRemoved(object);
}

// Docking.

Ship* HangarStation::ownCraft(const PhysicalObject* object) const
{
    // Null when there is no bay, so a caller that gets a craft back can use hangar without testing
    // it.
    return hangar ? hangar->findLaunchedCraft(object) : nullptr;
}

bool HangarStation::getDockApproach(PhysicalObject* object, Ogre::Vector3& position, Ogre::Vector3& direction) const
{
    Ship* craft = ownCraft(object);
    return craft && hangar->getDockApproach(craft, position, direction);
}

void HangarStation::onDocked(PhysicalObject* object)
{
    // Only the tube is given back here; counting the craft in is left to undock.
    if (const Ship* craft = ownCraft(object))
        hangar->releaseCraftSlot(craft);
}

void HangarStation::enterDockingArea(PhysicalObject* object, bool entering)
{
    // Whatever a pod or rock carries (a ship in tow, say) may be docking here, so it hears of the area too.
    if (object->getObjectType() != ObjectType::Ship)
        object->forwardEnterDockingArea(this, entering);
    else if (Ship* craft = ownCraft(object))
        craft->enterDockingArea(this, entering);
}

void HangarStation::undock(PhysicalObject* object)
{
    Ship* craft = ownCraft(object);
    if (!craft)
        return;
    // The ore has to be taken off first, since dockCraft marks the craft for removal from the
    // world.
    deliverOre(*craft);
    hangar->dockCraft(craft);
}

void HangarStation::deliverOre(Ship& craft)
{
    int amount = 0;
    bool carrying = false;
    for (const std::unique_ptr<OreDock>& dock : craft.getDocks().getOreDocks()) {
        // Tracked apart from amount: a rock with 0 ore adds nothing to deliver but still has to be
        // used up with the others.
        carrying = carrying || !dock->isEmpty();
        amount += dock->getRockOre();
    }
    if (!carrying)
        return;
    // The rocks are used up here: left floating they could be mined and delivered a second time.
    craft.getDocks().destroyCarriedOreRocks(true);
    // Whatever the pods cannot hold goes on to the next dock and then to the base, so no ore is lost.
    constexpr int ore = Base::Ore;
    // With 50 ore and pods that take 30 between them, the base is given the other 20.
    for (const std::unique_ptr<PodDock>& dock : getPodDocks())
        if (amount > 0)
            dock->addCargo(ore, amount, 1);
    if (amount > 0 && getBase())
        getBase()->addResourceByType(ore, amount);
}

void HangarStation::addResource(int ore, int energy)
{
    // Both values are costs taken from the base, and spend wants energy first and ore third, the
    // reverse of this method's order.
    if (getBase())
        getBase()->spend(energy, 0, ore, 0);
}

void HangarStation::saveKind(std::ostream& stream) const
{
    if (isBuilt()) {
        if (bOffensive)
            writeXmlBool(stream, "bOffensive", true, 1);
        if (hangar)
            hangar->save(stream);
    }
}

void HangarStation::loadKind(XmlNode* element)
{
    if (!isBuilt())
        return;
    // When the element is absent the current value stays, which matches saveKind writing it only
    // when true.
    if (const XmlNode* saved = findChild(element, "bOffensive"))
        bOffensive = readXmlBool(saved);
    if (hangar)
        hangar->load(element);
}
