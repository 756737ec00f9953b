// The key commands that reach past the selection and the orders (the faction highlight, switching to the
// selected ship, a class picked from the fleet panel, crew control, escape from a placement) and what the map
// shows of the world besides its objects: area-of-effect fields, the sun's light and explosions.
#include "TacticalFixture.h"

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Sun_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/NameTablesObjects.h"
#include "objects/AreaOfEffectObject.h"
#include "objects/DistantSun.h"
#include "objects/ExplosionManager.h"
#include "tactical/AreaOfEffectTacticalObject.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreLight.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreSubEntity.h>

#include <algorithm>
#include <functional>

namespace {

class TacticalCommandsTest : public TacticalFixture
{
protected:
    std::string guiLine() const { return world->getMessages().get(WorldFactory::GuiLine).text; }
    bool hostWasAsked(const std::string& call) const
    {
        return std::find(host->calls.begin(), host->calls.end(), call) != host->calls.end();
    }
};

TEST_F(TacticalCommandsTest, TheFactionHighlightTogglesInTheShipSceneViewOnly)
{
    ship("own", "player", {0, 0, 0});
    tactical->setViewMode(static_cast<int>(TacticalViewMode::ShipScene));
    tactical->executeCommand(TacticalCommand::Highlight);
    EXPECT_TRUE(tactical->isFactionHighlightOn());
    EXPECT_EQ(guiLine(), "Faction Highlight: [colour='FF00FF00']On");
    tactical->executeCommand(TacticalCommand::Highlight);
    EXPECT_FALSE(tactical->isFactionHighlightOn());
    EXPECT_EQ(guiLine(), "Faction Highlight: [colour='FFFF0000']Off");

    tactical->executeCommand(TacticalCommand::Highlight);
    tactical->setViewMode(static_cast<int>(TacticalViewMode::TacticalScene));
    EXPECT_FALSE(tactical->isFactionHighlightOn()) << "leaving the ship-scene view switches it off";
    tactical->executeCommand(TacticalCommand::Highlight);
    EXPECT_FALSE(tactical->isFactionHighlightOn()) << "the tactical scene has no faction highlight";
}

// The highlight tints the world's own ships (the ship view shows them after the mode): leaving the mode or the
// ship-scene view while it is on puts every object's neutral outline, (0, 0, 0, 0.8), back on its hull.
TEST_F(TacticalCommandsTest, LeavingTheModeOrTheShipSceneViewTakesTheFactionColoursOffTheShips)
{
    // The shipped raiders' record gives them their highlight colour.
    overworld.factions.push_back(
        std::make_unique<Faction>(world->getLibrary()->getFaction(hashString("raiders")), nullptr));
    Ship* raider = ship("raider", "raiders", {600, 0, 0});
    const auto outline = [](const Ship* of) { return of->getEntity()->getSubEntity(0)->getCustomParameter(0); };
    const Ogre::Vector4 neutral(0.0f, 0.0f, 0.0f, 0.8f);
    const struct
    {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"exit to ship mode", [this] { tactical->exit(); }},
        {"to the own scene", [this] { tactical->setViewMode(static_cast<int>(TacticalViewMode::TacticalScene)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tactical->setViewMode(static_cast<int>(TacticalViewMode::ShipScene));
        tactical->enter(nullptr, false);
        tactical->executeCommand(TacticalCommand::Highlight);
        ASSERT_EQ(outline(raider), Ogre::Vector4(1.0f, 0.35f, 0.1f, 1.0f));
        c.leave();
        EXPECT_FALSE(tactical->isFactionHighlightOn());
        EXPECT_EQ(outline(raider), neutral);
        tactical->exit();
    }
}

// The lit hulls draw their rim pass only under the faction highlight's material scheme: the main viewport takes it
// while the highlight is on over the ship scene and goes back to the default scheme whenever the highlight goes,
// so that no other view (ship mode, a cutscene, the tactical scene) pays for a second pass per hull.
TEST_F(TacticalCommandsTest, TheViewportTakesTheRimSchemeOnlyWhileTheFactionHighlightIsOn)
{
    ship("own", "player", {0, 0, 0});
    const std::string plain = Ogre::MaterialManager::DEFAULT_SCHEME_NAME;
    tactical->enter(nullptr, false);
    tactical->setViewMode(static_cast<int>(TacticalViewMode::TacticalScene));
    tactical->executeCommand(TacticalCommand::Highlight);
    EXPECT_EQ(materialScheme, plain) << "the tactical scene has no faction highlight";
    tactical->exit();

    const struct
    {
        const char* name;
        std::function<void()> off;
    } cases[] = {
        {"the highlight key again", [this] { tactical->executeCommand(TacticalCommand::Highlight); }},
        {"exit to ship mode or a cutscene", [this] { tactical->exit(); }},
        {"to the tactical scene", [this] { tactical->setViewMode(static_cast<int>(TacticalViewMode::TacticalScene)); }},
        {"the mode deleted", [this] { tactical.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tactical);
        tactical->setViewMode(static_cast<int>(TacticalViewMode::ShipScene));
        tactical->enter(nullptr, false);
        EXPECT_EQ(materialScheme, plain) << "the ship scene without the highlight";
        tactical->executeCommand(TacticalCommand::Highlight);
        EXPECT_EQ(materialScheme, "FactionRim");
        ship(std::string("added ") + c.name, "player", {300, 0, 0});
        EXPECT_EQ(materialScheme, "FactionRim") << "a hull added under the highlight keeps it";
        c.off();
        EXPECT_EQ(materialScheme, plain);
        if (tactical)
            tactical->exit();
    }
}

// On the main screen the follow key takes the camera to the master selection, and a second press lets it
// move freely again; without a selection it goes to the flown ship's proxy, and with nothing at all it does
// nothing.
TEST_F(TacticalCommandsTest, TheFollowKeyFollowsTheMasterSelectionAndASecondPressLetsGo)
{
    tactical->executeCommand(TacticalCommand::Follow);
    EXPECT_TRUE(host->cues.empty()) << "nothing to follow";

    Ship* wing = ship("wing", "player", {300, 0, 0});
    tactical->selection().select(proxyOf(wing), false);
    tactical->executeCommand(TacticalCommand::Follow);
    EXPECT_EQ(guiLine(), "Camera mode now set to FOLLOW...");
    EXPECT_EQ(host->lastCue(), "goToPoint00");
    cameraArrives(proxyOf(wing)->getNode());
    ASSERT_EQ(tactical->currentCamera().parentNode(), proxyOf(wing)->getNode());

    world->getMessages().set(WorldFactory::GuiLine, "", 0.0f);
    tactical->executeCommand(TacticalCommand::Follow);
    EXPECT_NE(tactical->currentCamera().parentNode(), proxyOf(wing)->getNode());
    EXPECT_EQ(guiLine(), "") << "letting go is not following";
}

TEST_F(TacticalCommandsTest, SwitchToThisShipFliesTheSelectedOwnShipInShipModeAndRefusesAnythingElse)
{
    Ship* wing = ship("wing", "player", {0, 0, 0});
    Ship* raider = ship("raider", "pirates", {600, 0, 0});
    tactical->selection().select(proxyOf(raider), false);
    tactical->executeCommand(TacticalCommand::SwitchToThisShip);
    EXPECT_EQ(host->lastCue(), "deny01");
    EXPECT_FALSE(hostWasAsked("enterShipMode"));

    tactical->selection().select(proxyOf(wing), false);
    tactical->executeCommand(TacticalCommand::SwitchToThisShip);
    EXPECT_TRUE(hostWasAsked("setTarget"));
    EXPECT_TRUE(hostWasAsked("enterShipMode")) << "the switch goes on into ship mode";
    EXPECT_EQ(tactical->getFocusShip(), proxyOf(wing));
}

TEST_F(TacticalCommandsTest, AClassFromTheFleetPanelSelectsItsShipsSaysSoAndSwallowsTheClick)
{
    Ship* first = ship("first", "player", {0, 0, 0});
    Ship* second = ship("second", "player", {300, 0, 0});
    ship("raider", "pirates", {600, 0, 0});
    const int shipClass = first->getShipClass();

    tactical->selectAllShipsOfClass(shipClass + 1);
    EXPECT_EQ(guiLine(), "No ships to select...");
    EXPECT_TRUE(tactical->selection().isEmpty());
    tactical->executeCommand(TacticalCommand::MouseSelect);
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::Gui) << "the panel's click does not reach the map";

    tactical->selectAllShipsOfClass(shipClass);
    EXPECT_EQ(tactical->selection().ships(), (TacticalSelection::Proxies{proxyOf(first), proxyOf(second)}));
    EXPECT_EQ(guiLine(),
              "[colour='FF00FF00']" + shipClassUpperText(shipClass) + "[colour='FFFFFFFF'] ships selected...");
}

TEST_F(TacticalCommandsTest, CrewControlAcknowledgesAndEscapeFromAPlacementAddsNoReturnCue)
{
    Ship* own = ship("own", "player", {0, 0, 0});
    tactical->setFocusShip(own);
    tactical->setCrewControl(!own->isAIActive());
    EXPECT_EQ(host->lastCue(), "goToPoint00");

    tactical->selection().select(proxyOf(own), false);
    pointAt({0.8f, 0.2f});
    tactical->rightClick();
    ASSERT_EQ(tactical->getScreen(), TacticalScreen::MoveOrder);
    const std::size_t cues = host->cues.size();
    EXPECT_TRUE(tactical->escapePressed());
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
    EXPECT_EQ(host->cues.size(), cues);
}

// A field shown on the map gets its effect there, which follows the field and goes with it; the sun of the
// sector lights the tactical scene from where it stands, in its colours.
TEST_F(TacticalCommandsTest, FieldsAndTheSunShowOnTheMapAndExplosionsPlayOnlyWhileItIsShown)
{
    AreaOfEffectObject* field =
        world->getFactories().createAreaOfEffect(hashString("radiationField01"), {300, 0, 0}, Ogre::Vector3::ZERO);
    AreaOfEffectObject* other =
        world->getFactories().createAreaOfEffect(hashString("radiationField01"), {-300, 0, 0}, Ogre::Vector3::ZERO);
    ASSERT_NE(field, nullptr);
    tactical->addAreaOfEffect(field);
    tactical->addAreaOfEffect(other);
    ASSERT_EQ(tactical->getAreaOfEffects().size(), 2u);
    tactical->removeAreaOfEffect(field);
    ASSERT_EQ(tactical->getAreaOfEffects().size(), 1u);
    EXPECT_EQ(&tactical->getAreaOfEffects().front()->getField(), other);
    tactical->enter(nullptr, false);
    tactical->update(0.02f);
    EXPECT_TRUE(tactical->getAreaOfEffects().front()->getNode()->getPosition().positionEquals({-300, 0, 0}, 0.01f));
    tactical->clearAreaOfEffects();
    EXPECT_TRUE(tactical->getAreaOfEffects().empty());

    DistantSun* sun = world->getFactories().createDistantSun(hashString("sunFlare01"), {5000, 2000, -8000},
                                                             Ogre::Quaternion::IDENTITY, 1);
    ASSERT_NE(sun, nullptr);
    tactical->placeSunLight(sun);
    const Ogre::Light* light = tactical->getSunLight();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getType(), Ogre::Light::LT_POINT);
    EXPECT_TRUE(light->getDerivedPosition().positionEquals(sun->getPosition(), 0.01f));
    EXPECT_EQ(light->getDiffuseColour(), sun->getDefinition()->diffuseColor);
    EXPECT_EQ(light->getSpecularColour(), sun->getDefinition()->specularColor);
    tactical->placeSunLight(sun);
    EXPECT_NE(tactical->getSunLight(), nullptr) << "a second sun replaces the light";

    ASSERT_NE(tactical->getExplosions(), nullptr);
    const TacticalExplosion blast{{0, 0, 0}, hashString("explode00"), Ogre::Quaternion::IDENTITY, false};
    tactical->spawnExplosion(blast);
    ASSERT_NE(tactical->getExplosions()->findPool(blast.definitionHash), nullptr);
    EXPECT_EQ(tactical->getExplosions()->findPool(blast.definitionHash)->active.size(), 1u);
    tactical->exit();
    tactical->spawnExplosion(blast);
    EXPECT_EQ(tactical->getExplosions()->findPool(blast.definitionHash)->active.size(), 1u)
        << "nothing plays while the map is not shown";
}

} // namespace
