/*
 * Lets proxies run against a map without the game's screens. ProxyMapTest builds the scene and
 * camera and hands them, with the sector world, to RecordingTacticalMap, which the tests pass to
 * the proxies. Calls from a proxy end in the map's public vectors, where a test reads them; in the
 * other direction a test sets fields such as viewMode or heading, and the proxy gets them through
 * the getters. Proxies that are locals of a test body are gone before the fixture destroys the
 * scene.
 */
#pragma once
// A tactical map for the proxy tests: the sector world of CombatWorld (shipped definitions, box meshes),
// a tactical scene of its own, a camera in it looking down at the origin from above and behind, and a map
// that records what the proxies ask of it (forgotten nodes, explosions, particle effects, asset entries).
#include "data/ObjectType.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "framework/Hash.h"
#include "support/CombatWorld.h"
#include "tactical/TacticalIconSets.h"
#include "tactical/TacticalMap.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// An asset list entry that keeps what it was told.
class RecordedAssetEntry : public TacticalAssetEntry
{
public:
    void setText(const std::string& value) override { text = value; }
    void setTextColour(const Ogre::ColourValue& value) override { colour = value; }
    std::string text;
    Ogre::ColourValue colour = Ogre::ColourValue::Black;
};

// Owns its records, asset entries and icon sets. The scene, the camera and the world belong to
// others and must exist for as long as proxies use the map.
class RecordingTacticalMap : public TacticalMap
{
public:
    RecordingTacticalMap(Ogre::SceneManager* scene, Ogre::Camera* camera, WorldFactory& world)
        : scene(scene), camera(camera), world(world)
    {}

    Ogre::SceneManager* getTacticalScene() const override { return scene; }
    // Falls back to the tactical scene while currentScene is null, so a test sets it only where
    // the two scenes must differ.
    Ogre::SceneManager* getCurrentScene() const override { return currentScene ? currentScene : scene; }
    Ogre::Camera* getCurrentCamera() const override { return camera; }
    TacticalViewMode getViewMode() const override { return viewMode; }
    bool isFactionHighlightOn() const override { return factionHighlight; }
    TacticalIconSets& getIconSets() override { return iconSets; }
    WorldFactory& getWorld() const override { return world; }
    // Keeps a copy of the name, which stays readable even if the node is destroyed after this
    // call.
    void forgetSceneNode(Ogre::SceneNode* node) override { forgottenNodes.push_back(node->getName()); }
    void forgetTacticalObject(TacticalObject&) override {}
    void spawnExplosion(const TacticalExplosion& request) override { explosions.push_back(request); }
    // Records the template name, drops the second string and makes nothing, so the calling proxy
    // has to go on with a null particle system.
    platform::ParticleSystem* createParticleSystem(const std::string& templateName, const std::string&) override
    {
        effects.push_back(templateName);
        return nullptr;
    }
    void destroyParticleSystem(platform::ParticleSystem*) override {}
    // The map keeps ownership. The plain pointer stays good while the vector grows, because only
    // the unique_ptrs move and not the entries they hold.
    TacticalAssetEntry* addAssetListEntry(PhysicalTacticalObject&) override
    {
        entries.push_back(std::make_unique<RecordedAssetEntry>());
        return entries.back().get();
    }
    void removeAssetListEntry(TacticalAssetEntry* entry) override
    {
        // Entries are matched by address, and the loop is left right after erase because that
        // invalidates the iterator. A pointer that isn't in the list, null included, falls through
        // to the failure, which marks the test as failed without stopping it.
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->get() == entry) {
                entries.erase(it);
                return;
            }
        }
        ADD_FAILURE() << "an asset entry that the map did not make was given back";
    }
    // Ignores the position and returns whatever the test put into the list.
    std::vector<ShipTacticalObject*> findShipProxiesHeadingTo(const Ogre::Vector3&) override { return heading; }

    Ogre::SceneManager* scene;
    Ogre::SceneManager* currentScene = nullptr;
    Ogre::Camera* camera;
    WorldFactory& world;
    TacticalViewMode viewMode = TacticalViewMode::TacticalScene;
    bool factionHighlight = false;
    TacticalIconSets iconSets{16.0f / 9.0f};
    std::vector<std::string> forgottenNodes;
    std::vector<TacticalExplosion> explosions;
    std::vector<std::string> effects;
    std::vector<std::unique_ptr<RecordedAssetEntry>> entries;
    std::vector<ShipTacticalObject*> heading;
};

class ProxyMapTest : public CombatWorld
{
protected:
    ProxyMapTest()
        : tacticalScene(Ogre::Root::getSingleton().createSceneManager()), camera(makeCamera(tacticalScene)),
          map(tacticalScene, camera, *world)
    {
        for (const char* mesh : {"unitMarkerCircle.mesh", "unitNavCircle.mesh", "unitGoToCircle.mesh"})
            combat::boxMesh(mesh, Ogre::Vector3(2, 0.2f, 2));
        for (const char* name :
             {"Objective/mSelected", "Objective/mUnselected", "Tactical/navObjSelected", "Tactical/navObjUnselected",
              "Line/Green", "Tactical/Turret", "Tactical/SelectedTurret", "Tactical/Green", "Tactical/Asteroid",
              "Line/Cyan", "Line/Red"}) {
            // Materials belong to Ogre's manager and not to this fixture, so one from an earlier
            // test may still be there, and creating a second of the same name throws.
            if (!Ogre::MaterialManager::getSingleton().resourceExists(name))
                Ogre::MaterialManager::getSingleton().create(name, "General");
        }
    }
    // A box mesh for the mesh of each definition that the tests make objects of and that has none yet.
    static void boxMeshesOf(const std::vector<std::pair<const char*, ObjectType>>& definitions)
    {
        // An id without a definition of that kind is passed over without a failure. Definitions
        // that share a mesh get it once.
        for (const auto& [id, kind] : definitions) {
            const PhysicalObject_LibraryObject* definition = library().getPhysicalDefinition(hashString(id), kind);
            if (definition && !Ogre::MeshManager::getSingleton().resourceExists(definition->meshName))
                combat::boxMesh(definition->meshName, Ogre::Vector3(40, 20, 60));
        }
    }
    ~ProxyMapTest() override
    {
        // The icon sets have to go while the scene still exists. Left to the map's own destructor
        // they would go too late, since members are destroyed after this body.
        map.iconSets.reset();
        Ogre::Root::getSingleton().destroySceneManager(tacticalScene);
    }

    // Static, because it runs in the initialiser list before the fixture is complete. It works
    // once per scene, as Ogre refuses a second camera of the same name there.
    static Ogre::Camera* makeCamera(Ogre::SceneManager* scene)
    {
        Ogre::Camera* made = scene->createCamera("test camera");
        made->setAspectRatio(16.0f / 9.0f);
        made->setNearClipDistance(1);
        made->setFarClipDistance(100000);
        Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 2000, 3000));
        node->attachObject(made);
        // The direction is worked out from the node's position, which is therefore set first. The
        // origin is about 3606 units away (the root of 2000² + 3000²), well between the clip
        // distances 1 and 100000.
        node->lookAt(Ogre::Vector3::ZERO, Ogre::Node::TS_WORLD);
        return made;
    }

    // Ogre's matrices act on column vectors, so the view on the right is applied first and the
    // projection second.
    Ogre::Matrix4 viewProjection() const { return camera->getProjectionMatrix() * camera->getViewMatrix(); }

    // Members are built in the order they stand here: the camera needs the scene, and the map
    // needs both.
    Ogre::SceneManager* tacticalScene;
    Ogre::Camera* camera;
    RecordingTacticalMap map;
};
