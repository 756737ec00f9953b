#pragma once
// The ship's place in formations: the one it leads (its formation link, owned by the world's formation list) and
// the one it flies in as a member (the member record it holds, owned by that formation, which clears it when the
// record goes). Each is null for none.
// It keeps a reference to its ship: the ship itself is what a formation leads, files as a member and places in a
// slot, and joining or leaving a formation changes the ship's orders and posture.

#include "data/FormationType.h"

#include <OgreVector.h>

#include <functional>
#include <string>

class Formation;
class FormationMember;
class PhysicalObject;
class Ship;
class WorldFactory;

class ShipFormations
{
public:
    ShipFormations(Ship& ship, WorldFactory* world);
    ShipFormations(const ShipFormations&) = delete;
    ShipFormations& operator=(const ShipFormations&) = delete;

    // The world's formation list makes it; without a list nothing is made.
    void createFormation(FormationType formationType);
    Formation* getFormation() const { return formation; }
    bool hasFormation() const { return formation != nullptr; }
    void setFormation(Formation* value) { formation = value; }
    void clearFormation() { formation = nullptr; }
    void clearFormationLink() { formation = nullptr; }
    // The other ship joins the formation this ship leads (made with the default type when there is none), taking
    // this ship's posture and weapons hold first; this ship itself never joins.
    void addToFormation(Ship* other);
    bool isFormationMember() const { return getMemberFormation() != nullptr; }
    Formation* getMemberFormation() const;
    // The member record this ship holds in another ship's formation (owned by that formation), or null.
    FormationMember* getFormationMember() const { return formationMember; }
    // A different record: the ship first leaves the formation it is a member of, then holds this one.
    void setFormationMember(FormationMember* record);
    void setFormationMemberRecord(FormationMember* record) { formationMember = record; }
    void clearFormationMember() { formationMember = nullptr; }
    // The ships in the formation the ship leads; 0 without one.
    int getFormationMemberCount() const;
    // The type of the formation the ship leads; 0 without one.
    FormationType getFormationType() const;
    void setFormationType(FormationType type);
    // A member of a custom formation (type 10).
    bool isInCustomFormation() const;
    bool formationContains(const Ship* other) const;
    // The other leads or belongs to a formation, and the formation this ship leads contains it.
    bool isInSameFormation(const Ship* other) const;
    // One of the two leads the formation the other belongs to.
    bool sharesFormationLeader(const Ship* other) const;
    // A member's slot in the world; the ship's own position otherwise.
    Ogre::Vector3 getFormationSlotWorldPosition() const;
    Ogre::Vector3 getFormationSlotPosition() const { return getFormationSlotWorldPosition(); }
    // A member's slot offset in its leader's frame (a custom formation's slots are placed this way).
    void setFormationSlotPosition(const Ogre::Vector3& offset);
    // A member of a custom formation takes the world point as its slot; nothing in another formation.
    void setCustomFormationPosition(const Ogre::Vector3& worldPoint);
    // The display name of the type of the formation the ship leads, else of the one it is a member of, else "N/A".
    std::string getFormationName() const;
    // The command view's aim point, fire flag and fire mode, passed to the formation the ship leads (nothing
    // without one).
    void setFormationOffset(const Ogre::Vector3& point);
    void setFormationFlag(bool flag);
    void setFormationOption(bool option);
    // The formation the ship leads re-forms after the ship's orders changed.
    void updateFormationOrders();
    // A leader's drive destination: the settled members of its formation hop there too.
    void passDriveTargetToFormation(PhysicalObject* destination);
    // Hands a command to every ship of the formation the ship leads (once round, should formations hold each
    // other's leaders).
    void passToFormation(const std::function<void(Ship&)>& command);
    // Drops the link to the formation it leads (that formation stays) and forms up on the leader.
    void joinFormationOf(Ship* leader);
    // A member only: its AI is switched on unless the player flies it, and its formation order resumes.
    void rejoinFormation();
    // With the AI on and a formation-follow order settled in its slot, that order jumps to the object with the
    // gravity drive; returns whether it did.
    bool formationGravityDriveTo(PhysicalObject* object);
    // A member leaves; its formation closes the rank and the ship holds no record.
    void leaveFormation();
    // Only a member that leads no formation of its own leaves.
    void leaveFormationIfMember();
    // The formation it leads breaks up at the list's next update.
    void disbandFormation();
    // The definition's default type; Line for a ship made without a definition.
    FormationType getDefaultFormationType() const;
    // The lead ship of the formation this ship is a member of (not one it leads), or null.
    Ship* getFormationLeader() const;

private:
    Ship& ship;
    WorldFactory* world;
    Formation* formation = nullptr;
    FormationMember* formationMember = nullptr;
    bool passingToFormation = false;
};
