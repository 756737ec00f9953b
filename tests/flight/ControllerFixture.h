#pragma once
// A game in space with the ship controller over a small fleet (see Controller below).
#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <string>

#include "data/Faction.h"
#include "flight/ShipController.h"
#include "framework/Hash.h"
#include "frontend/FakeInput.h"
#include "frontend/ShipModeCommands.h"
#include "game/GameFixture.h"
#include "ships/Ship.h"
#include "support/GuiTestSystem.h"
#include "view/ShipCam.h"
#include "world/WorldFactory.h"

// A game in space whose world holds the player's ship at the origin, facing -Z, and three others: two
// pirates ahead (the nearer first) and a ship of the player's own side; the controller is made over them
// with the default ship-mode key map over a keyboard the test holds keys down on, and the HUD on the GUI without
// a window.
class Controller : public GameFixture
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    Controller()
    {
        shell.gui = true;
        shell.shipModeCommands = &keyMap;
        enterSpace();
        player = addShip("player", "Kestrel", true, Ogre::Vector3::ZERO, &own);
        nearPirate = addShip("pirate1", "Raider One", false, Ogre::Vector3(0, 0, -300), &pirates);
        farPirate = addShip("pirate2", "Raider Two", false, Ogre::Vector3(0, 0, -900), &pirates);
        wingman = addShip("wing", "Wingman", false, Ogre::Vector3(100, 0, 0), &own);
        game.deleteShipController();
        game.ensureShipController(true);
        controller = game.getShipController();
        controller->enterShipMode(false, nullptr, false);
    }
    ~Controller() override { game.exit(); }

    Ship* addShip(const std::string& name, const std::string& shown, bool playerShip, const Ogre::Vector3& at,
                  Faction* side)
    {
        WorldFactory* world = game.getWorld();
        auto* ship = new Ship(world, name, shown, nullptr, playerShip, Ogre::Quaternion::IDENTITY, at, 0u);
        world->insertObject(ship);
        ship->setFactionPointer(side);
        return ship;
    }
    std::string guiLine() const { return game.getWorld()->getMessages().get(WorldFactory::GuiLine).text; }
    void press(OIS::KeyCode key) { controller->onKeyPressed(key); }
    // Frames until the camera's transitions are over.
    void settle()
    {
        for (int i = 0; i < 240; ++i)
            controller->update(1.0f / 60.0f);
    }

    // The keyboard the key map polls for held keys: every key up unless a test holds it down.
    FakeKeyboard keyboard;
    ShipModeCommands keyMap{InputDevices{&keyboard, nullptr, {}}};
    Faction own{nullptr, 0, hashString("player")};
    Faction pirates{nullptr, 8, hashString("pirates")};
    Ship* player = nullptr;
    Ship* nearPirate = nullptr;
    Ship* farPirate = nullptr;
    Ship* wingman = nullptr;
    ShipController* controller = nullptr;
};
