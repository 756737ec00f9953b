#pragma once
// A small live 3D view inside GUI windows: one model (a ship, a station or a turret, from its
// definition) in a private scene, turning slowly in front of the preview's own camera, drawn into a
// render texture with an edge outline and shown as the image of the listed windows.
//
// Made by a HUD or mode screen when its layout is set up and destroyed with it; the owner calls
// `update` once per frame and picks what to show. Asking again for the model already shown (same
// kind and definition) leaves the running preview untouched. Kinds other than station, ship and
// turret, and definitions the library does not hold, change nothing. Every scene object's name
// starts with the preview's name, so previews never clash.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Ogre {
class Camera;
class Entity;
class Root;
class SceneManager;
class SceneNode;
} // namespace Ogre
class CameraEnvironment;
class DataLibrary;
class OgreFramework;
class OmniCam;
class PhysicalObject_LibraryObject;
class RttTarget;
class ToonEdgeForRtt;
class Turret_LibraryObject;
struct TurretMount;

// What a preview can show: the object kind codes of stations and ships, and turrets.
enum class RttKind : int { Station = 2, Ship = 5, Turret = 10 };

// The services a preview works with.
struct RttServices
{
    Ogre::Root& root;
    const DataLibrary& library;
    OgreFramework& toonEdgeNames;         // the pool of outline compositor names
    const CameraEnvironment& environment; // the player's field of view for the rig
    bool bareBones = false;               // models take their faction's bare-bones material
};

class RttImageHandler
{
public:
    RttImageHandler(const std::string& name, const std::vector<std::string>& windowNames, const RttServices& services,
                    std::unique_ptr<RttTarget> target);
    virtual ~RttImageHandler();
    RttImageHandler(const RttImageHandler&) = delete;
    RttImageHandler& operator=(const RttImageHandler&) = delete;

    // Renders the texture now while it shows a model (and once more after the model goes, so that it comes up
    // empty), then runs the rig's frame. An empty preview is not drawn again: it would draw the same empty texture.
    void update(float dt);
    void showDefinition(RttKind kind, std::uint32_t idHash);
    // Null clears the model.
    void showRecord(const PhysicalObject_LibraryObject* definition);
    void showTurret(const Turret_LibraryObject& turret);
    void clearModel();

    Ogre::SceneManager* getSceneManager() const { return sceneManager; }
    Ogre::Camera* getCamera() const { return camera; }
    OmniCam& getRig() const { return *rig; }
    Ogre::SceneNode* getModelNode() const { return modelNode; }
    Ogre::Entity* getModelEntity() const { return modelEntity; }
    const std::vector<Ogre::SceneNode*>& getMountNodes() const { return mountNodes; }
    const std::vector<std::pair<Ogre::SceneNode*, Ogre::Entity*>>& getExtraParts() const { return extraParts; }
    const ToonEdgeForRtt* getToonEdge() const { return toonEdge.get(); }

protected:
    // For a kind with a rig of its own: the scene manager only; the kind's constructor calls `setUp`.
    RttImageHandler(const std::string& name, const RttServices& services, std::unique_ptr<RttTarget> target,
                    bool deferSetUp);
    // Camera, rig, render target, GUI image and outline.
    void setUp(const std::vector<std::string>& windowNames);
    // Creates the Ogre camera "<name>RTTCam" and the rig that drives it, with its light.
    virtual std::unique_ptr<OmniCam> createCamera();
    void buildModel(const PhysicalObject_LibraryObject& definition);
    void resetCamera();

    std::string name;
    RttServices services;
    Ogre::SceneManager* sceneManager = nullptr;
    Ogre::Camera* camera = nullptr;
    std::unique_ptr<OmniCam> rig;
    Ogre::SceneNode* modelNode = nullptr;
    Ogre::Entity* modelEntity = nullptr;

private:
    void createModelNode();
    void addMounts(const std::vector<TurretMount>& mounts);
    void addMainEntity(const PhysicalObject_LibraryObject& definition);
    void addExtraParts(const PhysicalObject_LibraryObject& definition);
    bool isShowing(int kind, std::uint32_t idHash) const;
    bool showsModel() const;

    std::unique_ptr<RttTarget> target;
    std::vector<Ogre::SceneNode*> mountNodes;
    std::vector<std::pair<Ogre::SceneNode*, Ogre::Entity*>> extraParts;
    std::unique_ptr<ToonEdgeForRtt> toonEdge;
    bool blankPending = true; // the empty texture is still to be drawn
};
