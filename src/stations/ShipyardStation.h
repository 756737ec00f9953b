#pragma once
// A shipyard station: once commissioned it runs a shipyard (named after its base's object when there is
// one) and a ship launcher between its docking arms. A finished ship is handed to the launcher; while the
// launcher is busy the build jobs wait, but the launch goes on. Its asteroid base may build there when its own
// yard is busy. Saves the shipyard's and the launcher's elements.

#include "stations/Station.h"

#include <memory>

class Ship;
class Ship_LibraryObject;
class ShipLauncher;
class Shipyard;

class ShipyardStation : public Station
{
public:
    static constexpr const char* baseShipyardSuffix = " Platform Shipyard";

    ShipyardStation(WorldFactory* world, const std::string& name, const std::string& displayName, Base* parentBase,
                    Station_LibraryObject* definition, bool built, const Ogre::Quaternion& orientation,
                    const Ogre::Vector3& position, std::uint32_t factionId);
    ~ShipyardStation() override;

    Shipyard* getShipyard() const override { return shipyard.get(); }
    ShipLauncher* getShipLauncher() const override { return launcher.get(); }
    // Only ships of the station definition's faction are offered to the shipyard.
    void offerBuildableShip(const Ship_LibraryObject* definition, bool checkShipClass, bool fromTrigger);
    std::vector<std::string> getProductionLines() const;
    // The rally position the shipyard keeps for that ship; zero without a ship or shipyard.
    Ogre::Vector3 getLaunchPosition(PhysicalObject* ship) const override;
    // The ship's rally slot is free for the next ship.
    void releaseRallyPoint(PhysicalObject* ship) override;

    void forgetObject(PhysicalObject* object) override;

protected:
    void saveKind(std::ostream& stream) const override;
    void loadKind(XmlNode* element) override;
    void onConstructionFinished() override;
    void operate(float seconds) override;
    void onBaseLost() override;

private:
    // The asteroid base that owns the station takes its yard as its second production site when it has none.
    void offerToBaseAsSecondSite();

    std::unique_ptr<Shipyard> shipyard;
    std::unique_ptr<ShipLauncher> launcher;
};
