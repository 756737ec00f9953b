/*
 * Carries a station from placement through construction to operation, and saves and restores it at
 * either stage. Construction of the object ends in start, which commissions a built station or
 * sets up a StationConstruction for an unbuilt one. From then on update follows one of two paths:
 * the build-up advances and health grows, or the common upkeep of a built station runs and then
 * its kind's operate. Commissioning makes the turrets, volumes and pod docks that operatingStep
 * later updates. The owner base is attached and detached through bindBase, while registration with
 * it covers finished stations only.
 */
#include "stations/Station.h"

#include "data/Faction.h"
#include "data/Station_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "framework/XmlWrite.h"
#include "objects/PhysicalAttachment.h"
#include "objects/PodDock.h"
#include "objects/RepairCollisionObject.h"
#include "objects/TransferCollisionObject.h"
#include "stations/Base.h"
#include "stations/StationConstruction.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <algorithm>

namespace {

constexpr float stationStartShareSeconds = 0.5f;
constexpr float stationHitBuildRate = 0.75f;
constexpr float stationHitDrain = 2.0f;
constexpr float stationRepairShare = 0.1f;

// Stations made by hand (a world of hand-made objects, the tools) may come without a definition: they
// behave as one whose file sets no keys.
Station_LibraryObject* stationDefinitionOrEmpty(Station_LibraryObject* definition)
{
    if (definition)
        return definition;
    // Built on the first call and shared by the stations that lack a definition. It lets the rest
    // of the class read stationDefinition without a null test.
    static const std::unique_ptr<Station_LibraryObject> empty = [] {
        XmlDocument document;
        document.parse("", "no station definition");
        return std::make_unique<Station_LibraryObject>(&document.document());
    }();
    return empty.get();
}

} // namespace

Station::Station(WorldFactory* world, const std::string& name, const std::string& displayName, Base* parentBase,
                 Station_LibraryObject* definition, bool built, const Ogre::Quaternion& orientation,
                 const Ogre::Vector3& position, std::uint32_t factionId)
    : Station(DeferredStart{}, world, name, displayName, parentBase, definition, built, orientation, position,
              factionId)
{
    // The object is still a plain Station at this point, so this runs Station's own commissioning.
    // Derived kinds use the DeferredStart constructor and call start themselves.
    start();
}

// Members are initialised in the order of their declaration, so stationDefinition has to stay
// declared ahead of stationType, miningPlatform and crew, which read it. PhysicalObject gets the
// definition as passed, possibly null, not the empty substitute.
Station::Station(DeferredStart, WorldFactory* world, const std::string& name, const std::string& displayName,
                 Base* parentBase, Station_LibraryObject* definition, bool built, const Ogre::Quaternion& orientation,
                 const Ogre::Vector3& position, std::uint32_t factionId)
    : PhysicalObject(world, name, displayName, ObjectType::Station, definition, position, orientation),
      stationDefinition(stationDefinitionOrEmpty(definition)), built(built),
      stationType(static_cast<StationType>(stationDefinition->stationClass)),
      miningPlatform(stationDefinition->bMiningPlatform), crew(stationDefinition->buildCost.crew)
{
    bindBase(parentBase);
    setFactionById(factionId);
    applyFactionMaterial();
    setupEntityQueryFlags();
    setupNodeUserData();
}

void Station::start()
{
    if (built)
        onConstructionFinished();
    else
        startConstruction();
}

Station::~Station()
{
    // onBaseLost is not called on this path: the derived part is already destroyed, so an override
    // could no longer be reached. The turrets are held by plain pointers and have to be deleted by
    // hand.
    detachFromBase();
    for (Turret* turret : turrets)
        delete turret;
}

void Station::detachFromBase()
{
    // Only a built station was ever counted by its base: an unfinished one must not take another's place.
    if (base && built)
        base->unregisterStation(stationDefinition);
    // Unregistering above needs the base pointer, which this call clears.
    bindBase(nullptr);
    construction.reset();
}

// Attachment and registration are separate: a station is attached to its base from its creation,
// but registered only by commissioning. Code that takes a built station away from its base
// therefore has to unregister it before calling this.
void Station::bindBase(Base* value)
{
    if (base)
        base->detachStation(this);
    base = value;
    if (base)
        base->attachStation(this);
}

void Station::forgetDestroyedBase()
{
    // The pointer is cleared directly because bindBase would call detachStation on a base that is
    // being destroyed.
    base = nullptr;
    onBaseLost();
}

PhysicalObject* Station::getBaseObject() const
{
    // The object is looked up by name on each call, so a result should not be kept across frames:
    // the object may be gone by then. A station without a world also gets null.
    return base && world ? world->getQueries().findObjectByName(base->getName()) : nullptr;
}

// Construction.

void Station::startConstruction()
{
    StationConstruction::Placement placement;
    placement.shipScene = world ? world->getShipSceneManager() : nullptr;
    placement.tacticalScene = world ? world->getTacticalSceneManager() : nullptr;
    if (const Faction* owner = getFaction())
        placement.tacticalMaterial = owner->getBuildTacticalMaterial();
    placement.position = getPosition();
    placement.orientation = getOrientation();
    // With a maximum health of 1000 and a build time of 50 s the station starts at 1000 * 0.5 / 50
    // = 10. For build times below half a second the share would exceed the maximum, hence the
    // minimum taken below.
    const float buildTime = stationDefinition->buildCost.buildTime;
    construction = std::make_unique<StationConstruction>("manual" + name, entity ? entity->getMesh().get() : nullptr,
                                                         buildTime, placement);
    // The finished model stays hidden during the build-up; commission shows it again.
    if (entity)
        entity->setVisible(false);
    // Half a second's share of the health; a station without a build time is whole at once.
    health = buildTime > 0 ? std::min(maxHealth, maxHealth * stationStartShareSeconds / buildTime) : maxHealth;
}

void Station::constructionStep(float seconds)
{
    const bool building = construction->step(seconds);
    // The pose is taken over before the finish is handled, so that commissioning places volumes
    // and attachments by the build-up's last pose.
    if (construction->getNode()) {
        setPosition(construction->getPosition());
        setOrientation(construction->getOrientation());
    }
    if (!building) {
        // The hook runs while isBuilt still answers false here, but a station created as built
        // already answers true in it. Overrides should not depend on that flag.
        onConstructionFinished();
        construction.reset();
        if (world && getFactionType() == FactionType::Player)
            world->getStationServices().playPlatformBuiltCue();
        // From the next frame on, update takes the operating path. Returning here skips the health
        // gain of this last step.
        built = true;
        return;
    }
    // A maximum of 1000 over 50 s gives 20 health per second, or 15 while a hit still counts.
    float rate = maxHealth / stationDefinition->buildCost.buildTime;
    // A hit sets this timer to 20 s; drained by 2 per second it lasts 10 s, which costs 2.5 s
    // worth of health growth. The construction step above gets the full time, so only health lags
    // behind.
    if (autoRepairTimer > 0) {
        autoRepairTimer -= stationHitDrain * seconds;
        rate *= stationHitBuildRate;
    }
    // The build never lifts a station above its maximum health.
    health = std::min(health + rate * seconds, maxHealth);
}

// Must run once per station: a second call would append another set of turrets and pod docks.
// Without a world it merely shows the model, registers with the base and does what
// createDamageEffects does.
void Station::commission()
{
    if (world) {
        const std::vector<TurretMount>& mounts = stationDefinition->turretMounts;
        // The suffix is the mount's index, not the place in the turret list. If mount 1 of three
        // yields no turret, the names end in t0 and t2.
        for (size_t i = 0; i < mounts.size(); ++i)
            if (Turret* turret =
                    world->getWeaponFactory().createTurret(this, name + "t" + std::to_string(i), mounts[i]))
                turrets.push_back(turret);
    }
    if (entity)
        entity->setVisible(true);
    if (world)
        world->getStationServices().announceStationBuilt(this);
    registerWithBase();
    createDamageEffects();
    if (world && stationDefinition->hasRepairArea) {
        repairVolume = std::make_unique<RepairCollisionObject>(world, stationDefinition->repairPosition,
                                                               stationDefinition->repairSize, this);
        repairVolume->setOrientation(getOrientation());
        repairVolume->createEffects(stationDefinition->repairParticleSystem);
    }
    if (world && stationDefinition->hasTransferArea)
        transferVolume = std::make_unique<TransferCollisionObject>(world, stationDefinition->transferPosition,
                                                                   stationDefinition->transferSize, this);
    createPodDocks();
    createRotatingParts();
    createAttachments();
}

void Station::registerWithBase()
{
    if (!base)
        return;
    const PhysicalObject* baseObject = getBaseObject();
    // A base object is found only through a world, so world needs no test of its own here.
    // Registration below goes ahead even when no such object exists and the message is left out.
    if (baseObject)
        world->showEconomyMessage(baseObject->getColouredName() + " has built a station!", messageTime,
                                  getFactionIdHash());
    base->registerStation(stationDefinition);
}

void Station::createAttachments()
{
    if (!world)
        return;
    // An attachment that cannot be made is skipped and the rest are still created.
    for (const AttachmentRecord& record : stationDefinition->attachments)
        if (PhysicalAttachment* attachment = world->getFactories().createPhysicalAttachment(
                this, "", record.attachmentID, getOrientation(), record.attachmentPosition))
            attachment->setMountDirection(directionFromCode(record.attachmentOrientation));
}

void Station::createPodDocks()
{
    if (!world)
        return;
    const std::vector<DockRecord>& docks = stationDefinition->docks;
    // A dock is given its index in the definition's full list, not among the pod docks. If entry 0
    // is of another type and entries 1 and 2 are pod docks, they get 1 and 2 but sit at positions
    // 0 and 1 of podDocks.
    for (size_t i = 0; i < docks.size(); ++i)
        if (docks[i].dockType == static_cast<int>(DockType::Pod))
            podDocks.push_back(std::make_unique<PodDock>(world, static_cast<int>(i), this, docks[i]));
}

// Frame.

bool Station::update(float seconds)
{
    // The frame's steps (rotating parts among them) read the frame time.
    setFrameTime(seconds);
    // An unbuilt station skips commonStep, so auto-repair, the hit timer and this health check do
    // not run for it; a hit is still checked at once in takeDamage.
    if (!built) {
        // An unfinished station that lost its base has no build-up left: it stands as it is.
        if (construction)
            constructionStep(seconds);
        return PhysicalObject::update(seconds);
    }
    commonStep(seconds);
    // Unpaid upkeep stops only kinds that say so through stopsWhenUpkeepUnpaid. Inactive or
    // stopped stations have still gone through commonStep.
    if (isActive() && !(disabledDueToUpkeep && stopsWhenUpkeepUnpaid()))
        operate(seconds);
    return PhysicalObject::update(seconds);
}

void Station::commonStep(float seconds)
{
    // Damage over time may finish a station off, so its health is checked after it.
    updateDamageOverTime();
    updateAutoRepair(seconds);
    // Health repaired in this frame already counts in the check.
    checkHealth();
    updateDamageEffects();
    // The timer can end slightly below zero, so a recent hit is recognised by a value above zero,
    // not by a value other than zero.
    if (hitTimer > 0)
        hitTimer -= seconds;
}

void Station::updateAutoRepair(float seconds)
{
    // The countdown stands still as well while one of these conditions holds, and resumes where it
    // stopped.
    if (!base || disabledDueToUpkeep || !stationDefinition->bAutoRepair)
        return;
    // Once negative the timer keeps falling and repair goes on every frame until a hit sets it to
    // autoRepairDelay. It starts at zero, so a station that was never hit repairs from its first
    // step with a positive frame time.
    autoRepairTimer -= seconds;
    if (autoRepairTimer >= 0)
        return;
    // With a maximum of 1000 and a repair time of 10 s, the gain is 1000 / 10 * 0.1 = 10 health
    // per second. A full repair thus takes ten times the definition's repair time.
    const float repairTime = stationDefinition->autoRepairTime;
    // Without a repair time the repair is whole at once.
    const float gained = repairTime > 0 ? maxHealth / repairTime * stationRepairShare * seconds : maxHealth;
    health = std::min(health + gained, maxHealth);
}

void Station::operate(float seconds)
{
    // An override replaces this call, so a kind that still wants its turrets, pod docks and repair
    // volume updated has to call operatingStep itself.
    operatingStep(seconds);
}

void Station::operatingStep(float seconds)
{
    for (Turret* turret : turrets)
        turret->update(seconds, Ogre::Vector3::ZERO);
    for (const std::unique_ptr<PodDock>& dock : podDocks)
        dock->update(seconds);
    if (repairVolume)
        repairVolume->update(seconds);
    updateAttackers();
    updateRotatingParts();
}

// Damage.

void Station::takeDamage(float amount, bool antiCapital, PhysicalObject* attacker, const Ogre::Vector3& position,
                         const Ogre::Quaternion& orientation, PhysicalObject*, WeaponType damageType)
{
    // Doubling comes first so that the attacker is recorded with the same amount that is applied.
    if (antiCapital)
        amount *= 2;
    hitTimer = hitTime;
    recordAttacker(attacker, amount);
    applyDamage(amount, position, orientation, damageType);
    checkHealth();
    // Set for unbuilt stations too, where constructionStep reads it as the sign of a recent hit.
    autoRepairTimer = autoRepairDelay;
}

void Station::onDestroyed()
{
    PhysicalObject::onDestroyed();
    if (world)
        world->getMessages().set(WorldFactory::CombatLine, getColouredName() + " has been destroyed!", messageTime);
}

// Targets and turrets.

std::string Station::getTargetName() const
{
    // The word stands in for a missing target in the returned text; saveCommon writes a name only
    // when there is a target, so it does not reach the saved state from there.
    return target ? target->getName() : "NONE";
}

void Station::clearTarget()
{
    target = nullptr;
    directCommand = false;
}

// Loading restores a saved target through this method as well, so a kind that does not override it
// comes back without one.
void Station::setAttackTarget(PhysicalObject*, bool) {}

void Station::setFaction(Faction* faction)
{
    // The side changes first; targets chosen for the old side may belong to the new one, so they
    // are dropped afterwards.
    PhysicalObject::setFaction(faction);
    clearTarget();
    resetTurretTargets();
}

bool Station::isOwnSide(const PhysicalObject* object) const
{
    return !object || object == this || object->getFactionIdHash() == getFactionIdHash();
}

void Station::dropTargetOfFaction(const Faction* owner)
{
    // Only the station's own target is affected; the turrets keep theirs.
    if (target && target->getFaction() == owner)
        clearTarget();
}

void Station::setTurretsTarget(PhysicalObject* object, bool direct)
{
    for (Turret* turret : turrets)
        turret->setTarget(object, direct);
}

void Station::resetTurretTargets()
{
    for (Turret* turret : turrets)
        turret->resetTargets();
}

float Station::maxTurretRange() const
{
    // Stays zero without turrets, as on a station still under construction.
    float range = 0;
    for (const Turret* turret : turrets)
        range = std::max(range, turret->getRange());
    return range;
}

Ogre::Vector3 Station::getAimPoint() const
{
    return transferVolume ? transferVolume->getPosition() : getPosition();
}

Ogre::Vector3 Station::getApproachPoint() const
{
    if (!transferVolume)
        return getPosition();
    const Ogre::Vector3 size = getSize();
    // For a size of 10 by 4 by 30 the largest edge is 30, so a transfer direction of length one
    // puts the point 60 units from the zone's centre, turned with the station.
    const float largestEdge = std::max({size.x, size.y, size.z});
    return transferVolume->getPosition() +
           getOrientation() * (stationDefinition->transferOrientation * 2 * largestEdge);
}

void Station::forgetObject(PhysicalObject* object)
{
    // The qualified call matters: Station's own onObjectRemoved forwards to forgetObject, and
    // calling that one would recurse without end.
    PhysicalObject::onObjectRemoved(object);
    if (object == this)
        return;
    if (base && object->getName() == base->getName()) {
        // The base goes with its object, so no pointer to it may stay; a build-up falls with its base.
        if (built)
            base->unregisterStation(stationDefinition);
        // Here the base can still be called, so the normal detachment is used, unlike in
        // forgetDestroyedBase. It follows the unregistering, which needs the pointer.
        bindBase(nullptr);
        onBaseLost();
        if (!built && !isDying())
            onDestroyed();
    }
    if (!built)
        return;
    if (object == target)
        clearTarget();
    for (Turret* turret : turrets)
        turret->onObjectRemoved(object);
    for (const std::unique_ptr<PodDock>& dock : podDocks)
        dock->onObjectRemoved(object);
}

void Station::abandon()
{
    // This also releases an unfinished build-up, so a station abandoned while unbuilt stays
    // unbuilt: update no longer advances it and saveCommon writes just its pose.
    detachFromBase();
    onBaseLost();
    // Through the world, so that formations, references and the modes hear of the change of sides.
    if (world)
        world->getOwnership().setObjectFaction(this, world->getPlayerFaction());
    crew = 0;
    setActive(false);
}

// Saved state.

void Station::save(std::ostream& stream) const
{
    saveCommon(stream);
    for (const std::unique_ptr<PodDock>& dock : podDocks)
        dock->write(stream);
    saveKind(stream);
    // The leading slash makes the helper write the closing tag for the element that saveCommon
    // opened.
    writeXmlOpenTag(stream, "/station", 0);
}

void Station::saveCommon(std::ostream& stream) const
{
    writeXmlOpenTag(stream, "station", 0);
    if (!stationDefinition->objectID.empty())
        writeXmlString(stream, "stationID", stationDefinition->objectID, 1);
    writeCommonAttributes(stream);
    if (base)
        writeXmlString(stream, "parent", base->getName(), 1);
    writeXmlBool(stream, "bBuiltFlag", built, 1);
    // A full crew is left out, since a newly created station starts with the definition's crew and
    // load changes it only when the key is present.
    if (crew < stationDefinition->buildCost.crew)
        writeXmlInt(stream, "crew", crew, 1);
    if (built) {
        writeTransform(stream);
        // A station aiming at a missile is saved as if it had no target.
        if (target && target->getObjectType() != ObjectType::Missile) {
            writeXmlString(stream, "target", getTargetName(), 1);
            if (directCommand)
                writeXmlBool(stream, "bDirectCommand", true, 1);
        }
        if (disabledDueToUpkeep)
            writeXmlBool(stream, "bDisabledDueToUpKeep", true, 1);
    } else if (!construction) {
        writeXmlVector3(stream, "position", getPosition(), 1);
        writeXmlQuaternion(stream, "orientation", getOrientation(), 1);
    } else {
        writeXmlVector3(stream, "position", construction->getPosition(), 1);
        writeXmlQuaternion(stream, "orientation", construction->getOrientation(), 1);
        // Together with the pose these three values are what loadConstruction hands to restore, so
        // a key added or renamed here has to change there too.
        writeXmlReal(stream, "stationBuildTimer", construction->getBuildTimer(), 1);
        writeXmlInt(stream, "trisThisPhase", construction->getTrisThisPhase(), 1);
        writeXmlReal(stream, "nextPhaseTimer", construction->getNextPhaseTimer(), 1);
    }
}

namespace {

// T is deduced from the current value, and whatever the reader returns is cast to it. The reader
// runs only when the key exists.
template <class T, class Reader>
T readStationKeyOr(const XmlNode* element, const char* key, T current, Reader reader)
{
    const XmlNode* saved = findChild(element, key);
    return saved ? static_cast<T>(reader(saved)) : current;
}

} // namespace

void Station::loadConstruction(const XmlNode* element)
{
    if (!construction)
        return;
    // A key that is missing keeps what the build-up was started with.
    const StationConstruction& now = *construction;
    construction->restore(readStationKeyOr(element, "stationBuildTimer", now.getBuildTimer(), readXmlReal),
                          readStationKeyOr(element, "trisThisPhase", now.getTrisThisPhase(), readXmlInt),
                          readStationKeyOr(element, "nextPhaseTimer", now.getNextPhaseTimer(), readXmlReal),
                          readStationKeyOr(element, "position", now.getPosition(), readXmlVector3),
                          readStationKeyOr(element, "orientation", now.getOrientation(), readXmlQuaternion));
}

void Station::load(XmlNode* element)
{
    if (!element)
        return;
    // The element is kept until the sector's last pass (finishLoading).
    setXmlNode(element);
    // Crew is kept between none and the definition's crew, however it was written.
    if (const XmlNode* saved = findChild(element, "crew"))
        crew = std::clamp(static_cast<int>(readXmlReal(saved)), 0, stationDefinition->buildCost.crew);
    readCommonFlags();
    readHealth();
    // A saved health of 1200 against a maximum of 1000 comes back as 1000.
    health = std::min(health, maxHealth);
    if (built)
        loadOperatingState(element);
    else
        loadConstruction(element);
    loadPodDocks(element);
    loadKind(element);
}

void Station::loadPodDocks(XmlNode* element)
{
    for (const std::unique_ptr<PodDock>& dock : podDocks) {
        // The first remaining child is taken each time, so removing it after reading is what moves
        // the next dock on to the next element. Without the removal every dock would read the same
        // one. Docks beyond the saved elements keep their state.
        XmlNode* saved = findChild(element, "podDock");
        if (!saved)
            return;
        dock->readCarried(saved);
        element->remove_node(saved);
    }
}

void Station::finishLoading()
{
    XmlNode* element = getXmlNode();
    if (!element)
        return;
    loadPodDocks(element);
    // With the node cleared, a second call finds no element and does nothing.
    clearXmlNode();
}

void Station::saveTurrets(std::ostream& stream) const
{
    // Station's own save does not call this; a kind that keeps turret state writes it from
    // saveKind and reads it back in loadKind.
    for (const Turret* turret : turrets)
        turret->save(stream, 1);
}

void Station::loadTurrets(XmlNode* element)
{
    // Elements are matched to turrets by order alone, so a changed order of turret mounts would
    // give turrets each other's state.
    for (Turret* turret : turrets) {
        XmlNode* saved = findChild(element, "turret");
        if (!saved)
            return;
        turret->load(saved);
        element->remove_node(saved);
    }
}

void Station::loadOperatingState(const XmlNode* element)
{
    if (const XmlNode* saved = findChild(element, "target")) {
        // The name is resolved right now, so a target that is not yet in the world, or no longer
        // exists, is dropped without notice.
        PhysicalObject* object = world ? world->getQueries().findObjectByName(readXmlString(saved)) : nullptr;
        if (object)
            setAttackTarget(object, readChildXmlBool(element, "bDirectCommand"));
    }
    if (const XmlNode* saved = findChild(element, "bDisabledDueToUpKeep"))
        setDisabledDueToUpkeep(readXmlBool(saved));
}
