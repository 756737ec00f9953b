/*
 * Turns slider moves and button clicks into changes of the three object fields and the battle
 * settings. A density move goes through setCount, which either generates objects or trims them,
 * while area and spin are read from their sliders when objects are generated. The field lists live
 * in EditorObjects, so this class holds only the settings, the difficulty and its links. Handlers
 * are attached by bind and keep a pointer to the panel, which must therefore outlive the
 * connections.
 */
#include "editor/EnvironmentPanel.h"

#include "data/AsteroidBase_LibraryObject.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Debris_LibraryObject.h"
#include "data/Faction_LibraryObject.h"
#include "data/Mine_LibraryObject.h"
#include "editor/EditorObjects.h"
#include "editor/EditorSelection.h"
#include "editor/InstantPhysicalObject.h"
#include "framework/GuiHelpers.h"
#include "framework/Hash.h"
#include "framework/MathHelpers.h"
#include "framework/Random.h"
#include "frontend/GuiConnections.h"
#include "frontend/InterfaceCue.h"

#include <CEGUI/widgets/PushButton.h>
#include <CEGUI/widgets/Scrollbar.h>
#include <CEGUI/widgets/ToggleButton.h>

#include <iomanip>
#include <sstream>

namespace {

// Must stay above environmentTab, which is built from it: globals of one source file are
// initialised in the order they are written.
const std::string tab = "InstantEditor/Main/tabMain/";
const std::string environmentTab = tab + "Environment/";
// Keeps the area slider off zero, where radius would be 0 and the whole field would be generated
// in one spot.
constexpr float areaFloor = 0.1f;
// Skirmish battles spread their fields three times as far.
constexpr StartKind spreadKind = StartKind::InstantActionMod;
constexpr float arenaSpread = 3.0f;
// Asteroid sizes strictly between "tiny" (1) and "huge" (7), and the "ore" kind, by their name-table codes.
constexpr int tinySize = 1;
constexpr int hugeSize = 7;
constexpr int oreAsteroid = 1;

// The first three are factors: resources scale 10000 and crew scales the definition's maxCrew. The
// last three are counts used as they stand.
struct BaseValues
{
    float playerResources;
    float playerCrew;
    float otherCrew;
    int fighters;
    int capitals;
    int stations;
};
// By difficulty: easy, medium, hard. Other bases get one minus the player's resource factor.
const BaseValues baseValues[] = {
    {0.7f, 0.8f, 0.2f, 4, 2, 2},
    {0.3f, 0.5f, 0.5f, 8, 4, 4},
    {0.1f, 0.3f, 0.7f, 12, 6, 6},
};

// Truncates instead of rounding, so a position of 0.456 counts as 45.
int percent(float position)
{
    return static_cast<int>(position * 100);
}

// Drops trailing zeros, so 0.25 reads "0.25" where std::to_string would give "0.250000".
std::string generalText(float value)
{
    std::ostringstream text;
    text << std::setprecision(6) << value;
    return text.str();
}

// The bonus limit is truncated: 95 draws from randomInt(9), and a value below 10 draws from
// randomInt(0).
int withTenthMore(int value)
{
    return value + randomInt(static_cast<int>(value * 0.1f));
}

} // namespace

EnvironmentPanel::EnvironmentPanel(const Links& links) : links(links) {}

const EnvironmentPanel::FieldWindows& EnvironmentPanel::windowsOf(FieldKind field)
{
    // The entries stand in the order of the FieldKind values, which index the table directly. A
    // new kind needs its entry at the matching place here and in the base array of radius.
    static const FieldWindows windows[] = {
        {"sldrAsteroids", "txtAsterods", "Asteroid Field Density: ", "sldrRoidArea", "txtRoidArea", "sldrRoidSpin",
         "txtRoidSpin", "btnRoidsClear", "btnSelectRoids", "btnRoidsUnlink"},
        {"sldrDebris", "txtDebris", "Debris Field Density: ", "sldrDebrisArea", "txtDebrisArea", "sldrDebrisSpin",
         "txtDebrisSpin", "btnDebrisClear", "btnSelectDebris", "btnDebrisUnlink"},
        {"sldrMines", "txtMines", "Mine Field Density: ", "sldrMinesArea", "txtMinesArea", nullptr, nullptr,
         "btnMinesClear", "btnSelectMines", "btnMinesUnlink"},
    };
    return windows[static_cast<int>(field)];
}

// Const only for the panel: the list returned belongs to EditorObjects and callers do change it.
std::vector<Object*>& EnvironmentPanel::list(FieldKind field) const
{
    EditorObjects& objects = links.objects;
    if (field == FieldKind::Asteroids)
        return objects.asteroidField;
    return field == FieldKind::Debris ? objects.debrisField : objects.mineField;
}

void EnvironmentPanel::reset()
{
    for (FieldKind field : {FieldKind::Asteroids, FieldKind::Debris, FieldKind::Mines}) {
        const FieldWindows& windows = windowsOf(field);
        // The sliders are set before the labels, because the slider handlers write label texts of
        // their own. In this order the start texts are what remains.
        setScrollbarPosition(environmentTab + windows.area, areaFloor);
        setScrollbarPosition(environmentTab + windows.density, 0);
        getWindow(environmentTab + windows.densityLabel)->setText(windows.densityReset);
        getWindow(environmentTab + windows.areaLabel)->setText("Area Scale: ");
        if (windows.spin) {
            setScrollbarPosition(environmentTab + windows.spin, 0);
            getWindow(environmentTab + windows.spinLabel)->setText("Spin: ");
        }
    }
    setCheckboxSelected(environmentTab + "chkDust", true);
    setCheckboxSelected(environmentTab + "chkMusic", true);
}

float EnvironmentPanel::radius(FieldKind field) const
{
    static const float base[] = {500.0f, 50.0f, 5.0f};
    const FieldWindows& windows = windowsOf(field);
    // The radius grows with the density as well as the area. Asteroids at density 40 and area 0.1
    // get 0.1 x 500 x 40 = 2000, or 6000 for the wider kind of battle.
    const int count = percent(getScrollbarPosition(environmentTab + windows.density));
    const float r = getScrollbarPosition(environmentTab + windows.area) * base[static_cast<int>(field)] * count;
    return links.startKind == spreadKind ? r * arenaSpread : r;
}

// The pointers are borrowed from the library and are valid only as long as it keeps the
// definitions. Asteroids pass extra tests on kind and size; debris and mines need only the slider
// flag.
std::vector<const PhysicalObject_LibraryObject*> EnvironmentPanel::candidates(FieldKind field) const
{
    const DataLibrary& library = links.library;
    std::vector<const PhysicalObject_LibraryObject*> found;
    if (field == FieldKind::Asteroids) {
        for (const auto& asteroid : library.asteroids)
            if (asteroid->asteroidType != oreAsteroid && asteroid->asteroidSize > tinySize &&
                asteroid->asteroidSize < hugeSize && asteroid->bCanAddViaBattleEditorSlider)
                found.push_back(asteroid.get());
    } else if (field == FieldKind::Debris) {
        for (const auto& debris : library.debris)
            if (debris->bCanAddViaBattleEditorSlider)
                found.push_back(debris.get());
    } else {
        for (const auto& mine : library.mines)
            if (mine->bCanAddViaBattleEditorSlider)
                found.push_back(mine.get());
    }
    return found;
}

// Works on the difference only, so objects already in the field keep their places when the density
// rises. An equal count does nothing.
void EnvironmentPanel::setCount(FieldKind field, int count)
{
    const int held = static_cast<int>(list(field).size());
    if (held < count)
        generate(field, count);
    else if (held > count)
        trimField(field, count);
}

// Fills the list up from its present size to count. The radius is taken once from the sliders as
// they stand now, so objects made at different densities are spread over different distances.
void EnvironmentPanel::generate(FieldKind field, int count)
{
    const int r = static_cast<int>(radius(field));
    const auto pool = candidates(field);
    if (pool.empty())
        return;
    std::vector<Object*>& objects = list(field);
    // Halves the height of the asteroid field, which makes it flatter than it is wide.
    const float flatten = field == FieldKind::Asteroids ? 0.5f : 1.0f;
    const Faction_LibraryObject* enemy = links.library.getFaction(hashString("enemy"));
    for (int index = static_cast<int>(objects.size()); index < count; ++index) {
        const PhysicalObject_LibraryObject* definition = pool[randomIntBelow(static_cast<int>(pool.size()))];
        std::unique_ptr<Object> made = links.objects.createObject(definition);
        // A failed creation still uses up its turn, so the field can end below count. The next
        // setCount starts from the real size and tries to fill the gap.
        if (!made)
            continue;
        // Each axis is drawn on its own, so the field fills a box rather than a ball, and an
        // object in a corner may lie farther from the origin than r.
        const float x = static_cast<float>(randomSign() * randomInt(r));
        const float y = static_cast<float>(randomSign() * randomInt(r)) * flatten;
        const float z = static_cast<float>(randomSign() * randomInt(r));
        made->setPosition(Ogre::Vector3(x, y, z));
        // Without an enemy faction in the library the mines keep the faction they were created
        // with.
        if (field == FieldKind::Mines && enemy)
            made->setFaction(enemy->objectIDHash);
        links.objects.adopt(objects, std::move(made));
    }
    const FieldWindows& windows = windowsOf(field);
    // Covers the whole field, so objects that were already there get a new random spin as well.
    if (windows.spin)
        applySpin(getScrollbarPosition(environmentTab + windows.spin), field);
}

void EnvironmentPanel::trimField(FieldKind field, int count)
{
    std::vector<Object*>& objects = list(field);
    // The list gets shorter only through destroyObject, so that call has to take the object out of
    // this very list or the loop would not end. Taking the last one each time leaves the oldest
    // objects in place.
    while (static_cast<int>(objects.size()) > count) {
        Object* last = objects.back();
        // Must come before destroyObject, while the pointer is still valid, so that the selection,
        // camera and links let go of it.
        links.release(last);
        links.objects.destroyObject(last);
    }
}

void EnvironmentPanel::clearField(FieldKind field)
{
    if (list(field).empty()) {
        links.cues.play(InterfaceCue::Deny00);
        return;
    }
    trimField(field, 0);
    // The field is already empty here, so a density change to 0 finds nothing left to trim.
    setScrollbarPosition(environmentTab + windowsOf(field).density, 0);
    links.cues.play(InterfaceCue::Select);
}

void EnvironmentPanel::selectField(FieldKind field)
{
    if (list(field).empty()) {
        links.cues.play(InterfaceCue::Deny00);
        return;
    }
    // Makes the field replace the earlier selection instead of adding to it.
    links.selection.deselectAll();
    for (Object* object : list(field))
        links.selection.select(object);
    links.cues.play(InterfaceCue::Select);
}

void EnvironmentPanel::unlinkField(FieldKind field)
{
    std::vector<Object*>& objects = list(field);
    // Only the pointers change lists. The copy must come before the clear, since the field's list
    // is the one place they are read from.
    links.objects.placed.insert(links.objects.placed.end(), objects.begin(), objects.end());
    objects.clear();
}

void EnvironmentPanel::unlinkAll()
{
    for (FieldKind field : {FieldKind::Asteroids, FieldKind::Debris, FieldKind::Mines})
        unlinkField(field);
}

void EnvironmentPanel::applySpin(float position, FieldKind field)
{
    // A position below 0.01 gives 0 here, and the objects then keep the velocities they have.
    const int most = percent(position);
    if (most < 1)
        return;
    // Draws a whole number of hundredths with a random sign. A position of 0.25 makes the limit
    // 25, and an amount of 10 with a negative sign becomes -0.1.
    auto component = [most] {
        const int amount = randomInt(most);
        return static_cast<float>(amount * randomSign()) * 0.01f;
    };
    for (Object* object : list(field)) {
        // Drawn in separate statements because the order in which constructor arguments are
        // evaluated is not fixed; x, y and z thus take their random numbers in a set order.
        const float x = component();
        const float y = component();
        const float z = component();
        object->settings().angularVelocity = Ogre::Vector3(x, y, z);
    }
}

void EnvironmentPanel::densityChanged(FieldKind field)
{
    const FieldWindows& windows = windowsOf(field);
    // The slider position is the object count itself: 0.4 asks for 40 objects.
    const int count = percent(getScrollbarPosition(environmentTab + windows.density));
    getWindow(environmentTab + windows.densityLabel)->setText("Density: " + std::to_string(count));
    setCount(field, count);
    links.cues.play(InterfaceCue::Scroll);
}

// Changes only the slider and label. Objects already placed stay where they are, and the new area
// counts for those generated later.
void EnvironmentPanel::areaChanged(FieldKind field)
{
    const FieldWindows& windows = windowsOf(field);
    int area = percent(getScrollbarPosition(environmentTab + windows.area));
    // Compared as whole percents, so every position that truncates to less than 10 is moved up to
    // the floor and shown as 10.
    if (area < percent(areaFloor)) {
        setScrollbarPosition(environmentTab + windows.area, areaFloor);
        area = percent(areaFloor);
    }
    getWindow(environmentTab + windows.areaLabel)->setText("Area Scale: " + std::to_string(area));
    links.cues.play(InterfaceCue::Scroll);
}

void EnvironmentPanel::spinChanged(FieldKind field)
{
    const FieldWindows& windows = windowsOf(field);
    const float position = getScrollbarPosition(environmentTab + windows.spin);
    getWindow(environmentTab + windows.spinLabel)->setText("Spin: " + generalText(ceilHundredths(position)));
    // Asteroids take the new spin at once. For debris the position is read when generate next
    // runs.
    if (field == FieldKind::Asteroids)
        applySpin(position, field);
    links.cues.play(InterfaceCue::Scroll);
}

void EnvironmentPanel::bind(GuiConnections& connections)
{
    for (FieldKind field : {FieldKind::Asteroids, FieldKind::Debris, FieldKind::Mines})
        bindField(connections, field);
    bindOptions(connections);
}

void EnvironmentPanel::bindField(GuiConnections& connections, FieldKind field)
{
    const FieldWindows& windows = windowsOf(field);
    const CEGUI::String& moved = CEGUI::Scrollbar::EventScrollPositionChanged;
    connections.subscribe(environmentTab + windows.density, moved, [this, field] { densityChanged(field); });
    connections.subscribe(environmentTab + windows.area, moved, [this, field] { areaChanged(field); });
    // Mines have null spin paths, and adding a null pointer to a string is undefined, so
    // spinChanged must never be bound for them.
    if (windows.spin)
        connections.subscribe(environmentTab + windows.spin, moved, [this, field] { spinChanged(field); });
    const CEGUI::String& clicked = CEGUI::PushButton::EventClicked;
    connections.subscribe(environmentTab + windows.clear, clicked, [this, field] { clearField(field); });
    connections.subscribe(environmentTab + windows.select, clicked, [this, field] { selectField(field); });
    connections.subscribe(environmentTab + windows.unlink, clicked, [this, field] {
        if (list(field).empty()) {
            links.cues.play(InterfaceCue::Deny00);
            return;
        }
        // The objects leave the field before the slider drops to 0. In the other order, a density
        // change to 0 would trim and delete the very objects that are to be kept.
        unlinkField(field);
        setScrollbarPosition(environmentTab + windowsOf(field).density, 0);
        links.cues.play(InterfaceCue::Select);
    });
}

void EnvironmentPanel::bindOptions(GuiConnections& connections)
{
    // Pairs each box with the setting it controls through a pointer to member, so one handler
    // serves all six. showSettings lists the same pairs by hand, and a new option belongs in both.
    const struct
    {
        std::string path;
        bool ScenarioEnvironment::*flag;
    } boxes[] = {
        {tab + "Other/chkMustResearch", &ScenarioEnvironment::mustResearch},
        {tab + "Other/chkMaxUnitCap", &ScenarioEnvironment::maxUnitCap},
        {tab + "Other/chkCommandFullyUpgraded", &ScenarioEnvironment::commandShipFullyUpgraded},
        {tab + "Other/chkHostileStart", &ScenarioEnvironment::hostileStart},
        {environmentTab + "chkDust", &ScenarioEnvironment::dust},
        {environmentTab + "chkMusic", &ScenarioEnvironment::music},
    };
    const CEGUI::String& clicked = CEGUI::Window::EventMouseClick;
    for (const auto& box : boxes) {
        // The path and the flag are copied into the handler because the boxes array is gone once
        // this method returns.
        connections.subscribe(box.path, clicked, [this, path = box.path, flag = box.flag] {
            environment.*flag = isCheckboxSelected(path);
            links.cues.play(InterfaceCue::Select);
        });
    }
    const char* levels[] = {"Other/chkEasyDifficulty", "Other/chkMediumDifficulty", "Other/chkHardDifficulty"};
    // The loop index doubles as the Difficulty value, so the names must stay in the order easy,
    // medium, hard.
    for (int code = 0; code < 3; ++code)
        connections.subscribe(tab + levels[code], clicked, [this, code] {
            setDifficulty(static_cast<Difficulty>(code));
            links.cues.play(InterfaceCue::Select);
        });
}

// Makes the three boxes act as one choice: each is set anew, so clicking the level already chosen
// leaves it ticked. The level is stored first because applyDifficulty reads it.
void EnvironmentPanel::setDifficulty(Difficulty newLevel)
{
    level = newLevel;
    const char* levels[] = {"Other/chkEasyDifficulty", "Other/chkMediumDifficulty", "Other/chkHardDifficulty"};
    for (int code = 0; code < 3; ++code)
        setCheckboxSelected(tab + levels[code], code == static_cast<int>(newLevel));
    applyDifficultyToBases();
}

// Reaches only objects in the placed list, and checks the kind because applyDifficulty casts
// without checking.
void EnvironmentPanel::applyDifficultyToBases() const
{
    for (Object* object : links.objects.placed)
        if (object->kind() == ObjectType::AsteroidBase)
            applyDifficulty(*object);
}

// Overwrites the base's stores, crew and defences, including values set earlier, and draws new
// random bonuses on each call. The object must be an asteroid base, since both casts below rely on
// it.
void EnvironmentPanel::applyDifficulty(Object& base) const
{
    const BaseValues& values = baseValues[static_cast<int>(level)];
    const bool players = base.faction() == hashString("player");
    // On easy the player's factor is 0.7 and any other faction's is 0.3, so e becomes 7000 or
    // 3000.
    const float resources = players ? values.playerResources : 1.0f - values.playerResources;
    const int e = static_cast<int>(10000 * resources);
    EditorObjectRecord::AsteroidBase& settings = base.settings().asteroidBase;
    // Each store draws its own bonus, so the three usually differ. From 7000, each adds
    // randomInt(700).
    settings.energy = withTenthMore(e);
    settings.food = withTenthMore(e);
    settings.ore = withTenthMore(e);
    const auto& definition =
        static_cast<const AsteroidBase_LibraryObject&>(static_cast<InstantPhysicalObject&>(base).definition());
    // Crew for other factions has its own factor in the table and is not derived from the
    // player's. The bonus comes on top of the scaled crew and is not capped at maxCrew here.
    settings.startingCrew =
        withTenthMore(static_cast<int>(definition.maxCrew * (players ? values.playerCrew : values.otherCrew)));
    settings.defenseFighters = values.fighters;
    settings.defenseCapitals = values.capitals;
    settings.maxDefenseStations = values.stations;
}

// Copies from the settings to the boxes, the opposite way to the handlers in bindOptions. The
// difficulty boxes are not touched; setDifficulty looks after those.
void EnvironmentPanel::showSettings()
{
    setCheckboxSelected(tab + "Other/chkMustResearch", environment.mustResearch);
    setCheckboxSelected(tab + "Other/chkMaxUnitCap", environment.maxUnitCap);
    setCheckboxSelected(tab + "Other/chkCommandFullyUpgraded", environment.commandShipFullyUpgraded);
    setCheckboxSelected(tab + "Other/chkHostileStart", environment.hostileStart);
    setCheckboxSelected(environmentTab + "chkDust", environment.dust);
    setCheckboxSelected(environmentTab + "chkMusic", environment.music);
}
