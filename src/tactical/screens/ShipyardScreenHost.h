#pragma once
// What the shipyard screen asks of the tactical mode: interface cues, the player's shipyards, the one
// nearest the camera, the fleet's counts and caps by class, and the selection and camera links of a
// chosen shipyard. The mode implements it; the tests record the calls.
#include <string>
#include <vector>

#include "frontend/InterfaceCue.h"

class Ship_LibraryObject;
class Shipyard;

class ShipyardScreenHost
{
public:
    virtual void playCue(InterfaceCue cue) = 0;
    // A status message on the interface line for 5 s.
    virtual void showMessage(const std::string& text) = 0;
    // The model preview shows the ship.
    virtual void showShipModel(const Ship_LibraryObject& ship) = 0;
    // The player faction's shipyards: its asteroid bases', its out-of-sector bases' (while its gate
    // exists), then its stations'.
    virtual std::vector<Shipyard*> playerShipyards() = 0;
    // The player's shipyard whose host is nearest the camera, else the first of playerShipyards(); null
    // when there is none.
    virtual Shipyard* findShipyardNearCamera() = 0;
    virtual int shipCountOfClass(int shipClass) = 0;
    virtual int shipCapOfClass(int shipClass) = 0;
    // The base of the shipyard's host becomes the selected base.
    virtual void selectBaseOfShipyard(Shipyard& shipyard) = 0;
    // The camera follows the shipyard's host.
    virtual void followShipyard(Shipyard& shipyard) = 0;

protected:
    ~ShipyardScreenHost() = default;
};
