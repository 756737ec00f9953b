// The editor's panels: removing, copying and spreading the selection, the generated fields, the status
// lines and the side list, driven through the editor's windows where the player drives them.
#include "InstantEditorFixture.h"

#include <CEGUI/widgets/Combobox.h>
#include <CEGUI/widgets/PushButton.h>
#include <CEGUI/widgets/Scrollbar.h>

namespace {

using EditorPanelsTest = InstantEditorFixture;

// The path ends in a slash, so that a widget's name can be added to it directly.
const std::string environmentTab = "InstantEditor/Main/tabMain/Environment/";

// The click event is fired on the button itself and does not pass through the mouse, so the button
// answers even while its panel is hidden. The test for removal relies on that for its second
// click.
void click(const std::string& path)
{
    CEGUI::WindowEventArgs args(getWindow(path));
    getWindow(path)->fireEvent(CEGUI::PushButton::EventClicked, args, CEGUI::PushButton::EventNamespace);
}

// Only addresses are compared and the given node is not read, so it is fine to ask about a node
// that has been destroyed. The search covers the root's direct children and goes no deeper.
bool inScene(const Ogre::SceneNode* node)
{
    for (auto* child : headless::scene()->getRootSceneNode()->getChildren())
        if (child == node)
            return true;
    return false;
}

TEST_F(EditorPanelsTest, RemoveDeletesTheSelectionAndReportsIt)
{
    Object* first = place(ObjectType::Ship, "raider", {300, 0, 0});
    Object* second = place(ObjectType::Ship, "raider", {600, 0, 0});
    Object* kept = place(ObjectType::Station, "turret", {-600, 0, 0});
    // Selecting by direct call adds to the selection, with no need for Shift.
    editor->selection().select(first);
    editor->selection().select(second);
    click("InstantEditor/SelectedObjects/btnRemove");
    EXPECT_EQ(editor->objects().placed, std::vector<Object*>{kept});
    EXPECT_TRUE(editor->selection().empty());
    EXPECT_TRUE(visible("InstantEditor/txtMessage"));
    EXPECT_EQ(text("InstantEditor/txtMessage"), "2 object(s) removed...");
    EXPECT_FALSE(visible("InstantEditor/SelectedObjects"));

    // The first message is still showing, so it is hidden by hand; if it were visible after the
    // next click, that could only be a new one.
    getWindow("InstantEditor/txtMessage")->hide();
    click("InstantEditor/SelectedObjects/btnRemove");
    EXPECT_FALSE(visible("InstantEditor/txtMessage")) << "nothing removed, nothing said";
}

// A sun is deleted like any other object; only the main light stays, leaving the selection.
TEST_F(EditorPanelsTest, RemoveDeletesASunAndSparesOnlyTheLight)
{
    Object* sun = place(ObjectType::Sun, "sol", {300, 0, 0});
    // The node's address is taken while the sun still exists, because the object cannot be asked
    // for it after removal.
    const Ogre::SceneNode* sunNode = sun->getSceneNode();
    Light_Object* light = editor->objects().light();
    editor->selection().select(sun);
    editor->selection().select(light);
    // The light is part of the selection here, so it goes through the same removal as the sun and
    // has to come out alive, in the scene and no longer highlighted.
    editor->removeSelected();
    EXPECT_TRUE(editor->objects().placed.empty());
    EXPECT_FALSE(inScene(sunNode)) << "the sun is gone from the scene";
    EXPECT_EQ(editor->objects().light(), light);
    EXPECT_TRUE(inScene(light->getSceneNode()));
    EXPECT_FALSE(light->isHighlighted());
    EXPECT_EQ(editor->placement().indexOf(sun), -1);
}

TEST_F(EditorPanelsTest, RemovingTheObjectTheCameraOrbitsReleasesTheCamera)
{
    Object* ship = place(ObjectType::Ship, "raider", {300, 0, 0});
    const Ogre::SceneNode* node = ship->getSceneNode();
    editor->camera().orbitOrMap(ship->getSceneNode());
    ASSERT_EQ(editor->camera().getTargetNode(), node);
    editor->selection().select(ship);
    editor->removeSelected();
    // The camera has to let go in two ways: it must forget the node as its target, and it must not
    // stay attached under it, since the node goes with the ship.
    EXPECT_EQ(editor->camera().getTargetNode(), nullptr);
    EXPECT_NE(editor->camera().parentNode(), node);
    // One more frame runs after the removal, so that a camera still holding the old node would use
    // it here.
    editor->update(0.1f);
}

TEST_F(EditorPanelsTest, DensitySliderGeneratesAndTrimsTheField)
{
    // Density is the slider's position times 100, so 0.05 asks for 5 objects. Lowering it to 0.02
    // then removes three and leaves 2.
    setScrollbarPosition(environmentTab + "sldrDebris", 0.05f);
    EXPECT_EQ(editor->objects().debrisField.size(), 5u);
    EXPECT_EQ(text(environmentTab + "txtDebris"), "Density: 5");
    EXPECT_TRUE(editor->objects().placed.empty()) << "field objects are not placed objects";
    setScrollbarPosition(environmentTab + "sldrDebris", 0.02f);
    EXPECT_EQ(editor->objects().debrisField.size(), 2u);

    // Mines have no candidate definitions in this library: the slider only changes the label.
    setScrollbarPosition(environmentTab + "sldrMines", 0.3f);
    EXPECT_TRUE(editor->objects().mineField.empty());
    EXPECT_EQ(text(environmentTab + "txtMines"), "Density: 30");
}

// Trimming or clearing a field first takes its objects out of the selection, off the camera and out of
// every ship's target, so nothing keeps a deleted object.
TEST_F(EditorPanelsTest, ClearingAFieldLeavesNoReferenceToItsObjects)
{
    setScrollbarPosition(environmentTab + "sldrDebris", 0.03f);
    ASSERT_EQ(editor->objects().debrisField.size(), 3u);
    // The last object of the field is given all three kinds of reference: a ship's target, the
    // selection and the camera's orbit.
    Object* scrap = editor->objects().debrisField.back();
    auto* ship = static_cast<Ship_Object*>(place(ObjectType::Ship, "raider", {5000, 0, 0}));
    ship->setTarget(scrap);
    editor->selection().select(scrap);
    editor->camera().orbitOrMap(scrap->getSceneNode());

    click(environmentTab + "btnDebrisClear");
    EXPECT_TRUE(editor->objects().debrisField.empty());
    EXPECT_TRUE(editor->selection().empty());
    EXPECT_EQ(ship->getTarget(), nullptr);
    EXPECT_EQ(editor->camera().getTargetNode(), nullptr);
    // The slider returns to zero with the field, so that what it shows agrees with the number of
    // objects left.
    EXPECT_FLOAT_EQ(getScrollbarPosition(environmentTab + "sldrDebris"), 0.0f);
    editor->update(0.1f);

    // The count is taken just before the click and compared as a difference, so refusals sounded
    // earlier do not matter.
    const int denials = cues.count(InterfaceCue::Deny00);
    click(environmentTab + "btnDebrisClear");
    EXPECT_EQ(cues.count(InterfaceCue::Deny00), denials + 1) << "an empty field refuses";
}

TEST_F(EditorPanelsTest, UnlinkedFieldObjectsBecomePlacedObjects)
{
    setScrollbarPosition(environmentTab + "sldrDebris", 0.04f);
    // This is a copy of the list, since unlinking empties the original. Comparing it with the
    // placed list shows that the very same objects moved over, in the same order, and were not
    // made anew.
    const auto field = editor->objects().debrisField;
    click(environmentTab + "btnDebrisUnlink");
    EXPECT_TRUE(editor->objects().debrisField.empty());
    EXPECT_EQ(editor->objects().placed, field);
    // The slider goes to zero without trimming anything: by now the objects belong to the placed
    // list and must survive the change.
    EXPECT_FLOAT_EQ(getScrollbarPosition(environmentTab + "sldrDebris"), 0.0f);
}

TEST_F(EditorPanelsTest, DuplicatingWithPreserveSelectsTheCopiesToo)
{
    std::vector<Object*> sources{place(ObjectType::Ship, "raider", {0, 0, 300}),
                                 place(ObjectType::Station, "turret", {0, 0, 600}),
                                 place(ObjectType::CargoPod, "pod", {0, 0, 900})};
    for (Object* source : sources)
        editor->selection().select(source);
    setCheckboxSelected("InstantEditor/SelectedObjects/chkPreserveOnDup", true);
    click("InstantEditor/SelectedObjects/btnDuplicate");
    // With preserve on, the three sources stay selected and their three copies join them, which
    // makes 6.
    EXPECT_EQ(editor->selection().list().size(), 6u);
    EXPECT_EQ(editor->objects().placed.size(), 6u);

    setCheckboxSelected("InstantEditor/SelectedObjects/chkPreserveOnDup", false);
    click("InstantEditor/SelectedObjects/btnDuplicate");
    // With preserve off, the six copies replace their six sources in the selection. It stays at 6
    // while the placed objects grow to 12.
    EXPECT_EQ(editor->selection().list().size(), 6u);
    EXPECT_EQ(editor->objects().placed.size(), 12u);
}

TEST_F(EditorPanelsTest, MessageLastsTwentySeconds)
{
    // The editor opens with the word on how to place an object.
    EXPECT_TRUE(visible("InstantEditor/txtMessage"));
    EXPECT_NE(text("InstantEditor/txtMessage").find("press Add"), std::string::npos);
    editor->status().showMessage("Hello");
    // The two updates straddle the limit: 19.9 seconds is just short of twenty, and 0.2 more makes
    // 20.1.
    editor->update(19.9f);
    EXPECT_TRUE(visible("InstantEditor/txtMessage"));
    editor->update(0.2f);
    EXPECT_FALSE(visible("InstantEditor/txtMessage"));
}

TEST_F(EditorPanelsTest, ShipCountNamesEachFactionInOrderOfItsFirstShip)
{
    // The line is read only after two seconds of updates, both here and below, so nothing is asked
    // about how soon it changes.
    editor->update(1.0f);
    editor->update(1.0f);
    EXPECT_EQ(text("InstantEditor/txtShipCount"), "Ship Count - no ships...");
    // The faction is set on the definition before any ship is placed, because ships take theirs
    // from it on placement. The first becomes the player's all the same, so three ships read as
    // one and two.
    library.getShip(hashString("raider"))->faction = hashString("pirates");
    place(ObjectType::Ship, "raider", {0, 0, 300}); // the player's
    place(ObjectType::Ship, "raider", {0, 0, 600});
    place(ObjectType::Ship, "raider", {0, 0, 900});
    editor->update(1.0f);
    editor->update(1.0f);
    EXPECT_EQ(text("InstantEditor/txtShipCount"), "Ship Count  -  Player: 1  -  Pirates: 2");
}

TEST_F(EditorPanelsTest, SideListGivesTheFactionToTheSelectionButNotToSuns)
{
    Object* station = place(ObjectType::Station, "turret", {0, 0, 300});
    Object* sun = place(ObjectType::Sun, "sol", {0, 0, 900});
    editor->selection().select(station);
    editor->selection().select(sun);
    // True means that at least one selected object took the side. The sun is passed over without
    // making the whole call fail.
    EXPECT_TRUE(editor->selection().setSide(hashString("player")));
    EXPECT_EQ(station->faction(), hashString("player"));
    EXPECT_NE(sun->faction(), hashString("player"));

    editor->selection().deselectAll();
    editor->selection().select(sun);
    EXPECT_FALSE(editor->selection().setSide(hashString("pirates"))) << "nothing could take it";

    auto* combo = static_cast<CEGUI::Combobox*>(getWindow("InstantEditor/SelectedObjects/comSide"));
    // The list offers one entry for each faction in the library.
    EXPECT_EQ(combo->getItemCount(), library.factions.size());
}

} // namespace

namespace {

TEST_F(EditorPanelsTest, ScenarioRecordRebuildsTheBattle)
{
    auto* ship = static_cast<Ship_Object*>(place(ObjectType::Ship, "raider", {100, 0, 200}));
    Object* base = place(ObjectType::AsteroidBase, "outpost", {-400, 50, 0});
    Object* beacon = place(ObjectType::Other, "beacon", {0, 0, 900});
    ship->settings().name = "Hunter";
    // The name is needed for more than show: the ship's target is restored by looking up this name
    // in the rebuilt scene.
    base->settings().name = "Rock";
    beacon->settings().name = "Beacon";
    ship->setTarget(base);
    base->setOrientation(Ogre::Quaternion(Ogre::Degree(30), Ogre::Vector3::UNIT_Y));
    editor->objects().addSpawner(*library.getEnemySpawner(hashString("raid")), {0, 0, -5000});
    editor->objects().light()->setPosition({10, 20, 30});
    editor->environment().settings().hostileStart = true;

    const Scenario saved = editor->toScenario();
    // The scene is emptied and the flag turned off before loading, so what is found afterwards can
    // only have come from the record.
    editor->resetAndClear();
    editor->environment().settings().hostileStart = false;
    ASSERT_TRUE(editor->objects().placed.empty());
    editor->applyScenario(saved);

    // The pointers taken before the reset are stale by now, so the objects are read from the list,
    // where they stand in the order in which they were placed.
    const auto& placed = editor->objects().placed;
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0]->kind(), ObjectType::Ship);
    EXPECT_EQ(placed[1]->kind(), ObjectType::AsteroidBase);
    EXPECT_EQ(placed[2]->kind(), ObjectType::Other) << "other objects come back too";
    EXPECT_TRUE(placed[1]->getPosition().positionEquals(Ogre::Vector3(-400, 50, 0)));
    EXPECT_TRUE(placed[1]->getOrientation().equals(Ogre::Quaternion(Ogre::Degree(30), Ogre::Vector3::UNIT_Y),
                                                   Ogre::Degree(0.1f)));
    EXPECT_EQ(static_cast<Ship_Object*>(placed[0])->getTarget(), placed[1]) << "the target is found by its name";
    EXPECT_TRUE(static_cast<Ship_Object*>(placed[0])->isPlayerShip());
    ASSERT_EQ(editor->objects().spawners.size(), 1u);
    EXPECT_TRUE(editor->objects().spawners.front()->getPosition().positionEquals(Ogre::Vector3(0, 0, -5000)));
    EXPECT_TRUE(editor->objects().light()->getPosition().positionEquals(Ogre::Vector3(10, 20, 30)));
    EXPECT_TRUE(editor->environment().settings().hostileStart);
    // Loading has to bring the checkbox into line as well as the setting, or the panel would show
    // a choice that is not in force.
    EXPECT_TRUE(isCheckboxSelected("InstantEditor/Main/tabMain/Other/chkHostileStart"));
}

} // namespace
