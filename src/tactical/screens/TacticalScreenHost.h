#pragma once
// The shipyard and command ship screens' host in the running game: cues through the mode host, the player's
// shipyards and transfer platforms from the sector world, and the camera, focus and selection moves through
// the controller.
#include "tactical/screens/CommandShipScreenHost.h"
#include "tactical/screens/ShipyardScreenHost.h"

class PhysicalObject;
class SpaceHost;
class Tactical;
class WorldFactory;

class TacticalScreenHost : public ShipyardScreenHost, public CommandShipScreenHost
{
public:
    TacticalScreenHost(SpaceHost& host, WorldFactory& world, Tactical& tactical)
        : host(host), world(world), tactical(tactical)
    {}

    void playCue(InterfaceCue cue) override;
    void showMessage(const std::string& text) override;
    void showShipModel(const Ship_LibraryObject& ship) override;

    std::vector<Shipyard*> playerShipyards() override;
    Shipyard* findShipyardNearCamera() override;
    int shipCountOfClass(int shipClass) override;
    int shipCapOfClass(int shipClass) override;
    void selectBaseOfShipyard(Shipyard& shipyard) override;
    void followShipyard(Shipyard& shipyard) override;

    Ship* focusedShip() override;
    std::vector<TransferPlatform*> playerTransferPlatforms() override;
    void focusCommandShip() override;
    void focusPlayerShip() override;

private:
    // The asteroid bases, then the stations, of the player's faction that hold a shipyard, with the shipyard.
    std::vector<std::pair<PhysicalObject*, Shipyard*>> shipyardHosts() const;

    SpaceHost& host;
    WorldFactory& world;
    Tactical& tactical;
};
