#pragma once
// A station of the sector: an immobile platform that a faction places, builds in phases and then operates.
// - Made only by the world's station factory, which updates it every frame and deletes it once update
//   answers true. A station made unbuilt runs only its construction (StationConstruction) until its build
//   time is over; it is then commissioned (turrets, registration with its base) and counts as built.
// - Health grows during construction from half a second's share of the definition's health and never passes
//   the maximum; a hit slows the build to 75 % while the 20 s auto-repair countdown runs (drained at double
//   speed while building).
// - Built stations repair themselves only with an owner base and while their upkeep is paid; their kind's
//   work (operate) runs only while active and, for kinds that check it, while the upkeep is paid.
// - The world reports every removed object (forgetObject): a built station drops it; a station under
//   construction loses nothing but is destroyed when its base's object goes.
// - The state is written as one "station" element (save) and read back from it (load); a missing key keeps
//   the value the station was created with.

#include "data/StationType.h"
#include "framework/XmlRead.h"
#include "objects/PhysicalObject.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

class Base;
class PodDock;
class RepairCollisionObject;
class Ship;
class ShipLauncher;
class Shipyard;
class Station_LibraryObject;
class TransferCollisionObject;
class StationConstruction;
class Turret;

class Station : public PhysicalObject
{
public:
    static constexpr float autoRepairDelay = 20.0f;
    static constexpr float hitTime = 1.5f;
    static constexpr float messageTime = 5.0f;

    // Without a definition the station has the defaults of an empty one. A built station is commissioned here; an
    // unbuilt one starts construction.
    Station(WorldFactory* world, const std::string& name, const std::string& displayName, Base* parentBase,
            Station_LibraryObject* definition, bool built, const Ogre::Quaternion& orientation,
            const Ogre::Vector3& position, std::uint32_t factionId);
    ~Station() override;
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    bool update(float seconds) override;
    // The antiCapital flag doubles the amount; every hit restarts the auto-repair countdown.
    void takeDamage(float amount, bool antiCapital, PhysicalObject* attacker, const Ogre::Vector3& position,
                    const Ogre::Quaternion& orientation, PhysicalObject* attackerTarget,
                    WeaponType damageType) override;
    void onDestroyed() override;

    StationType getStationType() const { return stationType; }
    const Station_LibraryObject* getStationDefinition() const { return stationDefinition; }
    Base* getBase() const { return base; }
    void setBase(Base* value) { bindBase(value); }
    // Told by the base as it is destroyed: the station lets go of it as when it loses its base.
    void forgetDestroyedBase();
    // The in-space object that carries the owner base's name; null without a base or such an object.
    PhysicalObject* getBaseObject() const;
    bool isBuilt() const { return built; }
    const StationConstruction* getConstruction() const { return construction.get(); }
    bool isDisabledDueToUpkeep() const { return disabledDueToUpkeep; }
    void setDisabledDueToUpkeep(bool value) { disabledDueToUpkeep = value; }
    int getCrew() const { return crew; }
    bool isMiningPlatform() const { return miningPlatform; }
    void setMiningPlatform(bool value) { miningPlatform = value; }
    float getAutoRepairTimer() const { return autoRepairTimer; }
    float getHitTimer() const { return hitTimer; }
    // A shipyard station's yard and launcher and a repair platform's bay; the other kinds have none, report their
    // bay busy and ignore repair requests.
    virtual Shipyard* getShipyard() const { return nullptr; }
    virtual ShipLauncher* getShipLauncher() const { return nullptr; }
    virtual bool isRepairBayIdle() const { return false; }
    virtual void requestRepair(Ship*) {}
    // Race gates answer for themselves; every other kind is neither.
    virtual bool isStartGate() const { return false; }
    virtual bool isEndGate() const { return false; }

    // Targets (the armed kinds take attack orders; the others ignore them).
    PhysicalObject* getTarget() const override { return target; }
    std::string getTargetName() const;
    bool hasTarget() const { return target != nullptr; }
    bool isDirectCommand() const { return directCommand; }
    void clearTarget() override;
    // A change of sides drops the station's target and its turrets' targets.
    void setFaction(Faction* faction) override;
    virtual void setAttackTarget(PhysicalObject* object, bool direct);
    void dropTargetOfFaction(const Faction* faction);

    // Turrets, made at commissioning in definition order and named station name + "t" + index.
    const std::vector<Turret*>& getTurrets() const { return turrets; }
    // The zone that heals friendly ships, made at commissioning when the definition has a repair area.
    RepairCollisionObject* getRepairVolume() const { return repairVolume.get(); }
    // The zone where cargo pods and rocks are handed over, made at commissioning when the definition has a
    // transfer area.
    TransferCollisionObject* getTransferVolume() const { return transferVolume.get(); }
    // With a transfer zone, weapons aim at its centre and ships approach it from the definition's transfer
    // direction, two of the station's largest edges out; otherwise both are the station's position.
    Ogre::Vector3 getAimPoint() const override;
    Ogre::Vector3 getApproachPoint() const override;
    // The definition's "pod_dock" entries, made at commissioning in definition order.
    const std::vector<std::unique_ptr<PodDock>>& getPodDocks() const { return podDocks; }
    void setTurretsTarget(PhysicalObject* object, bool direct);
    void resetTurretTargets();
    float maxTurretRange() const;

    // Removal notice from the world.
    virtual void forgetObject(PhysicalObject* object);
    void onObjectRemoved(PhysicalObject* object) override { forgetObject(object); }
    // The base lets the station go: it leaves the base, goes to the player's faction, has no crew and stops.
    void abandon();

    // The "station" element at indent 0 with its children at indent 1, and reading it back.
    void save(std::ostream& stream) const;
    // Keeps the element for finishLoading.
    void load(XmlNode* element);
    // The sector's last pass, once every object exists: the "podDock" children that load left in the kept element
    // go to the pod docks, and the element is forgotten.
    void finishLoading();

protected:
    struct DeferredStart
    {};
    // For the kinds: nothing is commissioned or started until the kind's constructor calls start, so that the
    // kind's own commissioning runs.
    Station(DeferredStart, WorldFactory* world, const std::string& name, const std::string& displayName,
            Base* parentBase, Station_LibraryObject* definition, bool built, const Ogre::Quaternion& orientation,
            const Ogre::Vector3& position, std::uint32_t factionId);
    // A built station runs its kind's commissioning; an unbuilt one starts construction.
    void start();
    // Told when the station has lost its base (the base's object went, or the station was abandoned).
    virtual void onBaseLost() {}
    // Run once when the station becomes built; kinds add their own work after commission.
    virtual void onConstructionFinished() { commission(); }
    // The kind's work on an operating station; the common version updates the turrets.
    virtual void operate(float seconds);
    // Kinds that keep working while their upkeep is unpaid answer false.
    virtual bool stopsWhenUpkeepUnpaid() const { return true; }
    void commission();
    void operatingStep(float seconds);
    void setTargetFields(PhysicalObject* object, bool direct)
    {
        target = object;
        directCommand = direct;
    }
    // True for null, the station itself and objects of its own faction: no kind attacks those.
    bool isOwnSide(const PhysicalObject* object) const;
    // The kind's own children of the "station" element (indent 1), written after the common ones and read
    // back after them, built or not.
    virtual void saveKind(std::ostream&) const {}
    virtual void loadKind(XmlNode*) {}
    // One "turret" element per turret in list order; reading hands the elements to the turrets in the same order
    // (each removed once read) and leaves elements beyond the turret count alone.
    void saveTurrets(std::ostream& stream) const;
    void loadTurrets(XmlNode* element);

    Station_LibraryObject* stationDefinition;
    std::vector<Turret*> turrets;

private:
    void startConstruction();
    // The opening tag and the common children.
    void saveCommon(std::ostream& stream) const;
    void loadConstruction(const XmlNode* element);
    void loadOperatingState(const XmlNode* element);
    // The economy message and the registration of a finished station with its owner base.
    void registerWithBase();
    void createPodDocks();
    // The definition's physical attachments, each on the station at its offset and facing.
    void createAttachments();
    // The next "podDock" child for each pod dock in order, each removed once read.
    void loadPodDocks(XmlNode* element);
    void constructionStep(float seconds);
    void commonStep(float seconds);
    void updateAutoRepair(float seconds);
    // Leaves the owner base and releases an unfinished build-up.
    void detachFromBase();
    // Points the station at another base (or none), attaching it there and detaching it from the old one.
    void bindBase(Base* value);

    Base* base = nullptr;
    bool disabledDueToUpkeep = false;
    bool built;
    bool directCommand = false;
    PhysicalObject* target = nullptr;
    StationType stationType;
    bool miningPlatform;
    int crew;
    float autoRepairTimer = 0;
    float hitTimer = 0;
    std::unique_ptr<StationConstruction> construction;
    std::unique_ptr<RepairCollisionObject> repairVolume;
    std::unique_ptr<TransferCollisionObject> transferVolume;
    std::vector<std::unique_ptr<PodDock>> podDocks;
};
