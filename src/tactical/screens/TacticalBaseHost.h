#pragma once
// The base screen's host in the running game: cues through the mode host, the player's bases from the
// sector world, and the selection shipyard, camera and screen moves through the controller. It keeps the
// selection base; the controller clears it (onObjectRemoved) before a base's object leaves the world,
// so no screen ever reads a base that is gone.
#include "tactical/screens/BaseScreenHost.h"

class AsteroidBase;
class SpaceHost;
class Tactical;
class WorldFactory;

class TacticalBaseHost : public BaseScreenHost
{
public:
    TacticalBaseHost(SpaceHost& host, WorldFactory& world, Tactical& tactical)
        : host(host), world(world), tactical(tactical)
    {}

    void playCue(InterfaceCue cue) override;
    void showMessage(const std::string& text) override;
    Base* getSelectionBase() override { return selectionBase; }
    void selectBase(Base* base, bool withShipyard) override;
    Base* findDefaultBase() override;
    std::vector<Base*> playerBases(bool withOutOfSector) override;
    void leaveToMainScreen() override;
    void followSelectionBase() override;
    PhysicalObject* findBaseObject(const Base& base) override;

    // Drops the selection base when the object is its asteroid base.
    void onObjectRemoved(const PhysicalObject* object);

private:
    std::vector<AsteroidBase*> playerAsteroidBases() const;
    AsteroidBase* asteroidBaseOf(const Base& base) const;

    SpaceHost& host;
    WorldFactory& world;
    Tactical& tactical;
    Base* selectionBase = nullptr;
};
