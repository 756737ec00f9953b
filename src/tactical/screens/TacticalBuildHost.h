#pragma once
// The build screen's host in the running game. The base services (cues, the selection base, the player's
// bases, the way back) are the base screen host's, so both screens share one selection base; the stations a
// base may build come from its asteroid base, the model goes to the controller's preview, and the
// placeholder and its building are the controller's.
#include "tactical/screens/BuildScreenHost.h"

class AsteroidBase;
class SpaceHost;
class Tactical;
class TacticalBaseHost;
class WorldFactory;

class TacticalBuildHost : public BuildScreenHost
{
public:
    TacticalBuildHost(TacticalBaseHost& bases, WorldFactory& world, Tactical& tactical)
        : bases(bases), world(world), tactical(tactical)
    {}

    void playCue(InterfaceCue cue) override;
    Base* getSelectionBase() override;
    void selectBase(Base* base, bool withShipyard) override;
    Base* findDefaultBase() override;
    std::vector<Base*> playerBases(bool withOutOfSector) override;
    void leaveToMainScreen() override;
    void followSelectionBase() override;

    void showMessage(const std::string& text) override;
    std::vector<const Station_LibraryObject*> buildableStations(Base& base) override;
    int countBaseStations(Base& base, const Station_LibraryObject& definition) override;
    void showStationModel(const Station_LibraryObject& definition) override;
    void placeStation(const Station_LibraryObject& definition, Base& base) override;
    std::optional<PlacementStatus> placementStatus() override;
    bool buildAtPlaceholder() override;

private:
    TacticalBaseHost& bases;
    WorldFactory& world;
    Tactical& tactical;
};
