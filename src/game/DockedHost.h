#pragma once
// What the docked mode asks of the game state beyond every mode's host: the simulator's battles, the battle
// editor and the battle it hands back, the ship tried in a test battle, and the hangar's sounds. Leaving the
// base is the Undock transition.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ModeHost.h"
#include "game/SceneSound.h"

namespace Ogre {
class SceneManager;
class SceneNode;
} // namespace Ogre
class ShipUpgrade_LibraryObject;
class Ship_LibraryObject;

// A custom battle the battle editor saved and asks the game to start: the scenario's name in the custom
// battle folder, raised until the docked mode takes it.
struct BattleRequest
{
    bool raised = false;
    std::string scenario;
};

class DockedHost : public virtual ModeHost
{
public:
    // The scenario of that source (0 the game's, 1 the mod's, 2 to 4 custom battles) with its mission file
    // (none when empty) is loaded and flown in ship mode. A scenario that cannot be read ends the simulator.
    virtual void startSimulator(int source, const std::string& scenario, const std::string& missionFile) = 0;
    // The battle editor's state is pushed over the game, which is paused, not left.
    virtual void openBattleEditor() = 0;
    virtual void setStartKind(StartKind kind) = 0;
    virtual BattleRequest battleRequest() const = 0;
    virtual void clearBattleRequest() = 0;
    // In the running simulator battle: the player's ship becomes a new ship of that definition at the same
    // place, and then has those upgrades fitted. Nothing happens outside a battle.
    virtual void replacePlayerShip(const Ship_LibraryObject& ship) = 0;
    virtual void fitPlayerShipUpgrades(const std::vector<const ShipUpgrade_LibraryObject*>& upgrades) = 0;
    // The sound of that definition (by the hash of its "objectID") on the node of the docked scene; null when
    // there is no sound system or no such sound, and the hangar is then silent.
    virtual std::unique_ptr<SceneSound> createSceneSound(std::uint32_t soundId, const std::string& name,
                                                         Ogre::SceneManager* sceneManager, Ogre::SceneNode* node) = 0;
    // The screen's fades draw in that scene (the docked one while docked); null hands them back to the game's scene.
    virtual void fadeInScene(Ogre::SceneManager* scene) = 0;
    // The screen turns black at once and clears over the seconds after the delay, the old GUI sheet hidden; nothing
    // without screen effects or while another fade runs.
    virtual void fadeInBlack(float seconds, float delay) = 0;
    // The screen turns black over the seconds, the old GUI sheet hidden, and stays black; same conditions.
    virtual void fadeOutBlack(float seconds) = 0;
    virtual bool isScreenFading() const = 0;
    // Takes the black of a finished fade off the screen.
    virtual void detachFadeRect() = 0;
    // Every sound paused (by a menu over the game, say) plays on.
    virtual void resumeAllSounds() = 0;

protected:
    ~DockedHost() = default;
};
