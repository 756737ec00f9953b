/*
 * Launches the docked ships of the owning ship and can then count down to the owner's destruction.
 * update either runs a countdown already begun or, with the trigger down, launches and decides
 * whether to begin one. Once selfDestructing is set the trigger has no more effect, and only load
 * can clear the flag. saveKindState and load carry the flag and the remaining time through a saved
 * game.
 */
#include "weapons/ReleaseAttachedShipWeapon.h"

#include "data/ReleaseAttachedShipWeapon_LibraryObject.h"
#include "framework/XmlRead.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"

namespace {

// A countdown of a second or less would kill the carrier before its ships are clear: it never starts.
constexpr float leastSelfDestructTime = 1;
constexpr unsigned valueLevel = 3;

} // namespace

ReleaseAttachedShipWeapon::ReleaseAttachedShipWeapon(WorldFactory* world, const std::string& name,
                                                     PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                                     const std::vector<Ogre::Vector3>& barrels,
                                                     ReleaseAttachedShipWeapon_LibraryObject* definition, bool onTurret)
    : Hardpoint(world, name, owner, mountNode, barrels, definition, onTurret),
      selfDestructTimer(definition->selfDestructTimer)
{
    range = definition->range;
}

void ReleaseAttachedShipWeapon::update(float seconds, const Ogre::Vector3&, const Ogre::Vector3& aim,
                                       PhysicalObject* aimedAt, bool fire)
{
    beginFrame(seconds, aim, aimedAt);
    if (selfDestructing) {
        selfDestructTimer -= seconds;
        // With 1.5 s left and frames of 0.5 s the timer reads 1, 0.5, 0 and then -0.5, so the kill
        // comes on the fourth frame.
        if (selfDestructTimer < 0)
            owner->kill();
        return;
    }
    if (!fire || !owner || owner->getObjectType() != ObjectType::Ship)
        return;
    static_cast<Ship*>(owner)->launchAttachedShips();
    // Checked after the launch, so the ships leave first; the timer begins to fall on the next
    // update.
    if (selfDestructTimer > leastSelfDestructTime)
        selfDestructing = true;
}

void ReleaseAttachedShipWeapon::saveKindState(std::ostream& stream) const
{
    // An idle weapon writes nothing, which load reads back as no countdown.
    if (!selfDestructing)
        return;
    writeXmlBool(stream, "bSelfDestruct", true, valueLevel);
    writeXmlReal(stream, "selfDestructTimer", selfDestructTimer, valueLevel);
}

void ReleaseAttachedShipWeapon::load(const XmlNode* element)
{
    const XmlNode* node = element ? element->first_node("hardpoint") : nullptr;
    if (!node)
        return;
    Hardpoint::load(element);
    const XmlNode* flag = node->first_node("bSelfDestruct");
    selfDestructing = flag && readXmlBool(flag);
    // Leaves selfDestructTimer untouched, so a later launch can still start the countdown from it.
    if (!selfDestructing)
        return;
    const XmlNode* timer = node->first_node("selfDestructTimer");
    // A missing time counts as 0, so the next update with a positive frame time kills the owner.
    selfDestructTimer = timer ? readXmlReal(timer) : 0;
}
