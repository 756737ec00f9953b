/*
 * Builds, switches and tears down the particle effects and two screen billboards of one object.
 * For each record the effect is looked up, a child node is made and a particle system is attached
 * to it; if no system comes back, the node is destroyed again, so the lists hold complete pairs.
 * Damage effects carry a started flag that the health-driven calls test and update. The billboards
 * are independent of the particles: each is created in a display's set, then moved to a projected
 * position.
 */
#include "objects/ObjectEffects.h"

#include "data/DataLibrary.h"
#include "data/Effect_LibraryObject.h"
#include "framework/SceneHelpers.h"
#include "platform/ParticleSystem.h"
#include "world/WorldFactory.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {

// A started damage effect stops only once health is back a fifth above its threshold, so that it does not
// flicker around it.
constexpr float damageEffectStopMargin = 1.2f;
// In projected units: a marker at (0.2, 0.1) has its label at (0.2, 0.25).
constexpr float labelRise = 0.15f;

} // namespace

ObjectEffects::ObjectEffects(WorldFactory* world, const std::string& objectName) : world(world), objectName(objectName)
{}

ObjectEffects::~ObjectEffects()
{
    destroyAll();
}

// Without a world or library the result is null, so the entry is skipped and attachEffect, which
// uses world untested, is not reached.
const Effect_LibraryObject* ObjectEffects::findEffect(std::uint32_t effectId) const
{
    const DataLibrary* library = world ? world->getLibrary() : nullptr;
    return library ? library->getEffect(effectId) : nullptr;
}

// The system takes the node's name, so that must already be unique. On null the caller still has
// to destroy the node.
platform::ParticleSystem* ObjectEffects::attachEffect(Ogre::SceneNode* node, const Effect_LibraryObject& effect)
{
    platform::ParticleSystem* system = world->createParticleSystem(node->getName(), effect.systemName);
    if (!system)
        return nullptr;
    system->setRenderingDistance(static_cast<float>(effect.renderDistance));
    node->attachObject(system->getOgreSystem());
    return system;
}

void ObjectEffects::createAlwaysOnParticles(Ogre::SceneNode* parent, const std::vector<AlwaysOnEffectRecord>& entries)
{
    if (!parent)
        return;
    for (const AlwaysOnEffectRecord& entry : entries) {
        const Effect_LibraryObject* effect = findEffect(entry.effectID);
        if (!effect)
            continue;
        // The number counts the effects kept so far, not the entry's place: if the second of three
        // entries is skipped, the third gets 1.
        const std::string nodeName = objectName + "always on particle" + std::to_string(alwaysOn.size());
        Ogre::SceneNode* node = parent->createChildSceneNode(nodeName, entry.position);
        platform::ParticleSystem* system = attachEffect(node, *effect);
        if (!system) {
            // A failure does not advance the number, so the next entry reuses this name; the scene
            // manager refuses duplicates, hence the node must go first.
            node->getCreator()->destroySceneNode(node);
            continue;
        }
        system->start();
        // destroyAll pairs the two lists by index, so they must grow together.
        alwaysOn.push_back(system);
        alwaysOnNodes.push_back(node);
    }
}

// The indices taken by startDamageEffect and stopDamageEffect count the effects made here; a
// skipped entry shifts those after it.
void ObjectEffects::createDamageEffects(Ogre::SceneNode* parent, const std::vector<DamagePointRecord>& entries)
{
    if (!parent)
        return;
    for (const DamagePointRecord& entry : entries) {
        const Effect_LibraryObject* effect = findEffect(entry.damageEffectID);
        if (!effect)
            continue;
        const std::string nodeName = objectName + "damage" + std::to_string(damageEffects.size());
        Ogre::SceneNode* node = parent->createChildSceneNode(nodeName, entry.position);
        // Each turn is about the node's own axes as the previous turns left them, so another order
        // would point the effect elsewhere.
        node->yaw(Ogre::Degree(entry.yaw));
        node->pitch(Ogre::Degree(entry.pitch));
        node->roll(Ogre::Degree(entry.roll));
        platform::ParticleSystem* system = attachEffect(node, *effect);
        if (!system) {
            node->getCreator()->destroySceneNode(node);
            continue;
        }
        damageEffects.push_back({system, node, entry.healthPoint, false});
    }
}

void ObjectEffects::startDamageEffects(float healthFraction)
{
    // A threshold of 0.5 starts at health 0.4 but not at exactly 0.5.
    for (size_t i = 0; i < damageEffects.size(); ++i)
        if (!damageEffects[i].started && damageEffects[i].threshold > healthFraction)
            startDamageEffect(i);
}

void ObjectEffects::stopDamageEffects(float healthFraction)
{
    for (size_t i = 0; i < damageEffects.size(); ++i)
        if (damageEffects[i].started && damageEffects[i].threshold < healthFraction * damageEffectStopMargin)
            stopDamageEffect(i);
}

// Ignores the thresholds and the started flag, so a running system gets start() again.
void ObjectEffects::startAllDamageEffects()
{
    for (size_t i = 0; i < damageEffects.size(); ++i)
        startDamageEffect(i);
}

void ObjectEffects::stopAllDamageEffects()
{
    for (size_t i = 0; i < damageEffects.size(); ++i)
        stopDamageEffect(i);
}

void ObjectEffects::startDamageEffect(size_t index)
{
    if (index >= damageEffects.size())
        return;
    damageEffects[index].system->start();
    damageEffects[index].started = true;
}

void ObjectEffects::stopDamageEffect(size_t index)
{
    if (index >= damageEffects.size())
        return;
    damageEffects[index].system->stopFade();
    damageEffects[index].started = false;
}

void ObjectEffects::setMarkerBillboardSet(Ogre::BillboardSet* set)
{
    if (set == markerSet)
        return;
    // Must come before the new set is stored, because it removes the old billboard through
    // markerSet and then clears that field. A null set therefore just removes the marker.
    removeMarkerBillboard();
    markerSet = set;
    if (markerSet)
        marker = markerSet->createBillboard(Ogre::Vector3::ZERO, Ogre::ColourValue::White);
}

void ObjectEffects::setLabelBillboardSet(Ogre::BillboardSet* set)
{
    // Another set is accepted only after removeLabelBillboard has cleared labelSet. Unlike in the
    // marker's setter, null does not remove anything.
    if (labelSet || !set)
        return;
    labelSet = set;
    label = labelSet->createBillboard(Ogre::Vector3::ZERO, Ogre::ColourValue::White);
}

// Works through the stored set, so it has to run while the display's set still exists.
void ObjectEffects::removeMarkerBillboard()
{
    if (markerSet && marker)
        markerSet->removeBillboard(marker);
    markerSet = nullptr;
    marker = nullptr;
}

void ObjectEffects::removeLabelBillboard()
{
    if (labelSet && label)
        labelSet->removeBillboard(label);
    labelSet = nullptr;
    label = nullptr;
}

void ObjectEffects::placeMarkerBillboard(const Ogre::Matrix4& projection, const Ogre::Vector3& position)
{
    if (!marker)
        return;
    // Ogre's product of matrix and vector already divides by w, so x and y can be used directly;
    // the depth is dropped.
    const Ogre::Vector3 p = projection * position;
    marker->setPosition(p.x, p.y, 0);
}

void ObjectEffects::placeLabelBillboard(const Ogre::Matrix4& projection, const Ogre::Vector3& position)
{
    if (!label)
        return;
    const Ogre::Vector3 p = projection * position;
    label->setPosition(p.x, p.y + labelRise, 0);
}

void ObjectEffects::destroyEffect(platform::ParticleSystem* system, Ogre::SceneNode* node)
{
    // The system is still attached to the node, so it goes first.
    world->destroyParticleSystem(system);
    destroySceneNodeTree(node->getCreator(), node);
}

// A repeat call finds empty lists and null billboard pointers and does nothing.
void ObjectEffects::destroyAll()
{
    for (size_t i = 0; i < alwaysOn.size(); ++i)
        destroyEffect(alwaysOn[i], alwaysOnNodes[i]);
    alwaysOn.clear();
    alwaysOnNodes.clear();
    removeMarkerBillboard();
    removeLabelBillboard();
    for (const DamageEffect& effect : damageEffects)
        destroyEffect(effect.system, effect.node);
    damageEffects.clear();
}
