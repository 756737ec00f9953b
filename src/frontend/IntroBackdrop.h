#pragma once
// The 3D scene behind the main menu: a sky box, the menu camera's place, a sun light and space
// objects built from the definitions, some of them turning or drifting. Scenes are the files
// "Data/IntroScreens/*.xml"; each menu entry shows the next unlocked one after the one shown last
// (recorded in "lastLoad.last1" there), so consecutive runs cycle through them. A screen may name the
// music the menu plays.
//
// Owned by the menu for one entry: it builds into the menu's scene manager, whose destruction takes
// every backdrop object with it; the menu calls `update` each frame to move the movers. Definitions
// that are missing skip their object; a missing folder or no unlocked screen leaves the scene empty
// and silent. Scene node names from the files are made unique, so a repeated or empty name never
// stops the menu.
#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/ObjectType.h"
#include "framework/ObjectCreationRecord.h"

namespace Ogre {
class BillboardSet;
class Camera;
class Entity;
class SceneManager;
class SceneNode;
} // namespace Ogre
namespace platform {
class ParticleSystemManager;
}
class DataLibrary;
class Music_LibraryObject;
class PhysicalObject_LibraryObject;
class UnlockManager;
class XmlDocument;
struct AttachmentRecord;
struct TurretMount;

// One backdrop object that turns (degrees per second, local axes) or drifts (units per second, world axes).
struct BackdropMover
{
    Ogre::SceneNode* node;
    float yawRate, pitchRate, rollRate;
    Ogre::Vector3 velocity;
};

class IntroBackdrop
{
public:
    IntroBackdrop(Ogre::SceneManager* sceneManager, Ogre::Camera* camera, const DataLibrary& library,
                  const UnlockManager& unlocks, platform::ParticleSystemManager* particles, bool bareBones);

    // Chooses, builds and records the intro screen.
    void loadIntroBackdrop();
    // The hash of the file's "screenID" text; 0 when it has none or cannot be read.
    static std::uint32_t readScreenId(const std::string& folder, const std::string& file);
    // Builds one screen and sets the menu music; returns its "screenID" text.
    std::string loadIntroScreen(const std::string& file);
    static void writeLastLoad(const std::string& screenId);
    void applySceneSettings(XmlDocument& document);
    static ObjectCreationRecord readBackdropObject(const XmlNode* element);
    Ogre::SceneNode* placeBackdropObject(const PhysicalObject_LibraryObject& definition,
                                         const ObjectCreationRecord& record);
    void setupBackdropEntity(Ogre::Entity* entity, ObjectType type, const std::string& material, std::uint32_t faction);
    void addTurretMeshes(const std::vector<TurretMount>& mounts, Ogre::SceneNode* node);
    void addAttachment(const AttachmentRecord& attachment, Ogre::SceneNode* node, std::uint32_t faction);
    void addDamageSystems(Ogre::SceneNode* node, const PhysicalObject_LibraryObject& definition);
    static bool isMoving(const ObjectCreationRecord& record);
    // Moves every mover by dt seconds, in creation order.
    void update(float dt);
    void destroySunLight();
    // The line meshes "LineX.mesh", "LineY.mesh", "LineZ.mesh" other modes draw with, when missing.
    static void createAxisLineMeshes(Ogre::SceneManager* sceneManager);

    const Music_LibraryObject* getMenuMusic() const { return menuMusic; }
    const std::vector<BackdropMover>& getMovers() const { return backdropMovers; }
    Ogre::BillboardSet* getFlare() const { return flareBillboardSet; }

private:
    void loadObjects(XmlDocument& document, const char* element, ObjectType kind);
    const PhysicalObject_LibraryObject* definitionOf(ObjectType kind, std::uint32_t idHash) const;
    void addKindExtras(ObjectType kind, const PhysicalObject_LibraryObject& definition, Ogre::SceneNode* node,
                       const ObjectCreationRecord& record);
    void addSunExtras(const PhysicalObject_LibraryObject& definition, Ogre::SceneNode* node,
                      const ObjectCreationRecord& record);
    std::string uniqueNodeName(const std::string& wanted);

    Ogre::SceneManager* sceneManager;
    Ogre::Camera* camera;
    const DataLibrary& library;
    const UnlockManager& unlocks;
    platform::ParticleSystemManager* particles;
    bool bareBones;
    const Music_LibraryObject* menuMusic = nullptr;
    std::vector<BackdropMover> backdropMovers;
    Ogre::BillboardSet* flareBillboardSet = nullptr;
    int unnamedObjects = 0;
};
