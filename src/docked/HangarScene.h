#pragma once
// The hangar set behind the docked screens: the interior ("hangarInterior.mesh", a hall with the bay's well), the
// three hangar doors from their definitions ("largeDoor00" over the bay for ordinary ships, "hugeDoor00"
// for ships of the large bay, the decorative "regularDoor00" that opens for the walking camera) and the
// player's ship in the bay on its lift with its weapon and turret models, its definition's and its fitted
// upgrades' (not those kept out of the hangar), and the cargo pods the player carries.
// The bay ship's model comes from the flown ship's definition, which the map hands over, so it is right after
// a purchase too.
//
// Sounds: the lift arm's "armMoving00" (on the arm at the bay) while an ordinary ship rides the lift, and
// "largeShipHover00" on a ship of the large bay while it hovers in or out, made on first use; when the ride
// ends both fade out over half a second and the hover sound is dropped, to be made again on the next ride.
//
// Behind it all stands the background: the sky, a wire cage around the whole scene ("wireCage.mesh", made but
// left unattached, so it is not drawn) and a far-reaching light of its own mask (16) that lights nothing of the
// set.
//
// The hall, the bay ship and its weapon and turret models are static bodies of the docked physics world, so the
// walking camera collides with them; the lift carries the ship's bodies along.
//
// Edge cases: a door whose definition or model is missing is not built (the lift does not wait on it);
// without a flown ship there is no bay ship and the lift moves nothing; a ship that only docks at large
// docks never enters the bay.
#include <OgreVector.h>

#include <memory>
#include <vector>

#include "docked/BayLift.h"
#include "docked/HangarDoor.h"
#include "docked/SceneSoundMaker.h"
#include "docked/ShipModelParts.h"

namespace Ogre {
class Entity;
class Light;
class SceneManager;
class SceneNode;
} // namespace Ogre
class DataLibrary;
class DockedPhysics;
class Ship_LibraryObject;
class btRigidBody;

class HangarScene : public BayLiftScene
{
public:
    // How high above its resting place (its definition's "shipHangarPosition", raised by its
    // "shipHangarYOffset") a ship waits to come down.
    static constexpr float liftHeight = 50.0f;

    // Without a physics world (physics null) the set has no collision bodies.
    HangarScene(Ogre::SceneManager* sceneManager, const DataLibrary* library,
                HangarDoor::CameraDistance distanceToCamera, SceneSoundMaker makeSound = {},
                DockedPhysics* physics = nullptr);
    ~HangarScene();
    HangarScene(const HangarScene&) = delete;
    HangarScene& operator=(const HangarScene&) = delete;

    // Builds the set with the flown ship above the bay and starts the docking lift.
    void build(const Ship_LibraryObject* flown);
    // The flown ship changed: it is lifted in through the bay door.
    void changeFlownShip(const Ship_LibraryObject* flown);
    // Steps the lift and the door the walker opens; true on the step that door comes to rest open.
    bool update(float frameTime);
    void setVisible(bool visible);
    // The pods the player's ship carries, shown on the bay ship now and on every ship the lift brings in.
    void setBayCargo(const std::vector<CargoPodTerms>& cargo);
    // The weapon and turret mounts that the flown ship's fitted upgrades add to its definition's own; the bay
    // shows them on the next ship the lift brings in.
    void setFittedMounts(std::vector<TurretMount> mounts) { fittedMounts = std::move(mounts); }
    // The six hangar lights light the set only: the preview stand has its camera's light instead. Creating
    // them again while they exist makes no second set.
    void createHangarLights();
    void destroyHangarLights();
    const std::vector<Ogre::Light*>& hangarLights() const { return lights; }
    // Before a battle or the editor: the lift's and the doors' sounds fade out.
    void stopSounds();

    const BayLift& lift() const { return bayLift; }
    Ogre::Entity* background() const { return backgroundEntity; }
    Ogre::SceneNode* backgroundCage() const { return backgroundNode; }
    Ogre::Light* backgroundLit() const { return backgroundLight; }
    Ogre::SceneNode* bayShipNode() const { return shipNode; }
    // The lift arm that carries an ordinary bay ship (none for a ship of the large bay).
    Ogre::Entity* liftArm() const { return armEntity; }
    const ShipModelParts& bayParts() const { return bayPartModels; }
    const ShipModelParts& bayPods() const { return bayPodModels; }
    HangarDoor* door(const char* name) const;

    // BayLiftScene.
    bool hasBayShip() const override { return shipNode != nullptr; }
    bool largeBayShip() const override;
    BayDoor* bayDoor() override;
    void moveBayShip(const Ogre::Vector3& offset) override;
    bool swapBayShip() override;
    float liftDistance() const override;
    float largeLoweringTime() const override { return liftDistance() / BayLift::hoverSpeed; }
    void playLiftSound() override;
    void fadeLiftSounds() override;

private:
    void buildBackground();
    void removeBackground();
    void buildInterior();
    void buildDoor(const char* name, const HangarDoor::Placement& placement, bool followsCamera);
    void removeBayShip();
    void createShipArm(float heightOffset);
    btRigidBody* createStaticBody(Ogre::SceneNode* node, Ogre::Entity* entity);
    void createBayBodies();
    void removeBayBodies();
    // The bay ship's bodies follow its nodes' places (they keep their turn).
    void syncBayBodies();
    void removeShipArm();
    void placeBayShip(const Ship_LibraryObject& definition);
    void playSound(std::unique_ptr<SceneSound>& sound, const char* soundName, Ogre::SceneNode* node);

    Ogre::SceneManager* sceneManager;
    const DataLibrary* library;
    HangarDoor::CameraDistance distanceToCamera;
    SceneSoundMaker makeSound;
    DockedPhysics* physics;
    btRigidBody* interiorBody = nullptr;
    btRigidBody* shipBody = nullptr;
    std::vector<btRigidBody*> partBodies;
    Ogre::Entity* interior = nullptr;
    Ogre::SceneNode* interiorNode = nullptr;
    std::vector<Ogre::Light*> lights;
    Ogre::Entity* backgroundEntity = nullptr;
    Ogre::SceneNode* backgroundNode = nullptr;
    Ogre::Light* backgroundLight = nullptr;
    std::vector<std::unique_ptr<HangarDoor>> doors;
    const Ship_LibraryObject* bayShip = nullptr;
    const Ship_LibraryObject* flownShip = nullptr;
    Ogre::Entity* shipEntity = nullptr;
    Ogre::SceneNode* shipNode = nullptr;
    Ogre::SceneNode* armNode = nullptr;
    Ogre::Entity* armEntity = nullptr;
    ShipModelParts bayPartModels{sceneManager, library};
    ShipModelParts bayPodModels{sceneManager, library};
    std::vector<CargoPodTerms> bayCargo;
    std::vector<TurretMount> fittedMounts;
    std::unique_ptr<SceneSound> armSound;
    std::unique_ptr<SceneSound> hoverSound;
    BayLift bayLift{*this};
};
