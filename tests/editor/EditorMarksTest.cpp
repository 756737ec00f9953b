// What the editor draws for a selection: one shared set of screen marks, each over its object, and the
// line from a selected ship or station to what it is linked to.
#include "InstantEditorFixture.h"

#include "editor/Station_Object.h"
#include "framework/Hash.h"

#include <OGRE/OgreBillboard.h>
#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreMaterialManager.h>

namespace {

using EditorMarksTest = InstantEditorFixture;

// An object with no line, or with a line that has no section yet, gives an empty name. A
// comparison with a material then simply fails, instead of following a null pointer or reading the
// front of an empty list.
std::string lineMaterial(const Object& object)
{
    const Ogre::ManualObject* line = object.linkLine().line();
    return line && !line->getSections().empty() ? line->getSections().front()->getMaterialName() : std::string();
}

// The line materials, as the game's resources define them.
void defineLineMaterials()
{
    // The material manager is shared and Ogre throws when a name is created twice in one group, so
    // a material that is already there is left alone.
    for (const char* name : {"Tactical/Green", "Tactical/Red"})
        if (!Ogre::MaterialManager::getSingleton().resourceExists(name, "General"))
            Ogre::MaterialManager::getSingleton().create(name, "General");
}

TEST_F(EditorMarksTest, SelectedObjectsOfEveryFactionShareOneSetOfMarksPlacedOverThem)
{
    Object* raider = place(ObjectType::Ship, "raider", {300, 0, 0});
    Object* pirate = place(ObjectType::Ship, "raider", {-300, 0, 300});
    pirate->setFaction(hashString("pirates"));
    EXPECT_EQ(editor->markers().set(), nullptr) << "no set before the first selection";

    // The first flag is Shift. It stays down for both clicks, so the second one adds the pirate
    // instead of replacing the raider.
    holdModifiers(true, false, false);
    leftClickOn({300, 0, 0});
    leftClickOn({-300, 0, 300});
    // This pointer is read again at the end of the test, so the set has to outlive a faction
    // change and the removal of its last mark.
    Ogre::BillboardSet* set = editor->markers().set();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getName(), "Friendly Marker BBSet");
    // Both marks count in this one set although the ships belong to different factions.
    EXPECT_EQ(set->getNumBillboards(), 2);

    editor->update(0.01f);
    for (const Object* object : {raider, pirate}) {
        // The screen position runs from 0 to 1 with y downwards, while a mark lies in -1 to 1 with
        // y upwards. A ship seen at (0.75, 0.25) therefore has its mark at (0.5, 0.5).
        const Ogre::Vector2 screen = screenOf(object->getPosition());
        ASSERT_NE(object->selectionMark(), nullptr);
        const Ogre::Vector3 at = object->selectionMark()->getPosition();
        EXPECT_NEAR(at.x, screen.x * 2 - 1, 0.01f);
        EXPECT_NEAR(at.y, 1 - screen.y * 2, 0.01f);
        EXPECT_FLOAT_EQ(at.z, 0.5f);
    }

    // A new faction makes the mark anew; deselecting takes it away.
    raider->setFaction(hashString("pirates"));
    // The count must stay at 2: the raider's old mark has to leave the set as its new one comes
    // in, or there would be 3.
    EXPECT_EQ(set->getNumBillboards(), 2);
    editor->selection().deselectAll();
    EXPECT_EQ(set->getNumBillboards(), 0);
    // The object has to drop its pointer along with the mark, or it would keep the address of a
    // billboard that is no longer in the set.
    EXPECT_EQ(raider->selectionMark(), nullptr);
}

TEST_F(EditorMarksTest, ASelectedLinkedObjectDrawsItsLineGreenToItsOwnSideAndRedToAnother)
{
    defineLineMaterials();
    auto* ship = static_cast<Ship_Object*>(place(ObjectType::Ship, "raider", {300, 0, 0}));
    Object* friendBase = place(ObjectType::AsteroidBase, "outpost", {-300, 0, 0});
    // The faction is copied from the ship, not named, so the green case holds whichever faction
    // placement gave the ship.
    friendBase->setFaction(ship->faction());
    Object* enemy = place(ObjectType::Ship, "wardrum", {0, 0, 400});
    enemy->setFaction(hashString("pirates"));
    ship->setTarget(friendBase);
    editor->update(0.01f);
    EXPECT_EQ(ship->linkLine().line(), nullptr) << "an unselected ship draws no line";

    leftClickOn({300, 0, 0});
    editor->update(0.01f);
    EXPECT_EQ(lineMaterial(*ship), "Tactical/Green");
    // The ship stays selected while its target changes, so the next update alone has to turn the
    // line from green to red.
    ship->setTarget(enemy);
    editor->update(0.01f);
    EXPECT_EQ(lineMaterial(*ship), "Tactical/Red");

    ship->clearLink();
    EXPECT_EQ(ship->linkLine().line(), nullptr) << "a cleared link takes its line at once";
    // Linking again is enough to bring the line back, as the ship is still selected. The assertion
    // below matters: without a line there, the check after deselecting would prove nothing.
    ship->setTarget(enemy);
    editor->update(0.01f);
    ASSERT_NE(ship->linkLine().line(), nullptr);
    editor->selection().deselectAll();
    EXPECT_EQ(ship->linkLine().line(), nullptr) << "deselecting takes the line";

    auto* station = static_cast<Station_Object*>(place(ObjectType::Station, "turret", {0, 0, -400}));
    station->setFaction(ship->faction());
    // A station is linked through its parent where a ship is linked through its target, yet both
    // are read through the same link line and follow the same colour rule.
    station->setParent(friendBase);
    leftClickOn({0, 0, -400});
    editor->update(0.01f);
    EXPECT_EQ(lineMaterial(*station), "Tactical/Green");
}

// The player and command marks: made and removed with their flags, back with a loaded scenario, placed over
// the ship while it is in view and hidden while it is not.
TEST_F(EditorMarksTest, PlayerAndCommandShipsCarryTheirMarksWhileInView)
{
    for (const char* material : {Ship_Object::playerMarkerMaterial, Ship_Object::commandMarkerMaterial})
        if (!Ogre::MaterialManager::getSingleton().resourceExists(material, "General"))
            Ogre::MaterialManager::getSingleton().create(material, "General");
    auto* ship = static_cast<Ship_Object*>(place(ObjectType::Ship, "raider", {20, 0, 10}));
    // Each mark's node is named after the ship's own node plus a suffix, which keeps the names of
    // two ships' marks apart. The name is kept here to look up the command mark's node after that
    // mark is gone.
    const std::string nodeName = ship->getSceneNode()->getName();
    ship->setPlayerShip(true);
    ship->setCommandShip(true);
    ASSERT_NE(ship->playerMarker(), nullptr);
    ASSERT_NE(ship->commandMarker(), nullptr);
    EXPECT_EQ(ship->playerMarker()->getNode()->getName(), nodeName + "player marker box");
    EXPECT_EQ(ship->commandMarker()->getNode()->getName(), nodeName + "command ship marker box");
    EXPECT_EQ(ship->playerMarker()->getQuad()->getSections().front()->getMaterialName(),
              Ship_Object::playerMarkerMaterial);
    // Ogre combines a query's mask with these flags by a bitwise AND, so zero matches no mask at
    // all.
    EXPECT_EQ(ship->playerMarker()->getQuad()->getQueryFlags(), 0u) << "marks are never picked";

    editor->update(0.01f);
    const Ogre::Vector2 screen = screenOf(ship->getPosition());
    ASSERT_TRUE(screen.x > 0 && screen.x < 1 && screen.y > 0 && screen.y < 1) << "the ship is in view";
    const Ogre::Vector3 at = ship->playerMarker()->getNode()->getPosition();
    EXPECT_NEAR(at.x, screen.x * 2 - 1, 0.01f);
    EXPECT_NEAR(at.y, 1 - screen.y * 2, 0.01f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    EXPECT_TRUE(ship->playerMarker()->getQuad()->getVisible());

    // The direction is a unit vector, so this puts the ship 2000 units straight behind the camera.
    // Such a point still projects to the middle of the screen, so a test of the screen range alone
    // would leave the marks showing.
    ship->setPosition(editor->camera().getCamera()->getDerivedPosition() -
                      editor->camera().getCamera()->getDerivedDirection() * 2000);
    editor->update(0.01f);
    EXPECT_FALSE(ship->playerMarker()->getQuad()->getVisible()) << "behind the camera";
    EXPECT_FALSE(ship->commandMarker()->getQuad()->getVisible());

    ship->setCommandShip(false);
    EXPECT_EQ(ship->commandMarker(), nullptr);
    // The scene node has to go as well as the mark. Its name would otherwise stay taken, and Ogre
    // throws when a second node is created under the same name.
    EXPECT_FALSE(headless::scene()->hasSceneNode(nodeName + "command ship marker box"));

    // The record is taken with the player flag on and the command flag off, so exactly one of the
    // two marks should come back. The ship is then fetched from the list, not through the earlier
    // pointer.
    const Scenario saved = editor->toScenario();
    editor->applyScenario(saved);
    auto* loaded = static_cast<Ship_Object*>(editor->objects().placed.front());
    EXPECT_NE(loaded->playerMarker(), nullptr);
    EXPECT_EQ(loaded->commandMarker(), nullptr);
}

} // namespace
