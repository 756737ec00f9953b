#pragma once
// The formations of a sector world, owned by WorldFactory and updated first in every frame, even a paused
// one. Ships leave every formation they are in when they leave the world.

#include <memory>
#include <vector>

class Formation;
class PhysicalObject;
class Ship;

class FormationList
{
public:
    FormationList();
    ~FormationList();
    FormationList(const FormationList&) = delete;
    FormationList& operator=(const FormationList&) = delete;

    // Deletes the formations marked for disbanding, then updates the others.
    void update(float seconds);
    Formation* createFormation(Ship* lead, int formationType);
    // For a ship: it leaves every formation it is in.
    void onObjectRemoved(PhysicalObject* object);
    void onShipDestroyed(Ship* ship);
    void deleteAll();

    const std::vector<std::unique_ptr<Formation>>& getFormations() const { return formations; }
    int getUpdateCount() const { return updates; }

private:
    std::vector<std::unique_ptr<Formation>> formations;
    int updates = 0;
};
