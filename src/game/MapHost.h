#pragma once
// What the strategic map asks of the game state beyond every mode's host: its scene, and the map mode
// itself when a load or a new game starts on the map. Space, the docked mode and the launch from a base
// are requested as transitions (SwitchOverworldSpace, Dock, Undock).
#include "game/ModeHost.h"

namespace Ogre {
class SceneManager;
}

class MapHost : public virtual ModeHost
{
public:
    // The map's own scene ("Overworld"); null before the game state made its scenes.
    virtual Ogre::SceneManager* getMapSceneManager() const = 0;
    // The game is on the map from now on (the start mode of a load or a new game).
    virtual void enterMapMode() = 0;

protected:
    ~MapHost() = default;
};
