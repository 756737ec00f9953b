#pragma once
// A group of ships flying in formation behind a lead ship. It holds the lead, the members and the
// disband mark; it does not yet place the members or fly them to their slots.

#include <vector>

class Ship;

class Formation
{
public:
    Formation(Ship* lead, int formationType) : lead(lead), formationType(formationType) {}

    Ship* getLead() const { return lead; }
    int getFormationType() const { return formationType; }
    const std::vector<Ship*>& getMembers() const { return members; }
    void addMember(Ship* ship);
    // True when the ship was the lead or a member; a formation that loses its lead is disbanded.
    bool removeShip(const Ship* ship);
    bool contains(const Ship* ship) const;
    void markDisband() { disband = true; }
    bool isMarkedForDisband() const { return disband; }
    void update(float seconds);

private:
    Ship* lead;
    int formationType;
    std::vector<Ship*> members;
    bool disband = false;
};
