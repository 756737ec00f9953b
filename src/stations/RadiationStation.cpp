/*
 * Runs one countdown in seconds that decides whether the platform may fire. Firing sets it to the
 * definition's recharge time, operate lowers it each step, and saving and loading carry over what
 * is left of it.
 */
#include "stations/RadiationStation.h"

#include "data/Station_LibraryObject.h"
#include "framework/XmlWrite.h"
#include "world/WorldFactory.h"

#include <cmath>

RadiationStation::RadiationStation(WorldFactory* world, const std::string& name, const std::string& displayName,
                                   Base* parentBase, Station_LibraryObject* definition, bool built,
                                   const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                                   std::uint32_t factionId)
    : Station(DeferredStart{}, world, name, displayName, parentBase, definition, built, orientation, position,
              factionId)
{
    start();
}

void RadiationStation::onConstructionFinished()
{
    commission();
    // A newly finished platform can fire at once.
    radiationRecharge = 0;
}

void RadiationStation::operate(float seconds)
{
    // The countdown may end slightly below zero, which fireRadiationField also takes as ready.
    if (radiationRecharge >= 0)
        radiationRecharge -= seconds;
    operatingStep(seconds);
}

bool RadiationStation::fireRadiationField()
{
    if (radiationRecharge > 0)
        return false;
    // A zero size makes the field take its definition's own size.
    if (world)
        world->getFactories().createAreaOfEffect(stationDefinition->radiationFieldID, getPosition(),
                                                 Ogre::Vector3::ZERO);
    // The recharge starts even when there is no world to make the field in.
    radiationRecharge = stationDefinition->radiationRechargeTime;
    return true;
}

std::string RadiationStation::getNotReadyText() const
{
    // Rounding up keeps the text from showing 0 while waiting: 0.2 seconds left reads as 1.
    return "Generator not ready " + std::to_string(static_cast<int>(std::ceil(radiationRecharge))) + "...";
}

void RadiationStation::saveKind(std::ostream& stream) const
{
    if (isBuilt() && radiationRecharge > 0)
        writeXmlReal(stream, "radiationRecharge", radiationRecharge, 1);
}

void RadiationStation::loadKind(XmlNode* element)
{
    if (!isBuilt())
        return;
    // Without a saved value the countdown stays as it is.
    if (const XmlNode* saved = findChild(element, "radiationRecharge"))
        radiationRecharge = readXmlReal(saved);
}
