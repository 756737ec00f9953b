#pragma once
// A tactical controller over a combat world: the ship scene and the tactical scene are the headless
// engine's one scene, the host records cues, and the camera looks straight down on the origin from 3000
// above, so that a point (x, 0, z) lies on screen at about (0.5 + x / k, 0.5 + z / k).
#include "frontend/FakeInput.h"
#include "frontend/TacticalModeCommands.h"
#include "support/CombatWorld.h"
#include "support/RecordingSpaceHost.h"
#include "tactical/Tactical.h"
#include "tactical/TacticalObject.h"
#include "view/FixedCameraEnvironment.h"
#include "view/MapCam.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreMaterialManager.h>

#include <memory>
#include <string>

class TacticalFixture : public CombatWorld
{
protected:
    static constexpr float cameraHeight = 3000.0f;

    TacticalFixture()
    {
        // The icon sets' materials come with the game's content; the headless engine gets plain ones.
        for (int icon = 0; icon < static_cast<int>(TacticalIcon::Count); ++icon)
            Ogre::MaterialManager::getSingleton().createOrRetrieve(
                TacticalIconSets::styleOf(static_cast<TacticalIcon>(icon)).material,
                Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        Ogre::SceneManager* scene = combat::engine().ogre->sceneManager();
        host = std::make_unique<RecordingSpaceHost>(scene, scene);
        Tactical::Services services{environment, &commands, 1.0f};
        services.setMaterialScheme = [this](const std::string& scheme) { materialScheme = scheme; };
        tactical = std::make_unique<Tactical>(*host, *world, services);
        lookDown();
    }
    ~TacticalFixture() override { tactical.reset(); }

    void lookDown()
    {
        MapCam& rig = tactical->currentCamera();
        rig.placeAt(Ogre::Quaternion(Ogre::Degree(-90.0f), Ogre::Vector3::UNIT_X), Ogre::Vector3(0, cameraHeight, 0));
        rig.getCamera()->setAspectRatio(1.0f);
        rig.getCamera()->setFOVy(Ogre::Degree(60.0f));
        rig.getCamera()->setFarClipDistance(100000.0f);
    }

    // Where the world point lies on screen (0 to 1 across and down).
    Ogre::Vector2 screenOf(const Ogre::Vector3& point) const
    {
        const Ogre::Camera& camera = *tactical->getCurrentCamera();
        const Ogre::Vector4 clip = camera.getProjectionMatrix() * camera.getViewMatrix() * Ogre::Vector4(point);
        return {(1.0f + clip.x / clip.w) / 2.0f, (1.0f - clip.y / clip.w) / 2.0f};
    }

    // A ship of the faction with its AI running (orders go through the AI) and its proxy on the map.
    Ship* ship(const std::string& name, const std::string& faction, const Ogre::Vector3& position,
               const std::string& definition = "hornet")
    {
        Ship* made = addShip(definition, name, faction, position);
        made->setAIActive(true);
        tactical->addObject(made);
        return made;
    }

    // One frame of the world, in which the ships' AI takes up the orders it was given.
    void settle() { world->update(1.0f / 60.0f); }

    TacticalObject* proxyOf(const PhysicalObject* object) const { return tactical->objects().find(object); }

    // Runs the map camera until it hangs on the node it travels to (at most a simulated minute).
    void cameraArrives(const Ogre::SceneNode* node)
    {
        MapCam& rig = tactical->currentCamera();
        for (int step = 0; step < 600 && rig.parentNode() != node; ++step) {
            rig.setInput(0, 0, 0, 0.5f, 0.5f);
            rig.update(0.1f);
        }
    }

    // A left click at the object (press and release on the spot).
    void clickOn(const Ogre::Vector3& point)
    {
        pointAt(screenOf(point));
        tactical->releaseSelection(screenOf(point));
    }
    // A rectangle dragged between two world points.
    void drag(const Ogre::Vector3& from, const Ogre::Vector3& to)
    {
        pointAt(screenOf(to));
        tactical->releaseSelection(screenOf(from));
    }
    void rightClickOn(const Ogre::Vector3& point)
    {
        pointAt(screenOf(point));
        tactical->rightClick();
        settle();
    }

    // The pointer moves to the screen point (0 to 1 across and down), as the mouse reports it.
    void pointAt(const Ogre::Vector2& at) { tactical->mouseMoved({at.x, at.y}); }
    // The keyboard holds the modifier's key (none: no key), which the controller reads with its held keys.
    void hold(TacticalModifier modifier)
    {
        input.keyboard.releaseAll();
        if (modifier == TacticalModifier::Shift)
            input.keyboard.press({OIS::KC_LSHIFT});
        if (modifier == TacticalModifier::Ctrl)
            input.keyboard.press({OIS::KC_LCONTROL});
        if (modifier == TacticalModifier::Alt)
            input.keyboard.press({OIS::KC_LMENU});
        tactical->processHeldKeys();
    }

    FixedCameraEnvironment environment;
    FakeDevices input;
    TacticalModeCommands commands{input.devices(false)};
    std::unique_ptr<RecordingSpaceHost> host;
    // The main viewport's material scheme as the controller last set it.
    std::string materialScheme = Ogre::MaterialManager::DEFAULT_SCHEME_NAME;
    std::unique_ptr<Tactical> tactical;
};
