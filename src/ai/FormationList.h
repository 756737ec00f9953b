#pragma once
// FormationList: the formations of a sector world, owned by WorldFactory and updated first in every frame,
// even a paused one. It creates formations, deletes the ones marked for disbanding at its next update, takes a
// ship out of every formation when the ship leaves the world, and hands the ships of a dissolved
// sub-formation to the higher leader 0.1 s later. Holds no ship past the removal notice for it.
// - Keeps the tactical screen's formation list in step through the game state (formation leads added, dropped,
//   replaced and refreshed), except while it is being destroyed.

#include "data/FormationType.h"

#include <memory>
#include <vector>

class Faction;
class Formation;
class GameStateLink;
class PhysicalObject;
class Ship;

class FormationList
{
public:
    // Seconds before the ships of a dissolved sub-formation are ordered onto the higher leader.
    static constexpr float handOverDelay = 0.1f;

    // The game state relays the tactical list calls; none without one.
    explicit FormationList(GameStateLink* gameState);
    ~FormationList();
    FormationList(const FormationList&) = delete;
    FormationList& operator=(const FormationList&) = delete;

    // Deletes the formations marked for disbanding, then advances the hand-overs.
    void update(float seconds);
    Formation* createFormation(Ship* lead, FormationType formationType);
    // For a ship: it leaves every formation it is in (a lost lead passes on or disbands the formation).
    void onObjectRemoved(PhysicalObject* object);
    void onShipDestroyed(Ship* ship);
    void deleteAll();
    void disbandFaction(const Faction* faction);
    void disbandPlayerSide();
    void snapFaction(const Faction* faction);
    // When the formation's lead is a member elsewhere, its ships go to that formation's leader shortly.
    void requestHandOver(Formation* formation);

    // The tactical screen's entry of a formation lead: refreshed, dropped, or handed to a new lead.
    void refreshTacticalEntry(Ship* lead);
    void removeTacticalEntry(Ship* lead);
    void replaceTacticalEntry(Ship* oldLead, Ship* newLead);

    const std::vector<std::unique_ptr<Formation>>& getFormations() const { return formations; }
    int getUpdateCount() const { return updates; }
    size_t getHandOverCount() const { return handOvers.size(); }

private:
    struct HandOver
    {
        Ship* leader;
        std::vector<Ship*> ships;
        float countdown;
    };

    void removeFromHandOvers(const Ship* ship);
    void advanceHandOvers(float seconds);

    GameStateLink* gameState;
    std::vector<std::unique_ptr<Formation>> formations;
    bool shuttingDown = false;
    std::vector<HandOver> handOvers;
    int updates = 0;
};
