/*
 * Checks that the window paths written in the sources lead to real CEGUI windows, and that the
 * path-based GUI helpers keep the behaviour their callers see. The base fixture starts the GUI
 * once per suite and registers the extra layouts; the path tests then scan the source text with
 * regular expressions and look up what they find among the registered roots. The derived fixture
 * builds a small window tree under the root name Fixture before each test, so the helper tests
 * work on known windows. Both groups need the roots registered before the first lookup.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "framework/GuiHelpers.h"
#include "framework/OgreFramework.h"
#include "framework/WindowPath.h"
#include "support/GuiTestSystem.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Layouts loaded outside the framework's start-up, by the state that owns them.
const char* const stateLayouts[] = {"GuideMain.layout"};

// GoogleTest runs the static set-up once per suite, and a derived fixture forms a suite of its
// own, so GuiHelpersTest gets its own start and stop through inheritance.
class GuiLayoutTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The start has to come first, since the loop below already uses the WindowManager
        // singleton.
        GuiTestSystem::start();
        for (const char* layout : stateLayouts)
            registerLayoutRoot(CEGUI::WindowManager::getSingleton().loadLayoutFromFile(layout));
    }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }
};

// A window path as code names it: a string literal whose first segment is a kept layout root.
// A literal directly followed by "+" is the start of a built path ("HUD/Abilities/btnAbility" + k):
// some window below its folder must start with its last segment. A literal ending in "/" is a
// folder whose children code names from tables: the folder must exist.
struct NamedPath
{
    // Held without quotes and without a trailing slash, so it can go to findWindowByPath as it is.
    std::string path;
    bool isFolder;
    // Not set together with isFolder: a literal that ends in a slash counts as a folder even when
    // a plus follows it.
    bool isPrefix;
    std::string where;
};

// Reads the whole file through its stream buffer. A file that cannot be opened gives an empty
// string rather than an error, so it yields no matches.
std::string readText(const fs::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Names that engine scripts define (materials, particle templates, compositors): such a literal is
// not a window path even where its first segment is a layout root ("Tactical/Neutral").
std::set<std::string> scriptDefinedNames()
{
    // The captured name ends at white space, a brace or a colon, so "material Tactical/Neutral :
    // Base" gives "Tactical/Neutral". The newline alternative lets a definition start on a later
    // line, not just at the start of the text.
    const std::regex definition(R"re((?:^|\n)\s*(?:material|particle_system|compositor)\s+([^\s{:]+))re");
    std::set<std::string> names;
    // A missing folder makes the iterator throw, which fails the calling test instead of leaving
    // the set quietly empty.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(KESTRAVA_SOURCE_DIR) / "content")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".material" && extension != ".particle" && extension != ".compositor")
            continue;
        const std::string text = readText(entry.path());
        // The iterator points into text, so text must be a named variable that outlives the loop.
        for (std::sregex_iterator match(text.begin(), text.end(), definition), end; match != end; ++match)
            names.insert((*match)[1]);
    }
    return names;
}

// Finds candidates by pattern, not by parsing C++. A path named in several places is listed once
// per mention, so a failure can report each file. The layout roots must be registered before the
// call, because a literal is kept when its first segment is a known root.
std::vector<NamedPath> windowPathsNamedInSources()
{
    const std::set<std::string> scriptNames = scriptDefinedNames();
    // Group 1 is the root, group 2 the remaining segments with their slashes, group 3 a trailing
    // slash and group 4 a plus after the closing quote. At least one segment must follow the root,
    // so a bare "HUD" does not match, nor does a literal holding a dot or a space.
    const std::regex literal(R"re("([A-Za-z][A-Za-z0-9_]*)((?:/[A-Za-z0-9_]+)+)(/?)"(\s*\+)?)re");
    std::vector<NamedPath> paths;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(KESTRAVA_SOURCE_DIR) / "src")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h")
            continue;
        // Comments may show example paths.
        const std::string source = std::regex_replace(readText(entry.path()), std::regex("//[^\n]*"), "");
        for (std::sregex_iterator match(source.begin(), source.end(), literal), end; match != end; ++match) {
            // The script name is compared in full, root and segments together, so a material
            // called Tactical/Neutral is dropped while other paths under Tactical stay.
            if (!findLayoutRoot((*match)[1]) || scriptNames.count((*match)[1].str() + (*match)[2].str()))
                continue;
            const bool folder = (*match)[3].length() > 0;
            // "HUD/Abilities/btnAbility" + k becomes a prefix entry, while "HUD/Abilities/" + name
            // becomes the folder HUD/Abilities.
            paths.push_back({(*match)[1].str() + (*match)[2].str(), folder, (*match)[4].matched && !folder,
                             entry.path().filename().string()});
        }
    }
    return paths;
}

// Searches depth first through all descendants, not just direct children, because a container may
// put its content inside windows of its own. The parent's own name is not tested.
bool hasChildStartingWith(CEGUI::Window* parent, const std::string& start)
{
    for (size_t i = 0; i < parent->getChildCount(); ++i) {
        CEGUI::Window* child = parent->getChildAtIdx(i);
        // rfind with position 0 can match at the very start and nowhere else, which makes it a
        // prefix test.
        if (std::string(child->getName().c_str()).rfind(start, 0) == 0 || hasChildStartingWith(child, start))
            return true;
    }
    return false;
}

TEST_F(GuiLayoutTest, EveryLayoutHasTheRootItsWindowPathsStartWith)
{
    std::vector<std::string> layouts = OgreFramework::layoutFileNames();
    layouts.insert(layouts.end(), std::begin(stateLayouts), std::end(stateLayouts));
    // The count covers the framework's list plus stateLayouts, so adding or removing a layout in
    // either place means changing this number too.
    ASSERT_EQ(layouts.size(), 39u);
    for (const std::string& layout : layouts) {
        // The HUD's windows are addressed as "HUD/...".
        const std::string root = layout == "Hud.layout" ? "HUD" : layout.substr(0, layout.find('.'));
        // "GuideMain.layout" is cut at the first dot and has to be registered as GuideMain. A
        // mismatch here would also make the source scan skip that layout's paths, since it keeps
        // known roots only.
        EXPECT_NE(findLayoutRoot(root), nullptr) << layout;
    }
}

// Windows that no layout holds: the load-failure notice is made by its own code on the main menu.
const std::set<std::string> windowsMadeElsewhere = {"MainMenu/txtLoadFailure"};

// Every source is read, the game state's too, which names windows through its shell rather than the GUI.
TEST_F(GuiLayoutTest, EveryWindowPathNamedInTheSourcesResolves)
{
    const std::vector<NamedPath> paths = windowPathsNamedInSources();
    // Without this check a scan that found nothing would pass the loop below with no path tested.
    ASSERT_FALSE(paths.empty()) << "the loading screen names at least one window";
    for (const NamedPath& named : paths) {
        if (windowsMadeElsewhere.count(named.path))
            continue;
        // Folder entries have lost their trailing slash, so a folder and a complete path are
        // checked by the same lookup.
        if (named.isFolder || !named.isPrefix) {
            EXPECT_NE(findWindowByPath(named.path), nullptr) << named.path << " in " << named.where;
            continue;
        }
        // HUD/Abilities/btnAbility splits into the folder HUD/Abilities and the start btnAbility.
        // A slash is always found, because the scan's pattern demands one.
        const std::string::size_type slash = named.path.rfind('/');
        CEGUI::Window* folder = findWindowByPath(named.path.substr(0, slash));
        // The folder is tested first, so an unknown one fails the expectation rather than being
        // dereferenced.
        EXPECT_TRUE(folder && hasChildStartingWith(folder, named.path.substr(slash + 1)))
            << named.path << "... in " << named.where;
    }
}

// Windows built in code around a small root, as the screens use them.
class GuiHelpersTest : public GuiLayoutTest
{
protected:
    // Each test gets a fresh tree, so hidden, disabled or filled windows do not carry over to the
    // next one.
    void SetUp() override
    {
        CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();
        root = windows.createWindow("DefaultWindow", "Fixture");
        auto* tabs = static_cast<CEGUI::TabControl*>(windows.createWindow("ewkGUI/TabControl", "TabCtrl"));
        CEGUI::Window* main = windows.createWindow("DefaultWindow", "Main");
        root->addChild(main);
        main->addChild(tabs);
        CEGUI::Window* ship = windows.createWindow("DefaultWindow", "Ship");
        ship->setText("Ship");
        // The tab control keeps its pages inside a content pane of its own. The paths in the tests
        // leave that pane out and go straight from TabCtrl to Ship.
        tabs->addTab(ship);
        ship->addChild(windows.createWindow("ewkGUI/Button", "btnOk"));
        root->addChild(windows.createWindow("ewkGUI/StaticText", "txtInfo"));
        root->addChild(windows.createWindow("ewkGUI/Listbox", "lstSaves"));
        root->addChild(windows.createWindow("ewkGUI/Combobox", "comDevice"));
        root->addChild(windows.createWindow("ewkGUI/Checkbox", "chkOption"));
        root->addChild(windows.createWindow("ewkGUI/ProgressBar", "ProgressBar"));
        // From here on paths that begin with Fixture resolve; getWindow and the other helpers
        // depend on it.
        registerLayoutRoot(root);
        CEGUI::System::getSingleton().getDefaultGUIContext().setRootWindow(root);
    }
    void TearDown() override
    {
        // The context and the root registry let go of the window before it is destroyed, so
        // neither is left with a dangling pointer. Destroying the root takes its children along.
        CEGUI::System::getSingleton().getDefaultGUIContext().setRootWindow(nullptr);
        unregisterLayoutRoot("Fixture");
        CEGUI::WindowManager::getSingleton().destroyWindow(root);
    }

    // The cast is unchecked and relies on SetUp having created lstSaves as a listbox.
    CEGUI::Listbox* saves() { return static_cast<CEGUI::Listbox*>(getWindow("Fixture/lstSaves")); }

    // The listbox takes ownership of the item, as list items are deleted with their list by
    // default. The user data is a plain pointer that stays with the caller and must outlive its
    // use.
    void addSaveItem(const char* text, void* data)
    {
        auto* item = new CEGUI::ListboxTextItem(text);
        item->setUserData(data);
        saves()->addItem(item);
    }

    CEGUI::Window* root = nullptr;
};

TEST_F(GuiHelpersTest, PathsResolveThroughRootsChildrenAndTabPanes)
{
    struct Case
    {
        const char* path;
        // Null means that no window is expected at the path.
        const char* expectedName;
    };
    const Case cases[] = {
        {"Fixture", "Fixture"},
        {"Fixture/txtInfo", "txtInfo"},
        {"Fixture/Main/TabCtrl/Ship/btnOk", "btnOk"},
        {"Fixture/Main/TabCtrl/Ship/btnNo", nullptr},
        {"Elsewhere/txtInfo", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        CEGUI::Window* window = findWindowByPath(c.path);
        // The two lookups differ on a miss: findWindowByPath returns null, resolveWindowPath
        // throws. The cases cover a missing leaf below valid parents as well as an unknown root.
        if (!c.expectedName) {
            EXPECT_EQ(window, nullptr) << c.path;
            EXPECT_THROW(resolveWindowPath(c.path), CEGUI::UnknownObjectException) << c.path;
            continue;
        }
        ASSERT_NE(window, nullptr) << c.path;
        EXPECT_EQ(window->getName(), c.expectedName);
    }
}

TEST_F(GuiHelpersTest, SettingOrAppendingTextShowsTheWindow)
{
    hideWindow("Fixture/txtInfo");
    setWindowText("Fixture/txtInfo", "");
    EXPECT_TRUE(getWindow("Fixture/txtInfo")->isVisible());
    hideWindow("Fixture/txtInfo");
    appendWindowText("Fixture/txtInfo", "Caf\xe9");
    EXPECT_TRUE(getWindow("Fixture/txtInfo")->isVisible());
    // Bytes go in as characters and come back UTF-8 encoded.
    EXPECT_EQ(getWindowText("Fixture/txtInfo"), "Caf\xc3\xa9");
}

TEST_F(GuiHelpersTest, OnlyAChangedTextIsSetAgain)
{
    setWindowText("Fixture/txtInfo", "Hull 100");
    int changes = 0;
    // Subscribed after the first text is set, so the counter sees later changes only.
    getWindow("Fixture/txtInfo")->subscribeEvent(CEGUI::Window::EventTextChanged, [&changes](const CEGUI::EventArgs&) {
        ++changes;
        return true;
    });
    setWindowText("Fixture/txtInfo", "Hull 100");
    EXPECT_EQ(changes, 0);
    setWindowText("Fixture/txtInfo", "Hull 90");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(getWindowText("Fixture/txtInfo"), "Hull 90");
}

TEST_F(GuiHelpersTest, ToggleFollowsTheEffectiveVisibility)
{
    toggleWindowVisible("Fixture/txtInfo");
    EXPECT_FALSE(getWindow("Fixture/txtInfo")->isVisible());
    toggleWindowVisible("Fixture/txtInfo");
    EXPECT_TRUE(getWindow("Fixture/txtInfo")->isVisible());

    // Under a hidden ancestor the window never counts as visible, so every toggle shows it.
    hideWindow("Fixture/Main");
    toggleWindowVisible("Fixture/Main/TabCtrl/Ship/btnOk");
    toggleWindowVisible("Fixture/Main/TabCtrl/Ship/btnOk");
    // isVisible reads the window's own setting and ignores ancestors, so it can be true while Main
    // is hidden. Had the toggle used that setting, one of the two calls would have hidden the
    // button.
    EXPECT_TRUE(getWindow("Fixture/Main/TabCtrl/Ship/btnOk")->isVisible());
}

TEST_F(GuiHelpersTest, DisabledStateIncludesAncestors)
{
    disableWindow("Fixture/Main");
    EXPECT_TRUE(isWindowDisabled("Fixture/Main/TabCtrl/Ship/btnOk"));
    // Enabling the ancestor is enough, as the button itself was never disabled.
    setWindowEnabled("Fixture/Main");
    EXPECT_FALSE(isWindowDisabled("Fixture/Main/TabCtrl/Ship/btnOk"));
}

TEST_F(GuiHelpersTest, RefreshWindowSizeRestoresTheSize)
{
    CEGUI::Window* info = getWindow("Fixture/txtInfo");
    // Relative and absolute parts are both non-zero in the width, so losing either one would show.
    const CEGUI::USize size(CEGUI::UDim(0.25f, 3.0f), CEGUI::UDim(0.5f, 0.0f));
    info->setSize(size);
    refreshWindowSize("Fixture/txtInfo");
    EXPECT_EQ(info->getSize(), size);
}

TEST_F(GuiHelpersTest, SelectingByUserDataKeepsOrReplacesTheSelection)
{
    int first = 1, second = 2, missing = 3;
    // Needed for the case below where two items are selected at once.
    saves()->setMultiselectEnabled(true);
    addSaveItem("a", &first);
    addSaveItem("b", &second);
    // Shares its user data with "a", so a search for it has two matches and the order of the list
    // decides.
    addSaveItem("c", &first);

    selectListboxItemByUserData("Fixture/lstSaves", &second);
    EXPECT_EQ(saves()->getFirstSelectedItem()->getText(), "b");

    // Already selected: every other selection stays as it was.
    saves()->getListboxItemFromIndex(0)->setSelected(true);
    // Both "b" and "a" are selected by now, and "a" already carries the wanted data, so the count
    // stays at 2.
    selectListboxItemByUserData("Fixture/lstSaves", &first);
    EXPECT_EQ(saves()->getSelectedCount(), 2u);

    // Another item selected: the selection is cleared, then the first match is selected.
    saves()->clearAllSelections();
    saves()->getListboxItemFromIndex(1)->setSelected(true);
    selectListboxItemByUserData("Fixture/lstSaves", &first);
    EXPECT_EQ(saves()->getSelectedCount(), 1u);
    EXPECT_EQ(saves()->getFirstSelectedItem()->getText(), "a");

    // With no match the old selection is still cleared, so "a" does not stay selected.
    selectListboxItemByUserData("Fixture/lstSaves", &missing);
    EXPECT_EQ(saves()->getSelectedCount(), 0u);
}

TEST_F(GuiHelpersTest, SaveListShowsTheNewestSaveFirstWithItsDate)
{
    TempFolder folder;
    const std::string older = folder.write(
        "campaign.sav1", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<dateSaved attr1=\"5-3-2016 2:07PM\"/>\n");
    const std::string newer = folder.write("quick.sav1", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<other/>\n");
    folder.write("notes.txt", "not a save");
    // Files written moments apart could carry the same time stamp, so an hour's gap is forced to
    // make the order certain.
    fs::last_write_time(older, fs::last_write_time(newer) - std::chrono::hours(1));

    ASSERT_TRUE(fillSaveFileListbox("Fixture/lstSaves", folder.path(), ".sav1"));
    ASSERT_EQ(saves()->getItemCount(), 2u);
    // This file has no dateSaved element, so its row is the bare file name without extension. The
    // tooltip of the dated row below holds such a bare name too.
    EXPECT_EQ(saves()->getListboxItemFromIndex(0)->getText(), "quick");
    EXPECT_EQ(saves()->getListboxItemFromIndex(1)->getText(), "campaign     - 5-3-2016 2:07PM");
    EXPECT_EQ(saves()->getListboxItemFromIndex(1)->getTooltipText(), "campaign");

    TempFolder empty;
    // A folder without saves gives false and also removes the two rows left by the call above.
    EXPECT_FALSE(fillSaveFileListbox("Fixture/lstSaves", empty.path(), ".sav1"));
    EXPECT_EQ(saves()->getItemCount(), 0u);
}

TEST_F(GuiHelpersTest, WidgetValuesGoThroughThePath)
{
    setCheckboxSelected("Fixture/chkOption", true);
    EXPECT_TRUE(isCheckboxSelected("Fixture/chkOption"));
    setProgressBar("Fixture/ProgressBar", 0.4f);
    EXPECT_FLOAT_EQ(static_cast<CEGUI::ProgressBar*>(getWindow("Fixture/ProgressBar"))->getProgress(), 0.4f);

    CEGUI::ListboxTextItem* item = addComboboxItem("Fixture/comDevice", "Pad");
    // An item added with text alone gets ID 0 and no user data.
    EXPECT_EQ(item->getID(), 0u);
    EXPECT_EQ(item->getUserData(), nullptr);
    EXPECT_EQ(static_cast<CEGUI::Combobox*>(getWindow("Fixture/comDevice"))->getItemCount(), 1u);
    resetComboboxList("Fixture/comDevice");
    EXPECT_EQ(static_cast<CEGUI::Combobox*>(getWindow("Fixture/comDevice"))->getItemCount(), 0u);
}

TEST_F(GuiHelpersTest, CursorImageChangesAtOnce)
{
    showHoverMouseCursor();
    const CEGUI::MouseCursor& cursor = CEGUI::System::getSingleton().getDefaultGUIContext().getMouseCursor();
    ASSERT_NE(cursor.getDefaultImage(), nullptr);
    EXPECT_EQ(cursor.getDefaultImage()->getName(), "ewkGUIWidgets/mouseCursorOver");
    EXPECT_TRUE(cursor.isVisible());
    // The default image and the image in use now are separate in CEGUI. Both must have changed,
    // with no mouse movement in between.
    ASSERT_NE(cursor.getImage(), nullptr);
    EXPECT_EQ(cursor.getImage()->getName(), "ewkGUIWidgets/mouseCursorOver");
    hideMouseCursor();
    EXPECT_FALSE(cursor.isVisible());
}

} // namespace
