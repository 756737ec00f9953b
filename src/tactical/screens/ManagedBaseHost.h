#pragma once
// What the base and build screens both ask of the tactical mode: interface cues, the selection base that
// they share with the selection panel and the shipyard screen, the player's bases, and the way back to
// the main screen. The mode implements it; the tests record the calls.
#include <string>
#include <vector>

#include "frontend/InterfaceCue.h"

class Base;

class ManagedBaseHost
{
public:
    virtual void playCue(InterfaceCue cue) = 0;
    // A status message on the interface line for 5 s.
    virtual void showMessage(const std::string& text) = 0;
    virtual Base* getSelectionBase() = 0;
    // The base becomes the selection base (nothing when it already is); with the flag the shipyard of its
    // asteroid base becomes the selection shipyard as well.
    virtual void selectBase(Base* base, bool withShipyard) = 0;
    // The base of the player's asteroid base nearest the camera, or null.
    virtual Base* findDefaultBase() = 0;
    // The player faction's bases in world order; with the flag the bases outside the sector too.
    virtual std::vector<Base*> playerBases(bool withOutOfSector) = 0;
    // Back to the main screen with the return cue.
    virtual void leaveToMainScreen() = 0;
    // The camera follows the selection base's asteroid base.
    virtual void followSelectionBase() = 0;

protected:
    ~ManagedBaseHost() = default;
};
