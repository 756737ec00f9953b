/*
 * Trades resources between a base and the space around its platform. Outward, launchCargoPod takes
 * stock from the base, makes a pod and starts a cool-down that operate counts down; inward,
 * depositCargoBay and onCollision add cargo and ore to the base. podCount numbers the pods' names
 * and is saved along with the cool-down. The dock sound is made on first use and released by the
 * destructor under the same name.
 */
#include "stations/TransferPlatform.h"

#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/DefinitionLabels.h"
#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/XmlWrite.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "stations/Base.h"
#include "world/ObjectSoundLink.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {

constexpr int oreBearing = 1;

} // namespace

TransferPlatform::TransferPlatform(WorldFactory* world, const std::string& name, const std::string& displayName,
                                   Base* parentBase, Station_LibraryObject* definition, bool built,
                                   const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                                   std::uint32_t factionId)
    : Station(DeferredStart{}, world, name, displayName, parentBase, definition, built, orientation, position,
              factionId)
{
    // Runs once this class's fields have their starting values. Virtual calls made while the
    // Station constructor runs would not reach the overrides here.
    start();
}

TransferPlatform::~TransferPlatform()
{
    if (dockSoundMade && world && world->getObjectSoundLink())
        world->getObjectSoundLink()->releaseObjectSound(dockSoundName());
}

// Built anew on each call, so playing and releasing refer to the same sound only while the
// platform keeps its name.
std::string TransferPlatform::dockSoundName() const
{
    return getName() + "dockSound";
}

void TransferPlatform::playDockSound()
{
    ObjectSoundLink* sounds = world ? world->getObjectSoundLink() : nullptr;
    if (!sounds || !definition)
        return;
    sounds->playObjectSound(definition->dockSound, dockSoundName(), getNode());
    dockSoundMade = true;
}

void TransferPlatform::operate(float seconds)
{
    // May end a little below zero, which launchCargoPod takes as ready: with steps of 0.2 s, 0.5
    // goes to 0.3, 0.1 and -0.1, so the third step frees the next launch.
    if (podLaunchedTimer > 0)
        podLaunchedTimer -= seconds;
    operatingStep(seconds);
}

std::uint32_t TransferPlatform::podDefinitionFor(int type) const
{
    const std::pair<std::uint32_t, const char*> pods[] = {{stationDefinition->energyPodID, "energyPod"},
                                                          {stationDefinition->foodPodID, "foodPod"},
                                                          {stationDefinition->orePodID, "orePod"},
                                                          {stationDefinition->crewPodID, "crewPod"}};
    // The table is indexed by type, so its rows must stay in the order energy, food, ore, crew.
    if (type < 0 || type > 3)
        return 0;
    const auto& [given, fallback] = pods[type];
    // An id of 0 counts as not given; the hash of the default pod's name stands in for it.
    return given ? given : hashString(fallback);
}

// For a platform named "Station042" and a podCount of 7, the name is the resource's display name
// followed by " Pod 0427C".
std::string TransferPlatform::podName(int type) const
{
    // A name shorter than three characters is used whole.
    const std::string tail = name.size() > 3 ? name.substr(name.size() - 3) : name;
    return resourceTypeDisplayName(type) + " Pod " + tail + std::to_string(podCount) + "C";
}

CargoPod* TransferPlatform::launchCargoPod(int type, int amount)
{
    if (podLaunchedTimer > 0 || !world || !world->getLibrary() || !getBase())
        return nullptr;
    const std::uint32_t podId = podDefinitionFor(type);
    const CargoPod_LibraryObject* pod = world->getLibrary()->getCargoPod(podId);
    if (!pod)
        return nullptr;
    // Capped before the base is asked: a request for 500 with a maxAmount of 200 takes no more
    // than 200. The pod definition was looked up first, so an unknown one leaves the stocks
    // untouched.
    amount = std::min(amount, pod->cargoBay.maxAmount);
    getBase()->takeResource(type, amount);
    if (amount <= 0)
        return nullptr;
    // outPosition is given in the platform's own axes, so it is turned with the platform before
    // being added.
    const Ogre::Vector3 position = getPosition() + getOrientation() * stationDefinition->outPosition;
    // The quarter turn is applied in the platform's axes and points the pod's own -Z along the
    // platform's -Y.
    const Ogre::Quaternion orientation = getOrientation() * Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_X);
    // Raised before podName reads it, so the first pod is number 1. A launch that fails below
    // still uses up its number.
    ++podCount;
    CargoPod* launched =
        world->getFactories().addCargoPod(podName(type), "Cargo Pod", orientation, position, podId, getFactionIdHash());
    if (!launched) {
        getBase()->addResourceByType(type, amount);
        return nullptr;
    }
    launched->getCargoBay().addByType(type, amount, 1);
    launched->addRelativeLinearVelocity(Ogre::Vector3(0, 0, -podPush));
    // Set only after a successful launch, so a failed one can be tried again at once.
    podLaunchedTimer = podCoolDown;
    // Someone must carry the pod: the faction's bases see that they have their transports.
    world->getStationServices().orderTransportsForFaction(getFactionIdHash());
    return launched;
}

void TransferPlatform::depositCargoBay(CargoBay& bay)
{
    const int type = bay.getType();
    const int amount = bay.remove(type);
    if (getBase())
        getBase()->addResourceByType(type, amount);
}

void TransferPlatform::onCollision(PhysicalObject* other)
{
    Station::onCollision(other);
    // A rock already marked finished is skipped, so touching it again before it is removed does
    // not add its ore twice.
    if (!other || other->getObjectType() != ObjectType::Asteroid || other->isFinished())
        return;
    auto* rock = static_cast<Asteroid*>(other);
    if (rock->getAsteroidType() != oreBearing)
        return;
    // Without a base the ore is lost, but the rock is still taken in and the sound still plays.
    if (getBase())
        getBase()->addResourceByType(Base::Ore, rock->getOreValue());
    playDockSound();
    // Taken in once: the world removes the rock on its next update.
    rock->setFinished();
}

void TransferPlatform::saveKind(std::ostream& stream) const
{
    writeXmlInt(stream, "podCount", podCount, 1);
    writeXmlReal(stream, "podLaunchedTimer", podLaunchedTimer, 1);
}

// An element that is absent leaves its field as it is. A negative pod count is raised to 0.
void TransferPlatform::loadKind(XmlNode* element)
{
    if (const XmlNode* saved = findChild(element, "podCount"))
        podCount = std::max(0, readXmlInt(saved));
    if (const XmlNode* saved = findChild(element, "podLaunchedTimer"))
        podLaunchedTimer = readXmlReal(saved);
}
