/*
 * Takes, fills, releases and saves the single cargo pod of a dock. A pod arrives through dockPod,
 * is made on demand by addCargo through createPod, or is found again by name in readCarried. The
 * pod pointer is the shared state: it decides whether the dock is empty, and it is cleared when
 * the pod is launched or removed from the world.
 */
#include "objects/PodDock.h"

#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/DefinitionSubRecords.h"
#include "framework/XmlWrite.h"
#include "objects/CargoPod.h"
#include "world/WorldFactory.h"

PodDock::PodDock(WorldFactory* world, int index, PhysicalObject* owner, const DockRecord& record)
    : Dock(world, index, owner, record), acceptsRaw(record.bCanAcceptRawResource), ejectWhenFull(record.bEjectWhenFull)
{}

void PodDock::onObjectRemoved(PhysicalObject* object)
{
    Dock::onObjectRemoved(object);
    // Without this the dock would keep a pointer to a pod that has left the world and would still
    // count as occupied.
    if (object && object == pod)
        pod = nullptr;
}

void PodDock::setVisible(bool value)
{
    Dock::setVisible(value);
    if (pod)
        pod->setVisible(value);
}

bool PodDock::dockPod(CargoPod* offered)
{
    // The attach comes last because it acts on the pod; the checks before it must have passed by
    // then.
    if (!isEmpty() || !offered || offered->isEmpty() || !attach(offered))
        return false;
    pod = offered;
    // The dock's visibility does not change here; the call passes it on to the new pod, so the
    // pointer must be set first.
    setVisible(isVisible());
    if (owner->getTarget() == pod)
        owner->clearTarget();
    pod->clearTarget();
    world->getOverworldRelays().reportCargoPodTaken(owner, pod);
    pod->setMassMultiplier(carriedMassFactor);
    return true;
}

void PodDock::createPod(int cargoType)
{
    if (pod)
        return;
    DataLibrary* library = world->getLibrary();
    CargoPod_LibraryObject* definition = library ? library->getCargoPodByType(cargoType) : nullptr;
    if (!definition)
        return;
    CargoPod* made = world->getFactories().createCargoPod(getDockOrientation(), getDockPosition(),
                                                          definition->objectIDHash, owner->getFactionIdHash());
    if (!made)
        return;
    // The made pod is the dock's pod at once, light like any carried pod, so that cargo goes into it.
    pod = made;
    setVisible(isVisible());
    attach(made);
    world->getOverworldRelays().reportCargoPodTaken(owner, made);
    pod->setMassMultiplier(carriedMassFactor);
}

bool PodDock::addCargo(int cargoType, int& amount, float price)
{
    if (!acceptsRaw)
        return false;
    if (!pod)
        createPod(cargoType);
    if (!pod)
        return false;
    pod->getCargoBay().add(cargoType, amount, price);
    // The launch clears the pod pointer, so the next delivery makes a new pod.
    if (ejectWhenFull && pod->isFull())
        launchCarried(true);
    return true;
}

CargoPod* PodDock::launchCarried(bool notify)
{
    if (!pod)
        return nullptr;
    CargoPod* launched = pod;
    startLaunch(launched);
    // With the owner moving at (0, 0, -50) and an eject velocity of (0, -10, 0), the pod leaves at
    // (0, -10, -50).
    launched->setLinearVelocity(owner->getLinearVelocity() + getEjectVelocity());
    world->getOverworldRelays().reportObjectRemoved(launched);
    if (notify)
        world->getStationServices().orderTransportsForFaction(owner->getFactionIdHash());
    pod = nullptr;
    return launched;
}

void PodDock::destroyCarried(bool notify)
{
    destroyHeld(pod, notify);
}

int PodDock::getCarriedCargoType() const
{
    return pod ? pod->getCargoType() : noCargo;
}

bool PodDock::isCarriedFull() const
{
    return pod && pod->isFull();
}

int PodDock::getCarriedCounter(int cargoType) const
{
    const int* counter = pod ? pod->getCargoBay().getCounter(cargoType) : nullptr;
    // A missing pod and a cargo type without a counter both read as 0.
    return counter ? *counter : 0;
}

void PodDock::readCarried(const XmlNode* element)
{
    const XmlNode* nameNode = findChild(element, "carriedPodName");
    if (!nameNode)
        return;
    const std::string name = readXmlString(nameNode);
    for (CargoPod* candidate : world->getCargoPods())
        if (candidate->getName() == name && attach(candidate)) {
            pod = candidate;
            return;
        }
}

void PodDock::write(std::ostream& stream) const
{
    // The element is written for an empty dock too, just without a pod name, and readCarried then
    // leaves the dock empty.
    writeXmlOpenTag(stream, "podDock", 1);
    if (pod)
        writeXmlString(stream, "carriedPodName", pod->getName(), 2);
    writeXmlOpenTag(stream, "/podDock", 1);
}
