/*
 * Keeps a pod's cargo amount and price multiplier in step with its info text, its saved element
 * and its in-space pod. Every change of the amount ends in refreshInfoText, because the text is
 * stored and not worked out when shown. Cargo goes to the in-space pod with pushCargoToSpace and
 * its amount comes back with pullCargoFromSpace.
 */
#include "overworld/objects/CargoPodOverworldObject.h"

#include "data/CargoPod_LibraryObject.h"
#include "framework/MathHelpers.h"
#include "framework/XmlWrite.h"
#include "objects/CargoPod.h"
#include "stations/MarketTerms.h"

#include <OgreStringConverter.h>

#include <algorithm>

namespace {

// Multipliers up to this value are neither shown nor saved, so a pod saved at 1.005 comes back at
// the starting 1.0.
constexpr float multiplierShown = 1.01f;

} // namespace

CargoPodOverworldObject::CargoPodOverworldObject(const MapObjectParams& params)
    : PhysicalOverworldObject(params.withKind(MapObjectKind::CargoPod))
{
    radius = 10.0f;
    setDiscovered(false);
    discoveryRange = 200.0f;
    CargoPodOverworldObject::refreshInfoText();
}

const CargoPod_LibraryObject* CargoPodOverworldObject::podDefinition() const
{
    return static_cast<const CargoPod_LibraryObject*>(definition);
}

bool CargoPodOverworldObject::update(float frameDt, float frameScaledDt, const Ogre::Matrix4& viewProjection)
{
    storeTimes(frameDt, frameScaledDt);
    updateSelectionMarker(viewProjection);
    updateKindMarker(viewProjection);
    updateMissionMarker(viewProjection);
    return removeRequested;
}

int CargoPodOverworldObject::getCargoType() const
{
    // A pod without a definition reports type 0 and, in getMaxAmount, capacity 0.
    return definition ? podDefinition()->cargoBay.cargoBayType : 0;
}

int CargoPodOverworldObject::getMaxAmount() const
{
    return definition ? podDefinition()->cargoBay.maxAmount : 0;
}

float CargoPodOverworldObject::getFillFraction() const
{
    const int capacity = getMaxAmount();
    return capacity > 0 ? static_cast<float>(cargoAmount) / static_cast<float>(capacity) : 0.0f;
}

void CargoPodOverworldObject::setCargoAmount(int amount)
{
    cargoAmount = amount;
    refreshInfoText();
}

void CargoPodOverworldObject::addCargo(int amount, float priceFactor)
{
    const int old = cargoAmount;
    // Units beyond the capacity are dropped: 10 held plus 40 added with a capacity of 30 gives 30.
    // The blend below therefore gets the clamped amount, and old must be saved before this line.
    cargoAmount = std::min(old + amount, getMaxAmount());
    priceMultiplier = blendedMultiplier(priceMultiplier, old, cargoAmount, priceFactor);
    refreshInfoText();
}

void CargoPodOverworldObject::refreshInfoText()
{
    // The base text goes first, so the fill line is appended after it; 5 units of 20 give 0.25 and
    // read as 25%.
    MapOverworldObject::refreshInfoText();
    std::string line = Ogre::StringConverter::toString(ceilHundredths(getFillFraction()) * 100.0f) + "% full";
    if (priceMultiplier > multiplierShown)
        line += " (" + Ogre::StringConverter::toString(ceilHundredths(priceMultiplier)) + ")";
    infoLines.push_back(line);
}

void CargoPodOverworldObject::readXmlAttributes(XmlNode* element)
{
    MapOverworldObject::readXmlAttributes(element);
    readPhysicalXml();
    // Without this child the cost keeps its present value, which is 1 on a new pod.
    if (const XmlNode* child = findChild(element, "cargoCreditCost"))
        cargoCreditCost = readXmlInt(child);
    if (const XmlNode* child = findChild(element, "priceMultiplier"))
        priceMultiplier = readXmlReal(child);
    cargoAmount = readChildXmlInt(element, "cargoAmount");
    // Needed again here because the amount and multiplier were set directly, after the base read.
    refreshInfoText();
}

void CargoPodOverworldObject::writeXml(std::ostream& out) const
{
    const int level = elementLevel();
    const unsigned inner = static_cast<unsigned>(level + 1);
    writeXmlOpenTag(out, "cargoPod_Object", static_cast<unsigned>(level));
    writeCommonXml(out, level);
    writePhysicalXml(out, level);
    if (cargoCreditCost > 0)
        writeXmlInt(out, "cargoCreditCost", cargoCreditCost, inner);
    writeXmlInt(out, "cargoAmount", cargoAmount, inner);
    if (priceMultiplier > multiplierShown)
        writeXmlReal(out, "priceMultiplier", priceMultiplier, inner);
    writeXmlOpenTag(out, "/cargoPod_Object", static_cast<unsigned>(level));
}

void CargoPodOverworldObject::pushCargoToSpace()
{
    auto* pod = dynamic_cast<CargoPod*>(physicalObject);
    if (!pod)
        return;
    CargoBay& bay = pod->getCargoBay();
    // Emptied first so that the units added replace the old load and do not add to it.
    bay.clear();
    int amount = cargoAmount;
    bay.add(getCargoType(), amount, priceMultiplier);
}

void CargoPodOverworldObject::pullCargoFromSpace()
{
    // Brings back the amount alone; the price multiplier stays as it is on the map.
    if (auto* pod = dynamic_cast<CargoPod*>(physicalObject))
        setCargoAmount(pod->getCargoBay().getAmount());
}
