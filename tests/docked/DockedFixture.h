#pragma once
// A docked mode over the game's layouts on the GUI's null renderer and a windowless engine, docked at a
// fake map's base, with the default key map. The GUI system lives for the whole test program; the engine and the docked
// mode for one test.
#include <gtest/gtest.h>

#include <CEGUI/CEGUI.h>

#include <memory>

#include <OgreRoot.h>

#include "docked/Docked.h"
#include "docked/FakeDockedMap.h"
#include "docked/RecordingDockedHost.h"
#include "framework/GuiHelpers.h"
#include "frontend/ControlMapping.h"
#include "frontend/FakeInput.h"
#include "support/GuiTestSystem.h"
#include "support/HeadlessOgre.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"
#include "view/FixedCameraEnvironment.h"

class DockedFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    void SetUp() override
    {
        map.roles = {{Commodity::Food, TradeRole::Retailer},
                     {Commodity::Ore, TradeRole::Producer},
                     {Commodity::Energy, TradeRole::Consumer}};
        docked = std::make_unique<Docked>(host, Docked::Services{Ogre::Root::getSingleton(), nullptr, environment,
                                                                 library, nullptr, mapping.tacticalCommands.get()});
        docked->setMapLink(&map);
    }
    void TearDown() override { docked.reset(); }

    // Fires a window's event as the GUI does on a click or a hover.
    static void fire(const std::string& path, const CEGUI::String& event)
    {
        CEGUI::WindowEventArgs args(getWindow(path));
        getWindow(path)->fireEvent(event, args);
    }
    static void click(const std::string& path) { fire(path, CEGUI::PushButton::EventClicked); }
    static std::string rootName() { return guiContext().getRootWindow()->getName().c_str(); }
    static bool visible(const std::string& path) { return getWindow(path)->isVisible(); }
    static bool enabled(const std::string& path) { return !isWindowDisabled(path); }

    // The default key map, read from devices a test holds keys and buttons on.
    TempFolder folder;
    ScopedBaseFolder base{folder.path()};
    FakeDevices input;
    ControlMapping mapping{input.devices()};
    HeadlessOgre ogre;
    FixedCameraEnvironment environment;
    RecordingDockedHost host;
    FakeDockedMap map;
    // The definitions the docked mode gets (none unless a test sets them before this SetUp).
    const DataLibrary* library = nullptr;
    std::unique_ptr<Docked> docked;
};
