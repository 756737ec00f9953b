#pragma once
// The particle dressing of one in-space object: the effects that burn all the time, the damage effects that
// show as health falls, and the two screen-marker billboards the head-up displays place.
// - Owned by its PhysicalObject; every particle system and node made here is destroyed here exactly once,
//   by destroyAll (the object's destructor calls it before it gives back its own node) or by the destructor.
// - Effects are made through the world (ship-mode scene, the effect's visibility distance as rendering
//   distance) and hang on child nodes of the object's node, named after the object so that they stay unique.
// - Entries whose effect identifier has no particle effect definition are skipped; without a world, a
//   library or a node nothing is made.
// - The billboards belong to sets that the displays own; only the billboard made here is removed again.

#include "data/DefinitionSubRecords.h"

#include <OgreMatrix4.h>

#include <string>
#include <vector>

class WorldFactory;
class Effect_LibraryObject;
namespace Ogre {
class Billboard;
class BillboardSet;
class SceneNode;
} // namespace Ogre
namespace platform {
class ParticleSystem;
}

class ObjectEffects
{
public:
    struct DamageEffect
    {
        platform::ParticleSystem* system;
        Ogre::SceneNode* node;
        float threshold;
        bool started;
    };

    ObjectEffects(WorldFactory* world, const std::string& objectName);
    ~ObjectEffects();
    ObjectEffects(const ObjectEffects&) = delete;
    ObjectEffects& operator=(const ObjectEffects&) = delete;

    // Made once each, after the object's node exists: always-on effects start at once, damage effects wait.
    void createAlwaysOnParticles(Ogre::SceneNode* parent, const std::vector<AlwaysOnEffectRecord>& entries);
    void createDamageEffects(Ogre::SceneNode* parent, const std::vector<DamagePointRecord>& entries);

    // Starts every damage effect not yet started whose health threshold is above the health fraction.
    void startDamageEffects(float healthFraction);
    // Fades out every started damage effect whose threshold is below the health fraction x 1.2.
    void stopDamageEffects(float healthFraction);
    void startAllDamageEffects();
    void stopAllDamageEffects();
    // Out-of-range indices are ignored.
    void startDamageEffect(size_t index);
    void stopDamageEffect(size_t index);

    // The same set again changes nothing; another set takes the marker over from the old one.
    void setMarkerBillboardSet(Ogre::BillboardSet* set);
    // Only the first label set is kept.
    void setLabelBillboardSet(Ogre::BillboardSet* set);
    void removeMarkerBillboard();
    void removeLabelBillboard();
    // The displays' projection of the object's world position: the marker at (x, y, 0), the label just above.
    void placeMarkerBillboard(const Ogre::Matrix4& projection, const Ogre::Vector3& position);
    void placeLabelBillboard(const Ogre::Matrix4& projection, const Ogre::Vector3& position);

    // Teardown in the object's order: always-on effects, billboards, damage effects.
    void destroyAll();

    const std::vector<platform::ParticleSystem*>& getAlwaysOnSystems() const { return alwaysOn; }
    const std::vector<DamageEffect>& getDamageEffects() const { return damageEffects; }
    Ogre::Billboard* getMarkerBillboard() const { return marker; }
    Ogre::Billboard* getLabelBillboard() const { return label; }

private:
    const Effect_LibraryObject* findEffect(std::uint32_t effectId) const;
    // A started-or-not system of the effect on a new child node of the parent; null when none could be made.
    platform::ParticleSystem* attachEffect(Ogre::SceneNode* node, const Effect_LibraryObject& effect);
    void destroyEffect(platform::ParticleSystem* system, Ogre::SceneNode* node);

    WorldFactory* world;
    std::string objectName;
    std::vector<platform::ParticleSystem*> alwaysOn;
    std::vector<Ogre::SceneNode*> alwaysOnNodes;
    std::vector<DamageEffect> damageEffects;
    Ogre::BillboardSet* markerSet = nullptr;
    Ogre::Billboard* marker = nullptr;
    Ogre::BillboardSet* labelSet = nullptr;
    Ogre::Billboard* label = nullptr;
};
