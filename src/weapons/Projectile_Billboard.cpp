/*
 * Shows a projectile through a head and a tail billboard borrowed from shared sets. onLaunch
 * resets a countdown that beforeMove runs down; once it is below zero, beforeMove creates the pair
 * and starts the trail particles, and later calls move both along with the projectile. hide and
 * the destructor return the billboards to their sets.
 */
#include "weapons/Projectile_Billboard.h"

#include "data/Projectile_LibraryObject.h"
#include "world/WorldFactory.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreSceneNode.h>

Projectile_Billboard::Projectile_Billboard(WorldFactory* world, const std::string& name,
                                           Projectile_LibraryObject* definition)
    : Projectile(world, name, definition)
{
    if (!definition)
        return;
    if (world) {
        headSet = world->getMunitionPools().getProjectileHeadBillboards(definition);
        tailSet = world->getMunitionPools().getProjectileTailBillboards(definition);
    }
    const float tailLength = definition->projectileTailSize.y;
    // A tail of 20 at speed 400 waits 0.05 s; a projectile without speed gets no delay, which also
    // avoids dividing by zero.
    appearanceDelay = getSpeed() > 0 ? tailLength / getSpeed() : 0;
    appearanceTimer = appearanceDelay;
    // Flight runs along negative Z, so this moves the trail back by two tail lengths.
    if (getTrailNode())
        getTrailNode()->translate(0, 0, 2 * tailLength, Ogre::Node::TS_PARENT);
    // The definition is shared by every projectile of it: none of them draws a ribbon trail.
    definition->ribbonID = 0;
}

Projectile_Billboard::~Projectile_Billboard()
{
    removeBillboards();
}

void Projectile_Billboard::onLaunch()
{
    appearanceTimer = appearanceDelay;
}

void Projectile_Billboard::onInit()
{
    // This path skips the countdown; the next beforeMove carries the pair from the origin to the
    // projectile.
    createBillboards(Ogre::Vector3::ZERO);
}

void Projectile_Billboard::beforeMove()
{
    if (isShowingBillboards()) {
        head->setPosition(getPosition());
        tail->setPosition(getPosition());
        return;
    }
    // Tested before the timer is lowered, so even a zero delay passes one step without billboards.
    if (appearanceTimer < 0) {
        createBillboards(getPosition());
        startTrailParticles();
    }
    if (!isShowingBillboards())
        appearanceTimer -= getFrameTime();
}

void Projectile_Billboard::createBillboards(const Ogre::Vector3& at)
{
    if (!headSet || !tailSet)
        return;
    tail = tailSet->createBillboard(at, Ogre::ColourValue::White);
    // The direction is set only here; beforeMove updates positions alone.
    if (tail)
        tail->mDirection = getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
    head = headSet->createBillboard(at, Ogre::ColourValue::White);
}

void Projectile_Billboard::hide()
{
    removeBillboards();
    Projectile::hide();
}

void Projectile_Billboard::removeBillboards()
{
    if (head)
        headSet->removeBillboard(head);
    if (tail)
        tailSet->removeBillboard(tail);
    // Cleared so that the destructor, running after hide, does not remove the same billboards
    // twice.
    head = tail = nullptr;
}
