#pragma once
// A mine: an in-space object of kind 10 dropped by a mine weapon or placed by a sector file. It drifts
// unarmed (passing through what it touches) until its arming delay has run out, then watches for ships: a
// plain mine that finds one closer than its detection proximity shortens its life to a short fuse; a swarm
// mine chases the ship it finds and never expires while it has one. A mine ends when its life runs out or
// it is destroyed; one that expires may release further munitions, and it explodes unless it released some
// and its definition says not to. Mines live in their definition's pool in the world and go back to its idle
// list when finished, their body out of the physics world and their node out of the scene.
// - A mine counted against its launcher's quota gives its place back when the world drops its record.
// - Every hit a mine takes is a mine hit (weapon type 3) at the attacker's position.

#include "objects/Mover.h"

#include <iosfwd>

class Mine_LibraryObject;
namespace Ogre {
class SceneNode;
}

class Mine : public Mover
{
public:
    // The definition's "mineType" codes.
    enum class Kind { Basic = 0, Swarm = 1 };

    Mine(WorldFactory* world, const std::string& name, Mine_LibraryObject* definition);

    // Dropped by a weapon: the parent's faction, a fresh life and an unarmed drift at the launch velocity.
    virtual void launch(PhysicalObject* parent, PhysicalObject* target, const Ogre::Vector3& velocity,
                        const Ogre::Quaternion& orientation, Ogre::SceneNode* launcherNode,
                        const Ogre::Vector3& offset);
    // Placed directly (sector files, stations) with its velocity and life; its body takes the definition's
    // collision shape (a dropped mine's is a box of its size).
    virtual void place(PhysicalObject* parent, const Ogre::Vector3& velocity, const Ogre::Quaternion& orientation,
                       const Ogre::Vector3& position, float life);
    // True once finished; the world then returns it to its pool.
    bool update(float seconds) override;
    void createBody() override;
    void onDestroyed() override;
    void takeHit(float damage, PhysicalObject* attacker);
    // Tells the parent's launchers, through the world, that one of their mines is gone; a finished mine
    // releases its place itself.
    void releaseQuota();
    void save(std::ostream& stream) const;
    // Reads a "mine" element written by save (its name too, when the element gives one).
    void load(const XmlNode* element);

    Mine_LibraryObject* getMineDefinition() const;
    Kind getKind() const { return kind; }
    PhysicalObject* getOwner() const { return parent; }
    PhysicalObject* getTarget() const override { return target; }
    void setTarget(PhysicalObject* object);
    void clearTarget() override { target = nullptr; }
    bool isArmed() const { return armed; }
    void setArmed(bool value) { armed = value; }
    float getLife() const { return life; }
    bool hasNoLifeLimit() const { return noLifeLimit; }
    void setNoLifeLimit(bool value) { noLifeLimit = value; }
    bool countsAgainstQuota() const { return quotaCounted; }
    void setCountsAgainstQuota(bool value) { quotaCounted = value; }
    bool ignoresShields() const;
    float getDamage() const;
    bool isAntiCapital() const;
    int getWeaponPush() const;
    int getInstantKillShipClass() const;
    void onObjectRemoved(PhysicalObject* object) override;
    // The generations a splitting munition may still split into; kept from the salvo that released it.
    int getGenerationCounter() const { return generationCounter; }
    void setGenerationCounter(int value) { generationCounter = value; }

protected:
    virtual void move();
    virtual void seekTarget();
    // Counts the check timer down; true when a check is due (the timer is then left at or below 0).
    bool checkDue();

    float initialLife = 1;
    float checkTimer = 0;
    PhysicalObject* target = nullptr;
    Ogre::Vector3 aimOffset = Ogre::Vector3::ZERO;

private:
    void startLife(PhysicalObject* newParent);
    void createShapedBody();
    void joinScene(const Ogre::Vector3& position, const Ogre::Quaternion& orientation);
    void arm();
    void finish(bool explode);
    void releaseSubmunitions();

    Kind kind;
    PhysicalObject* parent = nullptr;
    float life = 0;
    float launchSpeed = 0;
    float armingTimer = 0;
    int generationCounter = 0;
    bool armed = false;
    bool noLifeLimit = false;
    bool quotaCounted = false;
};

// A swarm mine chases the nearest ship that matches its definition (hostile only, of a least size class,
// hot only) while that ship stays within its detection proximity, at full speed; it may keep its first target.
class SwarmMine : public Mine
{
public:
    using Mine::Mine;

protected:
    void move() override;
    void seekTarget() override;

private:
    PhysicalObject* nearestCandidate() const;
};
