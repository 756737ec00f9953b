#pragma once
// A mine spread: once commissioned it lays the mines of its definition around itself and asks the world to
// remove it, so it never operates. Each mine is placed at the station's position plus its entry's offset
// turned by the station's orientation; the mines stay for 10000 s.

#include "stations/Station.h"

class MineSpreadStation : public Station
{
public:
    static constexpr float mineLife = 10000.0f;

    MineSpreadStation(WorldFactory* world, const std::string& name, const std::string& displayName, Base* parentBase,
                      Station_LibraryObject* definition, bool built, const Ogre::Quaternion& orientation,
                      const Ogre::Vector3& position, std::uint32_t factionId);

protected:
    void onConstructionFinished() override;
    bool stopsWhenUpkeepUnpaid() const override { return false; }
};
