#pragma once
// A hangar station: a station with a craft bay ("platform"). Once a second it looks for hostile ships and
// asks the bay to launch when one is within 1000; an offensive station with no hostile ship that near also
// sends its craft against the nearest hostile asteroid base. Saves "bOffensive" and the bay's element.
// A station whose definition names no known hangar is still commissioned: it stands, armed, without a bay.
// Its own craft (those its bay launched and still counts as out) dock back through the bay's tubes: each gets
// a free tube to approach and, once in, is counted back into the bay and leaves the world. Other ships find no
// dock here. A returning craft that carries ore fills the pods of the station's pod docks that take raw
// resources, in order, and the rest goes to the owner base; the rocks it carried are used up.

#include "stations/Station.h"

#include <memory>

class Hangar;
class Ship;

class HangarStation : public Station
{
public:
    static constexpr float scanPeriod = 1.0f;
    static constexpr float launchRadius = 1000.0f;

    HangarStation(WorldFactory* world, const std::string& name, const std::string& displayName, Base* parentBase,
                  Station_LibraryObject* definition, bool built, const Ogre::Quaternion& orientation,
                  const Ogre::Vector3& position, std::uint32_t factionId);
    ~HangarStation() override;

    Hangar* getHangar() const { return hangar.get(); }
    void setOffensive(bool value) { bOffensive = value; }
    bool isOffensive() const { return bOffensive; }
    bool isHostileNear() const { return hostileNear; }

    void forgetObject(PhysicalObject* object) override;

    // Docking slots: for the bay's own craft only. An object that is not a ship passes the docking area on to
    // what it carries.
    bool canDock(PhysicalObject* object) const override { return ownCraft(object) != nullptr; }
    bool getDockApproach(PhysicalObject* object, Ogre::Vector3& position, Ogre::Vector3& direction) const override;
    void onDocked(PhysicalObject* object) override;
    void enterDockingArea(PhysicalObject* object, bool entering) override;
    void undock(PhysicalObject* object) override;
    // The bay's payment for a finished craft, from the owner base; nothing without a base or when it cannot pay.
    void addResource(int ore, int energy) override;

protected:
    void saveKind(std::ostream& stream) const override;
    void loadKind(XmlNode* element) override;
    void onConstructionFinished() override;
    void operate(float seconds) override;

private:
    // The object as a craft the bay launched, or null.
    Ship* ownCraft(const PhysicalObject* object) const;
    void scanForHostiles(float seconds);
    void goOnOffensive();
    void deliverOre(Ship& craft);

    std::unique_ptr<Hangar> hangar;
    bool hostileNear = false;
    float scanTimer = scanPeriod;
    bool bOffensive = false;
};
