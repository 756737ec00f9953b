#pragma once
// The player's own ship on the map. It moves and saves like every map ship and adds what belongs to the
// player: the purse and standing (account()), the fog of war it keeps, the dashed trace behind it, the light
// that travels with it and the wanted countdown.
//
// Map step (update): nothing while docked; otherwise the kind marker and the player's green marker above it
// (both only while the ship is in the map camera's view), the order step (no idle order: the
// player's ship chooses none), self-repair, the route line (redrawn every step), the discovery scan, the trace,
// the proximity check (ten times a second of frame time), the interception check, the missions and the wanted
// countdown, whose end lets every map ship's orders react as after a paid ransom.
// Proximity check: the alert is cleared for this round, the interception check runs, and the nearest map object
// other than a ship is checked for contact (which may start an encounter). Interception check: of the hostile
// ships the player can see, nearest first, the first whose order targets the player is followed ahead for a
// collision course (which raises the alert).
// Discovery scan, once a second of frame time: an undiscovered object is discovered once the player is nearer
// than its discovery range plus the player's detection range (500); a discovered ship or loose object of
// another faction type that is farther away than that is lost again. Landmarks stay discovered.
// The player's ship is always discovered and never stores an order.

#include "overworld/MapUnits.h"
#include "overworld/economy/PlayerAccount.h"
#include "overworld/missions/PlayerMissions.h"
#include "overworld/objects/ships/ShipMovementTrace.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include <vector>

namespace Ogre {
class Billboard;
class BillboardSet;
class Light;
} // namespace Ogre

class PlayerOverworldObject : public ShipOverworldObject
{
public:
    static constexpr float playerDetectionRange = 500.0f;
    static constexpr float discoveryScanPeriod = 1.0f;
    static constexpr float proximityCheckPeriod = 0.1f;
    // Space units from the space origin past which open space is recentred on the player's ship.
    static constexpr float recentreDistance = 10000.0f;
    // Map units past a place's radius at which the player has left it: 15,000 space units and the near range.
    static constexpr float placeLeaveMargin = 15000.0f / MapUnits::unitScale + MapUnits::nearRange;

    PlayerOverworldObject(MapObjectParams params, const Ship_LibraryObject& definition, platform::UserStats* stats);
    ~PlayerOverworldObject() override;

    bool update(float dt, float scaledDt, const Ogre::Matrix4& viewProjection) override;
    // In space: the end of each gravity drive run of the in-space ship (the hop into the encounter is the first) is
    // logged, once the drive hands the controls back; the wanted countdown and the missions' steps; then the place
    // check: once the player's map position is farther from the encounter place than its radius plus placeLeaveMargin,
    // the place folds back to the map and the player's ship is brought back to the space origin with the world around
    // it. Without an encounter link, a ship in space that has flown farther than recentreDistance from the origin is
    // brought back the same way (the map position stays), and the map rolls a random event.
    void updateInSpace(float frameDt, float frameScaledDt) override;
    // The ship of one of the player's escort missions is escorted; a hostile ship is attacked (space is built
    // around both on arrival); any other ship is followed.
    void orderOnShip(ShipOverworldObject& target) override;
    // The common docking, then the player's: the hired ships standing undocked within the base's radius wait at
    // the base, a courier mission to this base succeeds, every comms-escort mission fails, and the missions that
    // end on the next dock leave the list without pay.
    void dockAt(BaseOverworldObject* base) override;
    bool isPlayer() const override { return true; }
    // The ship's element with the purse's keys behind the ship's own (PlayerOverworldObjectSave.cpp).
    void writeXml(std::ostream& out) const override;
    void readXmlAttributes(XmlNode* element) override;
    // The ship's own children, then the missions: the scripted ones already running get their markers and the
    // generated ones are made again (GeneratedMissionSave).
    void readXmlChildren() override;
    bool isWanted() const override { return purse.isWanted(); }
    int getWantedLevel() const override { return purse.getWantedLevel(); }

    PlayerAccount& account() { return purse; }
    // The running missions, those accepted while docked and the completed scripted ones.
    PlayerMissions& missions() { return missionLists; }
    const PlayerMissions& missions() const { return missionLists; }
    const PlayerAccount& account() const { return purse; }
    ShipMovementTrace& movementTrace() { return trace; }

    void discoveryScan();
    void proximityCheck();
    void interceptionCheck();
    // The ship in space moves to the point and the sector world moves by the same shift; nothing without one.
    void recentreOn(const Ogre::Vector3& point);
    void checkLeavePlace(MapOverworldObject& place);
    void leavePlace(MapOverworldObject& place);
    void updateMovementTrace();
    void updateWantedTimer();
    // Back on the map from space: the fractional money is dropped; a drive run cut short by the return is not
    // logged in the next encounter.
    void returnFromSpace();
    // Docking at a base: each ship the player hires (map order) costs its fee; a combat ship whose fee the purse
    // cannot cover is let go instead, other ships are paid for even into debt.
    void payHiredShips();
    // A ship bought at a base, as the flown ship or for the fleet: the combat classes from fighter up each
    // have an achievement of their own ("Fighter", "Gunship", "Corvette", "Frigate", "Destroyer", "Cruiser",
    // "Carrier", "Dreadnaught"); other classes and a null definition record nothing.
    void recordShipPurchase(const Ship_LibraryObject* ship);
    // The player has hired as many ships of that faction as its mission level allows.
    bool isHireLimitReached(const Faction* faction) const;
    // Hires the ship for its fee: refused (false, nothing changes) when the credits fall short of the fee or the
    // player has reached the hire limit of `limitFaction` (the docked base's); a hired ship escorts the player.
    bool hireShip(ShipOverworldObject& ship, const Faction* limitFaction);

    const std::string& getDockedNotice() const { return dockedNotice; }
    void setDockedNotice(const std::string& text) { dockedNotice = text; }
    Ogre::Light* getLight() const { return light; }

private:
    // Every "scriptedMissionID" child: a story mission the library knows runs again; each child goes.
    void readScriptedMissions(XmlNode* element);
    // Every "completedMissionID" child: a mission the library knows joins the completed list; each child goes.
    void readCompletedMissions(XmlNode* element);
    void recentreWhenFar();
    void logDriveRunEnd();
    // The ship is the one an escort mission (plain or comms) of the player's protects.
    bool isEscortedByMission(const ShipOverworldObject& ship) const;
    void createLight();
    void destroyLight();
    // The player's own green marker just above the ship while the ship is in the map camera's view; none out
    // of view or while docked.
    void updatePlayerMarker(const Ogre::Matrix4& viewProjection);
    void removePlayerMarker();
    // How far the object stands beyond its discovery range plus the player's detection range.
    float detectionReachOver(const MapOverworldObject& object) const;
    void leaveHiredShipsAt(BaseOverworldObject& base);
    void endMissionsOnDocking(const BaseOverworldObject& base);

    PlayerAccount purse;
    PlayerMissions missionLists;
    ShipMovementTrace trace;
    float discoveryTimer = discoveryScanPeriod;
    float proximityCheckTimer = 0.0f;
    // Whether the in-space ship's gravity drive held the controls on the last frame in space.
    bool driveEngaged = false;
    std::string dockedNotice;
    Ogre::Light* light = nullptr;
    Ogre::SceneNode* lightNode = nullptr;
    Ogre::BillboardSet* markerSet = nullptr;
    Ogre::Billboard* marker = nullptr;
};
