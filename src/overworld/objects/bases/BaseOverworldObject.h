#pragma once
// A base or station of a faction on the map, with its nested platforms and asteroids (owned, placed relative
// to it and written inside its element), its market (the role it plays for each traded commodity), its ship
// timers, and the ships it keeps track of: those waiting in its launch queue, its pirate guards and raiders, the
// offers for hire and the player's hired ships while the player is docked, and the docked places of large ships.
// Those ships are not owned; a ship that leaves the map is dropped from every list (forgetObject). The base's
// crew is: its defence ships, which guard it in an encounter at the base, and its docked (mining) ships, which
// go for the nearest rock there. The crew comes from the element only, stands in none of the map's lists,
// belongs to the base (parent) and is deleted with it.
//
// Edge cases: a distress call is refused while the last answer is less than 20 s old, from a hostile ship and
// from beyond the ship's discovery range plus the base's detection range. A civilian base answers a call for
// repair with repair ships (as many as the caller's size asks for); other answers send nobody.

#include "overworld/objects/PhysicalOverworldObject.h"
#include "overworld/objects/bases/BaseHangar.h"
#include "overworld/objects/bases/BaseMarket.h"
#include "overworld/objects/bases/BaseShipTimers.h"

#include <memory>
#include <utility>
#include <vector>

class AsteroidOverworldObject;
class Faction;
class Mission_LibraryObject;
class PlatformOverworldObject;
class ShipOverworldObject;
class Ship_LibraryObject;

// Where a large ship docked in the base's hangar bay lay in space when it docked.
struct LargeDockedShip
{
    ShipOverworldObject* ship = nullptr;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
};

class BaseOverworldObject : public PhysicalOverworldObject
{
public:
    explicit BaseOverworldObject(const MapObjectParams& params);
    ~BaseOverworldObject() override;

    bool update(float frameDt, float frameScaledDt, const Ogre::Matrix4& viewProjection) override;
    void updateInSpace(float frameDt, float frameScaledDt) override;
    void show() override;
    // The market follows the base's side: a pirate base pays more for what it consumes.
    void setFaction(Faction* newFaction) override;
    PhysicalObject* getPhysicalObject() const override { return physicalObject; }
    void readXmlAttributes(XmlNode* element) override;
    void readXmlChildren() override;
    void writeXml(std::ostream& out) const override;

    void addPlatformChild(PlatformOverworldObject* child, XmlNode* element);
    void addAsteroidChild(AsteroidOverworldObject* child, XmlNode* element);
    const std::vector<std::unique_ptr<PlatformOverworldObject>>& getPlatformChildren() const
    {
        return platformChildren;
    }
    const std::vector<std::unique_ptr<AsteroidOverworldObject>>& getAsteroidChildren() const
    {
        return asteroidChildren;
    }
    // Puts a ship leaving the base in space at the station's launch place: the dock entry point for its length
    // at the dock's orientation, or for a large-dock-only ship where it lay when it docked (else the station's
    // launch point for its size at the launch orientation). Nothing while the station or the ship is not in space.
    void placeAtLaunchPoint(PhysicalObject* ship, bool largeDockOnly) const;

    // The difficulty the base gives the missions it generates (0 to 4); a courier or escort heading here is no
    // harder than it.
    int getMissionDifficulty() const { return missionDifficulty; }
    // The missions on the base's board during the player's stay (not owned, not saved): built at the first look
    // (BaseMissionBoard) and emptied when the player launches, so every visit gets a new board.
    const std::vector<Mission_LibraryObject*>& getListedMissions() const { return missions; }
    void setListedMissions(std::vector<Mission_LibraryObject*> list) { missions = std::move(list); }
    void clearMissions() { missions.clear(); }
    BaseMarket& market() { return tradeRoles; }
    const BaseMarket& market() const { return tradeRoles; }
    BaseHangar& hangar() { return playerHangar; }
    const BaseHangar& hangar() const { return playerHangar; }
    // Other factions whose ships the base sells; none, the base's own and repeats are not added.
    void addSaleFaction(Faction* saleFaction);
    const std::vector<Faction*>& getSaleFactions() const { return saleFactions; }
    // The ship definitions of the base's own faction, then those of each sale faction, in order.
    std::vector<const Ship_LibraryObject*> getShipsForSale() const;
    // The player's cargo in the base's info text: what it fetches here.
    std::vector<std::string> buildSellLines(const ShipOverworldObject& ship) const;

    BaseShipTimers& timers() { return shipTimers; }
    const BaseShipTimers& timers() const { return shipTimers; }
    // Drops every reference to an object that leaves the map, nested platforms' references included.
    void forgetObject(const MapOverworldObject& object);

    // The ship waits docked here until the station launches it.
    void queueForLaunch(ShipOverworldObject& ship);
    // Queued only while the base is in space (its station exists); on the map the ship leaves at once.
    void queueIfInSpace(ShipOverworldObject& ship);
    // A ship that docked here in space takes off again after the relaunch delay; on the map nothing changes.
    void relaunchIfInSpace(ShipOverworldObject& ship);
    // Moved to the launch point, then queued while the base is in space.
    void placeAndQueue(ShipOverworldObject& ship);
    // A point around the base (each axis up to half its radius either way, level) and one on its forward side.
    Ogre::Vector3 getNearbyPoint() const;
    Ogre::Vector3 getLaunchPoint() const;
    // Every queued ship is undocked from this base and the queue is empty.
    void clearLaunchQueue();
    const std::vector<ShipOverworldObject*>& getLaunchQueue() const { return launchQueue; }
    // Takes the next queued ship when the launch spacing has run out and the station can launch; null otherwise
    // or when none waits. Runs the spacing down by dt while it lasts.
    ShipOverworldObject* takeNextLaunch(float dt, bool stationCanLaunch);

    // Whether the base answers the ship's distress call; an answer makes the base deaf to calls for a while.
    bool onDistressSignal(ShipOverworldObject& ship);

    // Pirate guards kept near the base and those sent away to raid.
    void addSpawnedShip(ShipOverworldObject& ship) { spawnedShips.push_back(&ship); }
    const std::vector<ShipOverworldObject*>& getSpawnedShips() const { return spawnedShips; }
    const std::vector<ShipOverworldObject*>& getSentShips() const { return sentShips; }
    unsigned getMaxSpawnedShips() const { return maxSpawnedShips; }
    unsigned getMaxSentSpawnedShips() const { return maxSentSpawnedShips; }
    // The oldest guard leaves to raid; null when there is none.
    ShipOverworldObject* sendOldestGuard();

    // Ships for hire while the player is docked. The docked screens ask offersForHire, which makes them when the
    // list is empty (BaseShipLaunches::fillOffers).
    void addOffer(ShipOverworldObject& ship) { offers.push_back(&ship); }
    const std::vector<ShipOverworldObject*>& getOffers() const { return offers; }
    const std::vector<ShipOverworldObject*>& offersForHire();
    // When the player leaves: a hired offer stays on the map and waits in the launch queue; the others leave the
    // map.
    void clearOffers();
    void addDockedHiredShip(ShipOverworldObject& ship) { dockedHiredShips.push_back(&ship); }
    const std::vector<ShipOverworldObject*>& getDockedHiredShips() const { return dockedHiredShips; }
    bool isDockedHiredShip(const ShipOverworldObject& ship) const;
    void removeDockedHiredShip(const ShipOverworldObject& ship);
    void clearDockedHiredShips() { dockedHiredShips.clear(); }

    // The base takes the crew ship (null: nothing); it becomes the ship's parent.
    void addDefenseShip(ShipOverworldObject* ship);
    void addMiningShip(ShipOverworldObject* ship);
    const std::vector<std::unique_ptr<ShipOverworldObject>>& getDefenseShips() const { return defenseShips; }
    const std::vector<std::unique_ptr<ShipOverworldObject>>& getMiningShips() const { return miningShips; }
    int getDefenseShipCount() const { return static_cast<int>(defenseShips.size()); }
    // Takes the crew ship linked to the in-space object out of the base and hands it to the caller; null when
    // no crew ship is linked to it.
    ShipOverworldObject* releaseCrewShip(const PhysicalObject* object);

    // A docked ship's place in space, kept only for a ship that is in space; found by its in-space object.
    void recordDockedShip(ShipOverworldObject& ship);
    void removeDockedShip(const ShipOverworldObject& ship);
    const LargeDockedShip* findDockedShip(const PhysicalObject& inSpace) const;

private:
    // How long a ship that docked in space waits before it takes off again.
    static constexpr float relaunchSeconds = 10.0f;
    // Places a nested child at the element's "reletivePosition" in this base's axes.
    void placeChild(MapOverworldObject& child, XmlNode* element);
    void stepShipTimers();
    // While the base's station is in space, its queued ships come out of the docking arms one at a time.
    void launchQueuedShip();
    void followSideInMarket();
    void writeShipsXml(std::ostream& out) const;
    void readShipsXml(const XmlNode* element);
    void readMissionDifficultyXml(const XmlNode* element);
    void resolveShipsXml();

    std::vector<std::unique_ptr<PlatformOverworldObject>> platformChildren;
    std::vector<std::unique_ptr<AsteroidOverworldObject>> asteroidChildren;
    std::vector<std::unique_ptr<ShipOverworldObject>> defenseShips;
    std::vector<std::unique_ptr<ShipOverworldObject>> miningShips;
    BaseMarket tradeRoles;
    BaseShipTimers shipTimers;
    BaseHangar playerHangar;
    std::vector<Faction*> saleFactions;
    unsigned maxSpawnedShips = 2;
    unsigned maxSentSpawnedShips = 3;
    std::vector<ShipOverworldObject*> launchQueue;
    std::vector<ShipOverworldObject*> spawnedShips;
    std::vector<ShipOverworldObject*> sentShips;
    std::vector<ShipOverworldObject*> offers;
    std::vector<ShipOverworldObject*> dockedHiredShips;
    std::vector<LargeDockedShip> largeDockedShips;
    std::vector<Mission_LibraryObject*> missions;
    static constexpr int defaultMissionDifficulty = 2;
    int missionDifficulty = defaultMissionDifficulty;
};
