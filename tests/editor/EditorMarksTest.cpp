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

std::string lineMaterial(const Object& object)
{
    const Ogre::ManualObject* line = object.linkLine().line();
    return line && !line->getSections().empty() ? line->getSections().front()->getMaterialName() : std::string();
}

// The line materials, as the game's resources define them.
void defineLineMaterials()
{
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

    holdModifiers(true, false, false);
    leftClickOn({300, 0, 0});
    leftClickOn({-300, 0, 300});
    Ogre::BillboardSet* set = editor->markers().set();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getName(), "Friendly Marker BBSet");
    EXPECT_EQ(set->getNumBillboards(), 2);

    editor->update(0.01f);
    for (const Object* object : {raider, pirate}) {
        const Ogre::Vector2 screen = screenOf(object->getPosition());
        ASSERT_NE(object->selectionMark(), nullptr);
        const Ogre::Vector3 at = object->selectionMark()->getPosition();
        EXPECT_NEAR(at.x, screen.x * 2 - 1, 0.01f);
        EXPECT_NEAR(at.y, 1 - screen.y * 2, 0.01f);
        EXPECT_FLOAT_EQ(at.z, 0.5f);
    }

    // A new faction makes the mark anew; deselecting takes it away.
    raider->setFaction(hashString("pirates"));
    EXPECT_EQ(set->getNumBillboards(), 2);
    editor->selection().deselectAll();
    EXPECT_EQ(set->getNumBillboards(), 0);
    EXPECT_EQ(raider->selectionMark(), nullptr);
}

TEST_F(EditorMarksTest, ASelectedLinkedObjectDrawsItsLineGreenToItsOwnSideAndRedToAnother)
{
    defineLineMaterials();
    auto* ship = static_cast<Ship_Object*>(place(ObjectType::Ship, "raider", {300, 0, 0}));
    Object* friendBase = place(ObjectType::AsteroidBase, "outpost", {-300, 0, 0});
    friendBase->setFaction(ship->faction());
    Object* enemy = place(ObjectType::Ship, "wardrum", {0, 0, 400});
    enemy->setFaction(hashString("pirates"));
    ship->setTarget(friendBase);
    editor->update(0.01f);
    EXPECT_EQ(ship->linkLine().line(), nullptr) << "an unselected ship draws no line";

    leftClickOn({300, 0, 0});
    editor->update(0.01f);
    EXPECT_EQ(lineMaterial(*ship), "Tactical/Green");
    ship->setTarget(enemy);
    editor->update(0.01f);
    EXPECT_EQ(lineMaterial(*ship), "Tactical/Red");

    ship->clearLink();
    EXPECT_EQ(ship->linkLine().line(), nullptr) << "a cleared link takes its line at once";
    ship->setTarget(enemy);
    editor->update(0.01f);
    ASSERT_NE(ship->linkLine().line(), nullptr);
    editor->selection().deselectAll();
    EXPECT_EQ(ship->linkLine().line(), nullptr) << "deselecting takes the line";

    auto* station = static_cast<Station_Object*>(place(ObjectType::Station, "turret", {0, 0, -400}));
    station->setFaction(ship->faction());
    station->setParent(friendBase);
    leftClickOn({0, 0, -400});
    editor->update(0.01f);
    EXPECT_EQ(lineMaterial(*station), "Tactical/Green");
}

} // namespace
