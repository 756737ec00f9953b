#pragma once
// A loose cargo pod on the map: one commodity, an amount up to its definition's capacity, the credit cost it
// was bought at and a price multiplier. It does not drift; its info text adds how full it is.

#include "overworld/objects/PhysicalOverworldObject.h"

class CargoPod_LibraryObject;

class CargoPodOverworldObject : public PhysicalOverworldObject
{
public:
    explicit CargoPodOverworldObject(const MapObjectParams& params);

    bool update(float frameDt, float frameScaledDt, const Ogre::Matrix4& viewProjection) override;
    PhysicalObject* getPhysicalObject() const override { return physicalObject; }
    void refreshInfoText() override;
    void readXmlAttributes(XmlNode* element) override;
    void writeXml(std::ostream& out) const override;

    int getCargoType() const;
    int getMaxAmount() const;
    // cargoAmount / capacity; 0 without a capacity.
    float getFillFraction() const;
    int getCargoAmount() const { return cargoAmount; }
    void setCargoAmount(int amount);
    int getCargoCreditCost() const { return cargoCreditCost; }
    void setCargoCreditCost(int cost) { cargoCreditCost = cost; }
    float getPriceMultiplier() const { return priceMultiplier; }
    bool isFull() const { return cargoAmount >= getMaxAmount(); }
    void fill() { setCargoAmount(getMaxAmount()); }
    // Adds up to the free room; the multiplier becomes the average over the units held, the added units at the
    // price factor, so it stays between the old multiplier and the factor.
    void addCargo(int amount, float priceFactor);
    // The in-space pod holds what this pod holds, at its price multiplier (what it held before is emptied).
    void pushCargoToSpace();
    // This pod takes back the amount its in-space pod holds.
    void pullCargoFromSpace();

private:
    const CargoPod_LibraryObject* podDefinition() const;

    int cargoCreditCost = 1;
    int cargoAmount = 0;
    float priceMultiplier = 1.0f;
};
