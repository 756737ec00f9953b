#pragma once
// A radiation field platform: on command it releases the area effect of its definition at its position,
// then needs the definition's recharge time before it can fire again. It keeps working while its base's
// upkeep is unpaid. Saves "radiationRecharge" while the generator recharges.

#include "stations/Station.h"

class RadiationStation : public Station
{
public:
    RadiationStation(WorldFactory* world, const std::string& name, const std::string& displayName, Base* parentBase,
                     Station_LibraryObject* definition, bool built, const Ogre::Quaternion& orientation,
                     const Ogre::Vector3& position, std::uint32_t factionId);

    // False (and nothing made) while recharging; otherwise the field is made (when the library knows it) and
    // the recharge starts.
    bool fireRadiationField();
    float getRadiationRecharge() const { return radiationRecharge; }
    // "Generator not ready <whole seconds left, rounded up>..." for the tactical screen.
    std::string getNotReadyText() const;

protected:
    void saveKind(std::ostream& stream) const override;
    void loadKind(XmlNode* element) override;
    void onConstructionFinished() override;
    void operate(float seconds) override;
    bool stopsWhenUpkeepUnpaid() const override { return false; }

private:
    float radiationRecharge = 0;
};
