#pragma once
// Thin relays: the world passes an event from an object or a trigger on to the game state, the overworld or the
// objects of one list, and the map change and asset preloading the game state drives. Owned by the world, which
// forwards to it; each does nothing without its receiver.

#include <string>
#include <vector>

class Faction;
class Mine;
class PhysicalObject;
class Ship;
class WorldFactory;

class EventRelays
{
public:
    explicit EventRelays(WorldFactory& world) : world(world) {}

    // An arriving ship's tactical object goes back into its selection groups.
    void forwardToGameState(PhysicalObject* object, const std::vector<int>& selectionGroups);
    // The object has taken a part aboard (a pod in a dock, a rock in a hold): every ship's AI hears of it.
    void notifyShipsOfObject(PhysicalObject* object);
    // A base changed hands by capture: the overworld hands its map object to the capturing side.
    void relayCapture(Faction& capturer, PhysicalObject* object);
    // The game state goes back to the main menu.
    void returnToMainMenu();
    // An object of the faction took a player-side object into its hostile list: its linked score falls by one.
    void lowerFactionLinkedScore(Faction* faction);
    // The tactical mode rebuilds the object's tactical object.
    void refreshTacticalObject(PhysicalObject* object);
    // A mine went or came back (read from a save): the launchers of its parent that count live mines of its
    // definition hear of it (a station's turrets; a ship's auto turrets, primary hardpoints, primary and
    // secondary turrets). A mine without a parent, or of another parent kind, tells nobody.
    void notifyMunitionRemoved(Mine* mine);
    void notifyMunitionAdded(Mine* mine);
    // The game state changes to that map at its next frame, keeping the ships and stations when asked.
    void changeMap(const std::string& mapName, bool preserveShips, bool preserveStations);
    // The first ship of each definition in the sector readies its meshes and effects.
    void preloadAssets();

private:
    WorldFactory& world;
};
