#pragma once
// A field of asteroids on the map, with the ore yield of its rocks; the only kind of field that breeds ships.
//
// Breeding (with a spawn faction only): every 15 s of map time, not while the player is within 1000 map units,
// the field breeds a ship of the first class below its cap. A full field tries every 30 s (never with
// "bNoShipLeaveField"); half of those tries make a surplus ship, which goes to the nearest asteroid field
// without a spawn faction that has room for it, or else on patrol, taking escorts out of this field.
// Space layout: up to 1 % of the rock count as huge rocks and 5 % as extra-large ones (as far as the library
// has them), then the full count of the field's own kinds; planned once.

#include "overworld/objects/fields/FieldOverworldObject.h"

class AsteroidFieldOverworldObject : public FieldOverworldObject
{
public:
    AsteroidFieldOverworldObject(const MapObjectParams& params, const FieldSettings& settings);

    std::vector<std::string> getInfoLines() override;
    void refreshInfoText() override;
    void readXmlAttributes(XmlNode* element) override;
    void writeXml(std::ostream& out) const override;
    void spawnStep() override;
    void spawnShip() override;
    void populateSpaceContents() override;
    float getFieldYield() const { return fieldYield; }

    // The class a new ship of the field takes.
    ShipClass pickSpawnClass() const;
    // A surplus ship goes to another field with room; false when there is none.
    bool sendToOtherField(ShipOverworldObject& ship);
    void sendOnPatrol(ShipOverworldObject& ship);
    // The leader takes escorts out of this field's ships; they join the target field when there is one.
    void assignEscorts(ShipOverworldObject& leader, FieldOverworldObject* target);

private:
    std::vector<const PhysicalObject_LibraryObject*> candidateDefinitions() const;

    float fieldYield = 1.0f;
};
