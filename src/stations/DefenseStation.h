#pragma once
// A defence station: its turrets fight by their own roles and take the attack orders given to the station.
// It looks for hostile ships once a second; a mining platform points its turrets at the nearest asteroid
// (looked for every 3 s) while no hostile ship is within 1250, as long as that asteroid is within turret
// range and no more than 10 asteroids crowd twice that range. Saves "bMining" while mining.

#include "stations/Station.h"

class DefenseStation : public Station
{
public:
    static constexpr float scanPeriod = 1.0f;
    static constexpr float hostileRadius = 1250.0f;
    static constexpr float miningPeriod = 3.0f;
    static constexpr int crowdedAsteroids = 10;

    DefenseStation(WorldFactory* world, const std::string& name, const std::string& displayName, Base* parentBase,
                   Station_LibraryObject* definition, bool built, const Ogre::Quaternion& orientation,
                   const Ogre::Vector3& position, std::uint32_t factionId);

    // Null clears the target (the turrets keep theirs); the station itself and its own faction are ignored.
    void setAttackTarget(PhysicalObject* object, bool direct) override;
    bool isHostileNear() const { return hostileNear; }
    bool isMining() const { return bMining; }

protected:
    void saveKind(std::ostream& stream) const override;
    void loadKind(XmlNode* element) override;
    void operate(float seconds) override;

private:
    void scanForHostiles(float seconds);
    void mine(float seconds);
    void stopMining();
    void setTurretsMining(bool on);

    float scanTimer = scanPeriod;
    bool hostileNear = false;
    float miningTimer = 0;
    bool bMining = false;
};
