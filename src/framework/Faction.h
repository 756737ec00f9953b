#pragma once
// One faction of the running campaign, built from a faction definition. The overworld owns the list of
// factions; in-space objects hold plain pointers to them. It carries the type and the paid-ransom state
// that the sector world settles when an object is destroyed; it keeps no standing or relations yet.

#include <string>
#include <vector>

class Faction_LibraryObject;
class PhysicalObject;

class Faction
{
public:
    // The definition is not owned; type is the definition's faction type code (0 the player's side,
    // 8 pirate, 13 no faction).
    Faction(const Faction_LibraryObject* definition, int type, unsigned int identifierHash);

    const Faction_LibraryObject* getDefinition() const { return definition; }
    int getType() const { return type; }
    unsigned int getIdentifierHash() const { return identifierHash; }
    bool isPirate() const { return type == 8; }

    // Ransom.
    void payRansom();
    bool isRansomPaid() const { return ransomPaid; }
    // Ends a paid ransom; false when none was in force or the faction is overridden.
    bool endPaidRansom();
    void setOverride(bool value) { isOverride = value; }
    // The in-space objects covered by the paid ransom.
    void addPaidRansomObject(const PhysicalObject* object) { paidRansomObjects.push_back(object); }
    bool hasPaidRansomObject(const PhysicalObject* object) const;

private:
    const Faction_LibraryObject* definition;
    int type;
    unsigned int identifierHash;
    bool ransomPaid = false;
    float paidRansomTimer = -1;
    bool isOverride = false;
    std::vector<const PhysicalObject*> paidRansomObjects;
};
