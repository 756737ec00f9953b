#pragma once
// An area of the map (an asteroid or a debris field): no definition of its own on the node, the "noFaction"
// faction, a radius of its field size, a gravity circle, small rocks drawn around its centre, nested radiation
// zones and asteroids (owned; the zones are shown and hidden with the field but keep their own discovery),
// and the ships that belong to it. A field with a spawn faction counts as "not cleared" while it holds ships;
// the last one leaving clears it and breeding waits 180 s. The kinds add breeding and the encounter layout.
//
// Occupancy: the ratio of held ships to the summed caps; infested at 0.7 or more (and not cleared), in need
// of scouting at 0.5 or more (not while the 300 s scout cool-down runs). Both need a spawn faction and are
// false when the caps add up to 0. Ships more than 2000 map units away are dropped every 2.5 s without
// clearing the field. Classes other than fighter, gunship, corvette and frigate fit no cap.

#include "overworld/objects/MapOverworldObject.h"
#include "overworld/objects/fields/FieldSettings.h"
#include "overworld/objects/fields/FieldShipCounts.h"
#include "overworld/objects/fields/FieldSpaceLayout.h"

#include <vector>

class AsteroidOverworldObject;
class RadiationOverworldObject;
class ShipOverworldObject;

class FieldOverworldObject : public MapOverworldObject
{
public:
    static constexpr float strayDistance = 2000.0f;
    static constexpr float clearedSpawnDelay = 180.0f;
    static constexpr float scoutCooldownTime = 300.0f;

    FieldOverworldObject(const MapObjectParams& params, const FieldSettings& settings);
    ~FieldOverworldObject() override;

    bool update(float dt, float scaledDt, const Ogre::Matrix4& viewProjection) override;
    Ogre::Vector3 getPosition() const override { return fieldPosition; }
    float getVolume() const override;
    Ogre::Vector3 getScaledSize() const override;
    void refreshInfoText() override;
    void applyFactionColour() override;
    void show() override;
    void hide() override;
    void highlight() override;
    void setDiscovered(bool value) override;
    // The faction whose ships the field breeds and holds; none for a field that breeds nothing.
    Faction* getFaction() const override { return spawnFaction; }
    void readXmlAttributes(XmlNode* element) override;
    void readXmlChildren() override;

    // Breeding and the encounter layout; a plain field does neither.
    virtual void spawnStep() {}
    virtual void spawnShip() {}
    virtual void populateSpaceContents() {}

    // The field owns the nested radiation zone from now on; it keeps its offset from the field's centre.
    void addRadiationChild(RadiationOverworldObject* zone, XmlNode* element);
    const std::vector<RadiationOverworldObject*>& getRadiationChildren() const { return radiationChildren; }
    // The encounter is over: no zone keeps its in-space field.
    void clearRadiationEffects();
    // The field owns the nested asteroid from now on; it keeps its offset from the field's centre.
    void addAsteroidChild(AsteroidOverworldObject* asteroid, XmlNode* element);
    const std::vector<AsteroidOverworldObject*>& getAsteroidChildren() const { return asteroidChildren; }

    // The ships of the field.
    Faction* getSpawnFaction() const { return spawnFaction; }
    Faction* getShipOverrideFaction() const { return shipOverrideFaction; }
    bool isCleared() const { return cleared; }
    std::vector<ShipOverworldObject*> getFieldShips() const { return fieldShips; }
    bool hasFieldShip(const MapOverworldObject* ship) const;
    // Appends the ship unless it is already there.
    void addFieldShip(ShipOverworldObject* ship);
    // Takes the first ship of that class out of the field (the field is not cleared by it); none when absent.
    ShipOverworldObject* takeFieldShipOfClass(ShipClass shipClass);
    // The object leaves the field; the last ship leaving clears it. An object not held changes nothing.
    void removeFieldShip(const MapOverworldObject* object);
    FieldShipCounts countFieldShipsByClass() const;
    FieldShipCounts countFactionShipsByClass(const Faction* shipFaction) const;
    const FieldShipCounts& getShipCaps() const { return caps; }
    int getMaxFieldShips() const { return caps.total(); }
    bool isFieldFull() const;
    bool isClassFull(ShipClass shipClass) const;
    // Whether the field has room for one more ship of that ship's class, counting the ships of its faction.
    bool hasRoomFor(const ShipOverworldObject& ship) const;
    bool isInfested() const;
    bool isActiveSpawner() const { return !cleared && isInfested(); }
    bool needsScouting() const;
    bool isScoutCoolingDown() const { return scoutCooldown > 0.0f; }
    void markScouted() { scoutCooldown = scoutCooldownTime; }
    float getSpawnShipTimer() const { return spawnShipTimer; }
    // A random point of the field's square on the map plane.
    Ogre::Vector3 getSpawnPoint() const;
    // The player's ship is within one map unit scale (1000 map units) of the centre.
    bool isPlayerNear() const;
    // Breeds until every cap is reached, at most the summed caps times (nothing for a field that does not breed).
    void forceFill();

    const FieldSettings& getSettings() const { return settings; }
    const FieldSpaceLayout& getSpaceContents() const { return spaceContents; }
    FieldSpaceLayout& getSpaceContents() { return spaceContents; }

protected:
    // The candidates for the field's look and its encounter's rocks; a new one becomes the definition.
    void chooseDefinition(const std::vector<const PhysicalObject_LibraryObject*>& candidates);
    void createVisuals(const std::vector<const PhysicalObject_LibraryObject*>& candidates);
    // The element's shared values, between the common attributes and the kind's own values.
    void writeFieldXml(std::ostream& out) const;
    void writeFieldFactions(std::ostream& out) const;
    void writeChildren(std::ostream& out) const;
    // Nested under the field at the element's "reletivePosition" in the field's axes.
    void placeChild(MapOverworldObject& child, XmlNode* element);

    FieldSettings settings;
    Ogre::Vector3 fieldPosition;
    bool cleared = true;
    float spawnShipTimer = 25.0f;
    float shipCheckTimer = 2.5f;
    FieldSpaceLayout spaceContents;
    FieldShipCounts caps{6, 0, 0, 0};
    std::vector<ShipOverworldObject*> fieldShips;
    bool noShipLeaveField = false;
    std::vector<RadiationOverworldObject*> radiationChildren;
    std::vector<AsteroidOverworldObject*> asteroidChildren;
    Faction* spawnFaction = nullptr;
    Faction* shipOverrideFaction = nullptr;
    float scoutCooldown = 0.0f;

private:
    void dropStrayShips();
    float occupancy() const;
};
