// Selection and the mouse modes through the editor's own mouse handlers, on the real editor layout.
#include "InstantEditorFixture.h"

#include "framework/WindowPath.h"
#include "support/WindowSizedSurface.h"

#include <CEGUI/GUIContext.h>

namespace {

using EditorMouseModesTest = InstantEditorFixture;

// The root window of the GUI context is the sheet now on show, so comparing it with a layout's
// root tells which layout the editor has switched to.
CEGUI::Window* sheet()
{
    return guiContext().getRootWindow();
}

TEST_F(EditorMouseModesTest, PressOnAnObjectSelectsItAndMovesTheSelectionUntilRelease)
{
    Object* ship = place(ObjectType::Ship, "raider", {300, 0, 0});
    moveTo({300, 0, 0});
    // False means that the pointer is not over the GUI. The press alone selects the ship, starts
    // the move and swaps the sheet; none of it waits for the release.
    editor->mouse().selectPressed(false);
    EXPECT_EQ(editor->selection().list(), std::vector<Object*>{ship});
    EXPECT_TRUE(ship->isHighlighted());
    EXPECT_EQ(editor->mouse().mode(), MouseMode::MoveSelection);
    EXPECT_EQ(sheet(), findLayoutRoot("MoveObject")) << "the move-object sheet while moving";
    EXPECT_TRUE(visible("InstantEditor/SelectedObjects"));
    EXPECT_EQ(text("InstantEditor/SelectedObjects"), "Selected Object:");

    // Dragging moves the selection in the camera's frame; the camera looks down, so screen x is world x.
    const Ogre::Vector3 before = ship->getPosition();
    editor->mouse().setFrameTime(0.5f);
    // The pointer moves 4 to the right in a frame of half a second, which at 10 units a second for
    // each step gives 4 x 10 x 0.5 = 20 units along x. Height must not change.
    editor->mouse().mouseMoved(0.5f, 0.5f, 4, 0, 0, false);
    EXPECT_NEAR(ship->getPosition().x - before.x, 4 * 10 * 0.5f, 0.01f);
    EXPECT_NEAR(ship->getPosition().y, before.y, 0.01f);

    editor->mouse().selectReleased();
    EXPECT_EQ(editor->mouse().mode(), MouseMode::Idle);
    EXPECT_EQ(sheet(), findLayoutRoot("InstantEditor")) << "the editor's sheet is back";
}

TEST_F(EditorMouseModesTest, ShiftAddsToAndTakesFromTheSelection)
{
    Object* first = place(ObjectType::Ship, "raider", {300, 0, 0});
    Object* second = place(ObjectType::Station, "turret", {-300, 0, 0});
    leftClickOn({300, 0, 0});
    // Shift goes down only after the first, plain click, so the selection already holds one object
    // when the second is added.
    holdModifiers(true, false, false);
    leftClickOn({-300, 0, 0});
    // The list is compared as a whole, so the order in which objects were selected counts too.
    EXPECT_EQ(editor->selection().list(), (std::vector<Object*>{first, second}));
    EXPECT_EQ(text("InstantEditor/SelectedObjects"), "Selected 2 objects:");
    EXPECT_TRUE(visible("InstantEditor/SelectedObjects/btnMoveApart"));

    // The same Shift click that adds an object takes it out when it is already selected, leaving
    // the others in place.
    leftClickOn({300, 0, 0});
    EXPECT_EQ(editor->selection().list(), std::vector<Object*>{second});
    EXPECT_FALSE(first->isHighlighted());
    leftClickOn({-300, 0, 0});
    EXPECT_TRUE(editor->selection().empty());
    EXPECT_FALSE(visible("InstantEditor/SelectedObjects")) << "an emptied selection hides its panel";

    // Without Shift a click on another object replaces the selection.
    holdModifiers(false, false, false);
    leftClickOn({300, 0, 0});
    leftClickOn({-300, 0, 0});
    EXPECT_EQ(editor->selection().list(), std::vector<Object*>{second});
}

TEST_F(EditorMouseModesTest, RectangleSelectsEveryObjectInsideOnRelease)
{
    Object* inside = place(ObjectType::Ship, "raider", {200, 0, 200});
    Object* alsoInside = place(ObjectType::Station, "turret", {400, 0, 300});
    Object* outside = place(ObjectType::Station, "turret", {-600, 0, -600});
    // The far turret is selected first, so that the rectangle has something to replace.
    leftClickOn({-600, 0, -600});
    ASSERT_EQ(editor->selection().list(), std::vector<Object*>{outside});

    moveTo({100, 0, 100});
    // There is no object under the pointer at this corner, and that is what makes the press start
    // a rectangle instead of a move.
    editor->mouse().selectPressed(false);
    EXPECT_EQ(editor->mouse().mode(), MouseMode::Rectangle);
    // The corners (100, 100) and (600, 500) in x and z enclose the objects at (200, 200) and (400,
    // 300), but not the one at (-600, -600).
    moveTo({600, 0, 500});
    EXPECT_EQ(editor->mouse().mode(), MouseMode::Rectangle);
    editor->mouse().selectReleased();
    EXPECT_EQ(editor->mouse().mode(), MouseMode::Idle);
    const auto& chosen = editor->selection().list();
    // Size and membership are checked separately, so the order in which a rectangle gathers its
    // objects is left open.
    EXPECT_EQ(chosen.size(), 2u);
    EXPECT_TRUE(editor->selection().contains(inside));
    EXPECT_TRUE(editor->selection().contains(alsoInside));
    EXPECT_FALSE(outside->isHighlighted()) << "a rectangle without Shift replaces the selection";
}

TEST_F(EditorMouseModesTest, LeftButtonDoesNothingInTheSceneWhilePanelsAreOpenOrOverTheGui)
{
    Object* ship = place(ObjectType::Ship, "raider", {300, 0, 0});
    // Escape works as a switch: the first press opens the exit panel and the second closes it and
    // shows the main one again.
    editor->escapePressed();
    ASSERT_TRUE(editor->isPanelOpen());
    EXPECT_TRUE(visible("InstantEditor/Exit"));
    leftClickOn({300, 0, 0});
    EXPECT_TRUE(editor->selection().empty());

    editor->escapePressed();
    EXPECT_FALSE(editor->isPanelOpen());
    EXPECT_FALSE(visible("InstantEditor/Exit"));
    EXPECT_TRUE(visible("InstantEditor/Main"));

    moveTo({300, 0, 0});
    // No panel is open by now and the ship is right under the pointer, so only the argument, which
    // says that the pointer is over the GUI, can stop this press.
    editor->mouse().selectPressed(true);
    EXPECT_TRUE(editor->selection().empty());
    EXPECT_EQ(editor->mouse().mode(), MouseMode::Idle);
    EXPECT_FALSE(ship->isHighlighted());
}

TEST_F(EditorMouseModesTest, RightClickLinksTheSelectionAndOverEmptySpaceClearsTargets)
{
    auto* ship = static_cast<Ship_Object*>(place(ObjectType::Ship, "raider", {300, 0, 0}));
    Object* base = place(ObjectType::AsteroidBase, "outpost", {-300, 0, 0});
    leftClickOn({300, 0, 0});

    moveTo({-300, 0, 0});
    editor->mouse().orbitPressed(false);
    EXPECT_EQ(editor->mouse().mode(), MouseMode::Camera);
    // The press already enters camera mode, but whether it was a click or a drag is still open.
    // The link is made on release, if the click is still pending.
    EXPECT_TRUE(editor->mouse().isOrbitClickPending());
    editor->mouse().orbitReleased();
    EXPECT_EQ(ship->getTarget(), base);
    EXPECT_EQ(editor->mouse().mode(), MouseMode::Idle);

    // A right drag turns the camera and links nothing.
    moveTo({0, 0, 600});
    // The pointer is over empty space, where a click would clear the target. The target surviving
    // the release shows that movement in between has cancelled the click.
    editor->mouse().orbitPressed(false);
    editor->mouse().mouseMoved(0.5f, 0.9f, 5, 0, 0, false);
    editor->mouse().orbitReleased();
    EXPECT_EQ(ship->getTarget(), base);

    // The drag has turned the camera, so the view is set straight down again before the pointer is
    // placed over the empty spot.
    lookDown();
    moveTo({0, 0, 600});
    editor->mouse().orbitPressed(false);
    editor->mouse().orbitReleased();
    EXPECT_EQ(ship->getTarget(), nullptr);
}

TEST_F(EditorMouseModesTest, TheCursorReturnsToTheMiddleOnlyWhileTheCameraTurnsOrObjectsMove)
{
    // The odd size matters: half of 1281 x 801 is 640.5 x 400.5, while the expected middle is 640
    // x 400. The cursor has to land on whole pixels, as the comparison below is exact.
    const WindowSizedSurface surface(CEGUI::Sizef(1281.0f, 801.0f));
    CEGUI::MouseCursor& cursor = guiContext().getMouseCursor();
    const CEGUI::Vector2f middle(640.0f, 400.0f);
    const CEGUI::Vector2f aside(10.0f, 20.0f);
    // The cursor is put aside before every move, so finding it in the middle means that this very
    // move brought it there and not an earlier one.
    const auto centredAfter = [&](int dx, int dy) {
        cursor.setPosition(aside);
        editor->mouse().mouseMoved(0.2f, 0.3f, dx, dy, 0, false);
        return cursor.getPosition() == middle;
    };
    EXPECT_FALSE(centredAfter(4, 2)) << "a plain move";

    editor->mouse().orbitPressed(false);
    EXPECT_TRUE(centredAfter(4, 0)) << "the camera turns";
    EXPECT_TRUE(centredAfter(0, -3)) << "the camera turns";
    EXPECT_FALSE(centredAfter(0, 0)) << "a wheel or a still pointer turns nothing";
    editor->mouse().orbitReleased();

    Object* ship = place(ObjectType::Ship, "raider", {300, 0, 0});
    moveTo({300, 0, 0});
    editor->mouse().selectPressed(false);
    ASSERT_TRUE(ship->isHighlighted());
    EXPECT_EQ(editor->mouse().mode(), MouseMode::MoveSelection);
    EXPECT_TRUE(centredAfter(4, 0)) << "the selection moves";
    editor->mouse().selectReleased();

    moveTo({-600, 0, -600});
    editor->mouse().selectPressed(false);
    ASSERT_EQ(editor->mouse().mode(), MouseMode::Rectangle);
    // The cursor marks the moving corner of the rectangle, so returning it to the middle would
    // pull that corner away from where the player points.
    EXPECT_FALSE(centredAfter(4, 4)) << "a rectangle follows the cursor";
    editor->mouse().selectReleased();
}

TEST_F(EditorMouseModesTest, CtrlOrAltStartsMovingOnlyWithASelection)
{
    place(ObjectType::Ship, "raider", {300, 0, 0});
    holdModifiers(false, true, false);
    EXPECT_EQ(editor->mouse().mode(), MouseMode::Idle) << "nothing to move";
    // Ctrl is let go before the click, so that the ship is selected by a plain click and Ctrl then
    // goes down afresh with something selected.
    holdModifiers(false, false, false);

    leftClickOn({300, 0, 0});
    holdModifiers(false, true, false);
    EXPECT_EQ(editor->mouse().mode(), MouseMode::MoveSelection);
    // Adding the second key must not restart or end the move. It ends only when both are up, which
    // also brings the editor's sheet back.
    holdModifiers(false, true, true);
    EXPECT_EQ(editor->mouse().mode(), MouseMode::MoveSelection);
    holdModifiers(false, false, false);
    EXPECT_EQ(editor->mouse().mode(), MouseMode::Idle);
    EXPECT_EQ(sheet(), findLayoutRoot("InstantEditor"));
}

TEST_F(EditorMouseModesTest, MouseOverLabelNamesTheObjectAndStaysOnScreen)
{
    struct Case
    {
        float x, y, labelX, labelY;
    };
    // The label sits 0.02 right of and below the pointer until that would run off the screen; then
    // it sits 0.2 before it. Each axis decides for itself: at (0.9, 0.5) only x turns back, to
    // 0.7, and at (0.5, 0.83) only y, to 0.63. The last case is still within the limit on both
    // axes, so 0.82 gives 0.84.
    const Case cases[] = {
        {0.5f, 0.5f, 0.52f, 0.52f},
        {0.9f, 0.5f, 0.7f, 0.52f},
        {0.5f, 0.83f, 0.52f, 0.63f},
        {0.82f, 0.82f, 0.84f, 0.84f},
    };
    for (const Case& each : cases) {
        const Ogre::Vector2 at = EditorStatus::mouseOverPlace(each.x, each.y);
        EXPECT_NEAR(at.x, each.labelX, 1e-5f) << each.x;
        EXPECT_NEAR(at.y, each.labelY, 1e-5f) << each.y;
    }

    // The label's first line comes from the library definition and its second from the object's
    // own settings, so the two are given different names.
    library.getShip(hashString("raider"))->displayName = "Raider";
    Object* ship = place(ObjectType::Ship, "raider", {300, 0, 0});
    ship->settings().name = "Raider One";
    moveTo({300, 0, 0});
    editor->updateMouseOver();
    EXPECT_TRUE(visible("InstantEditor/txtMouseOver"));
    EXPECT_EQ(text("InstantEditor/txtMouseOver"), "Raider\nRaider One");
    moveTo({-900, 0, 900});
    editor->updateMouseOver();
    EXPECT_FALSE(visible("InstantEditor/txtMouseOver"));
}

} // namespace
