#pragma once
// Formation: a lead ship and member ships keeping fixed slots around it. Computes each member's slot from the
// formation type, the order of joining and the ships' sizes; gives slots to ships, hands the lead on when the
// lead is lost, and passes group commands to the members. It moves nothing: each member flies to its slot
// through its AI's formation-follow order, which asks for the slot every frame.
// - Made, kept and deleted only by the world's FormationList; owns its member records.
// - The lead's frame: -Z ahead, +Z behind, +X right, +Y up; slots are offsets in it.

#include "data/AIPosture.h"
#include "data/FormationType.h"

#include <OgreVector.h>

#include <memory>
#include <string>
#include <vector>

class FormationList;
class FormationMember;
class PhysicalObject;
class Ship;

class Formation
{
public:
    Formation(FormationList* list, Ship* lead, FormationType type);
    ~Formation();
    Formation(const Formation&) = delete;
    Formation& operator=(const Formation&) = delete;

    Ship* getLeadShip() const { return lead; }
    // The earlier name of getLeadShip.
    Ship* getLead() const { return lead; }
    FormationType getType() const { return type; }
    FormationType getFormationType() const { return type; }
    // The display name of the type; "N/A" for a code outside the table.
    std::string getTypeName() const;
    // A member record of either list holds the ship.
    bool contains(const Ship* ship) const;
    // Member ships of the primary list, then of the second list.
    std::vector<Ship*> getMemberShips() const;
    const std::vector<std::unique_ptr<FormationMember>>& getMembers() const { return members; }
    const std::vector<std::unique_ptr<FormationMember>>& getSecondMembers() const { return secondMembers; }
    float getSpacing() const { return spacing; }

    // A ship joins (or, already a member, the ships are reassigned to the nearest slots).
    void addShip(Ship* ship);
    // The lead leaves (the lead passes on or the formation disbands) or a member leaves (the rank closes up).
    void removeShip(const Ship* ship);
    // The record holding the ship leaves: the rank closes up behind it and the ship's formation order ends.
    void removeMember(const Ship* ship);
    void setLead(Ship* ship, bool rejoinOldLead, bool takeOverOrder);
    void setType(FormationType value);
    void reform();
    void markDisband() { disband = true; }
    bool isMarkedForDisband() const { return disband; }
    // Every placeable member jumps to its slot, at rest, facing the lead's way.
    void snapMembersToSlots();
    // Group commands: each member ship of the primary list, then of the second list, is told in turn.
    void setPosture(AIPosture posture);
    // The lead's command view: the point it aims the formation at, its fire flag of this frame and its fire mode.
    // Kept as given; nothing in the slots depends on them.
    void setOffset(const Ogre::Vector3& point) { commandPoint = point; }
    void setFlag(bool value) { commandFlag = value; }
    void setOption(bool value) { commandOption = value; }
    const Ogre::Vector3& getOffset() const { return commandPoint; }
    bool getFlag() const { return commandFlag; }
    bool getOption() const { return commandOption; }
    void setTurretsFreeFire(bool hold);
    // Every member whose formation order is settled hops to the object with its gravity drive.
    void gravityDriveTo(PhysicalObject* object);
    void update(float) {}

    // The ship's slot in world space; the ship's own position when it holds no record.
    Ogre::Vector3 getSlotPosition(const Ship* ship) const;
    Ogre::Vector3 slotPositionOf(const FormationMember& member) const;
    FormationMember* findMember(const Ship* ship) const;
    // A world point as an offset from the formation origin in the lead's frame; zero without a lead.
    Ogre::Vector3 offsetInLeadFrame(const Ogre::Vector3& worldPoint) const;
    // The member's size adjustment for its current slot and the formation type.
    void computeSizeAdjust(FormationMember& member);

private:
    FormationMember* addMember(Ship* ship);
    FormationMember* createMember(Ship* ship);
    void assignSlot(FormationMember& member, bool second);
    void reassign();
    void reassignList(std::vector<std::unique_ptr<FormationMember>>& list);
    void deleteRecord(std::unique_ptr<FormationMember>& record);
    void onLeadLost();
    void clearLead();
    Ogre::Vector3 origin() const;
    // The size of the ship ahead of the member in its list (the lead's for the first), zero in the second list.
    Ogre::Vector3 sizeOfShipAhead(const FormationMember& member) const;

    FormationList* list;
    Ship* lead = nullptr;
    FormationType type;
    std::vector<std::unique_ptr<FormationMember>> members;
    std::vector<std::unique_ptr<FormationMember>> secondMembers;
    float spacing = 0;
    float sideSpacing = 0;
    Ogre::Vector3 originOffset = Ogre::Vector3::ZERO;
    bool disband = false;
    bool reformOnOrders = true;
    Ogre::Vector3 commandPoint = Ogre::Vector3::ZERO;
    bool commandFlag = false;
    bool commandOption = false;
};
