#pragma once
// A part mounted on a ship or station (object kind 14), held to its parent by a locked constraint at the
// parent's position, almost weightless while held and turned with the parent every frame by its mount
// direction. It has its own health and can be shot off; when it dies, or its parent dies or leaves the
// world, it comes loose with the parent's velocity and drifts, with its normal mass again a second later.
// It keeps no pointer to a parent that is gone.

#include "data/Direction.h"
#include "objects/LockedConstraint.h"
#include "objects/PhysicalObject.h"

#include <memory>

class PhysicalAttachment_LibraryObject;

class PhysicalAttachment : public PhysicalObject
{
public:
    static constexpr float lightMassSeconds = 1;

    PhysicalAttachment(WorldFactory* world, const std::string& name, const std::string& displayName,
                       PhysicalObject* parent, const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                       PhysicalAttachment_LibraryObject* definition, std::uint32_t factionId);
    ~PhysicalAttachment() override;

    // The body, then the constraint to the parent.
    void createBody() override;
    bool update(float seconds) override;
    // Passed whole to the parent with "bPassDamageToParent"; an invulnerable part takes nothing.
    void takeDamage(float amount, bool doubled, PhysicalObject* attacker, const Ogre::Vector3& position,
                    const Ogre::Quaternion& orientation, PhysicalObject* aimedAt, WeaponType weaponType) override;
    // While attached the parent takes the push; a loose part takes it itself.
    void applyImpulse(const Ogre::Vector3& impulse, const Ogre::Vector3& position) override;
    // An attached part comes loose and dies half a second later than it would.
    void die() override;
    void setMountDirection(Direction value) { mountDirection = value; }
    Direction getMountDirection() const { return mountDirection; }
    PhysicalObject* getParent() const { return parent; }
    bool isAttached() const { return parent != nullptr; }
    bool hasConstraint() const { return constraint != nullptr; }
    const Ogre::Vector3& getOffset() const { return offset; }
    // The parent while attached, otherwise the first sub-object.
    PhysicalObject* getMainSubObject() const override;
    // When the parent goes, the attachment takes over the parent's velocity and comes loose.
    void onObjectRemoved(PhysicalObject* object) override;
    void detach();
    // Takes its place on the parent again (the parent's transform, its offset and mount direction).
    void followParent();

private:
    const PhysicalAttachment_LibraryObject* attachmentDefinition() const;

    PhysicalObject* parent;
    std::unique_ptr<LockedConstraint> constraint;
    Ogre::Vector3 offset;
    Direction mountDirection = Direction::Top;
    bool lightMassTimerRunning = false;
    float lightMassTimer = lightMassSeconds;
};
