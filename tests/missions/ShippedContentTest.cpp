// Every shipped mission file, played through by the real manager with a scripted player: one case per file
// and ending. The player acts when a mission of the file starts running (flies a ship, shoots a target down,
// presses a command, hails, scoops a pod up), closes each dialog the moment it opens, and waits; the case then
// lists the missions that ended, in order, those that failed, what the file granted and the calls it made. The
// hulls the files spawn are not in the test library, so each case places hand-made stand-ins under the names
// the file gives them. Every shipped file and cutscene is also read by the real readers without a line in the
// engine's log.
#include "data/Faction.h"
#include "data/ObjectType.h"
#include "framework/NameTablesControls.h"
#include "framework/NameTablesMissions.h"
#include "missions/CutscenePlayer.h"
#include "missions/MissionAchievements.h"
#include "missions/MissionFixture.h"
#include "objects/Gate.h"
#include "platform/UserStats.h"
#include "support/EngineLogLines.h"
#include "support/RecordingCutsceneHost.h"
#include "view/FixedCameraEnvironment.h"
#include "world/WorldFactory.h"

#include <OIS/OISKeyboard.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string_view>

namespace {

const std::string contentRoot = KESTRAVA_SOURCE_DIR "/content";
const std::string missionsFolder = "Data/MainGame/Missions";
// The simulator reads its missions beside the shipped scenarios: the scenario folder is its start-files folder.
const std::string scenarioMissionsFolder = "Data/InstantAction/Scenarios/Missions";
const std::string cutscenesFolder = "Data/MainGame/Cutscenes";
const std::string scenariosFolder = "Data/InstantAction/Scenarios";

// The file names (without ".xml") of a shipped content folder.
std::vector<std::string> shippedFiles(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(contentRoot + "/" + folder))
        if (entry.path().extension() == ".xml")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct MissionFile
{
    std::string folder;
    std::string name; // without ".xml"
};

// Every shipped mission file: the strategic map's and the simulator's.
std::vector<MissionFile> shippedMissionFiles()
{
    std::vector<MissionFile> files;
    for (const std::string& folder : {missionsFolder, scenarioMissionsFolder})
        for (const std::string& name : shippedFiles(folder))
            files.push_back({folder, name});
    return files;
}

// The folder of the shipped mission file of that name.
std::string folderOf(const std::string& name)
{
    for (const MissionFile& file : shippedMissionFiles())
        if (file.name == name)
            return file.folder;
    ADD_FAILURE() << "no shipped mission file " << name;
    return missionsFolder;
}

// The log lines other than the cutscene player's own progress lines ("Cutscene: shot started").
std::vector<std::string> withoutProgress(std::vector<std::string> lines)
{
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string& line) { return line.rfind("Cutscene: ", 0) == 0; }),
                lines.end());
    return lines;
}

// The first attribute of every element of that name, at any depth below the node.
void collectNames(const XmlNode* node, std::string_view element, std::set<std::string>& names)
{
    for (const XmlNode* child = node->first_node(); child; child = child->next_sibling()) {
        if (std::string_view(child->name(), child->name_size()) == element)
            names.insert(readXmlString(child));
        collectNames(child, element, names);
    }
}

// The element names that select a type, each with the table of the names it may take.
const std::pair<const char*, const NameTable*> typeTables[] = {
    {"triggerType", &triggerTypeNames},
    {"objectiveType", &objectiveTypeNames},
    {"rewardType", &rewardTypeNames},
};

bool inTable(const NameTable& table, const std::string& text)
{
    return std::find(table.begin(), table.end(), text) != table.end();
}

// The type names one shipped file uses, by the element that selects them.
std::map<std::string, std::set<std::string>> namesUsed(const std::string& folder, const std::string& name)
{
    std::map<std::string, std::set<std::string>> used;
    for (const auto& entry : typeTables)
        used[entry.first];
    XmlDocument document;
    if (!document.load(folder, name + ".xml"))
        return used;
    for (auto& [element, names] : used)
        collectNames(&document.document(), element, names);
    // A marker's kind is an objective kind too: it decides the marker's colour and text.
    collectNames(&document.document(), "markObjectType", used.at("objectiveType"));
    return used;
}

class ShippedContentTest;
using Move = std::function<void(ShippedContentTest&)>;

struct ShippedCase
{
    const char* file;
    Move place;                        // the stand-ins and the player's ship, before the file is read
    std::map<int, Move> moves;         // mission number -> what the player does once it runs
    std::vector<int> finished;         // mission numbers in the order they ended
    std::vector<std::string> rewards;  // rewards granted, in order: type name and what it names
    std::vector<int> failed;           // mission numbers that ended failed
    std::vector<std::string> logged{}; // calls the run must make: dialogs opened, cutscenes asked for, saves
};

void PrintTo(const ShippedCase& shipped, std::ostream* out)
{
    *out << shipped.file;
}

class ShippedContentTest : public MissionFixture
{
public:
    Ship* player = nullptr;

    ShippedContentTest() { host.missionsFolder = missionsFolder; }

    Ship* standIn(const std::string& name, const Ogre::Vector3& position, const std::string& faction = "pirates")
    {
        return ship(name, position, faction);
    }

    void standInBase(const std::string& name, const Ogre::Vector3& position, const std::string& faction)
    {
        defineObject(library.asteroidBases, "base");
        world.getFactories().createAsteroidBase(name, name, hashString("base"), Ogre::Quaternion::IDENTITY, position,
                                                true, hashString(faction));
    }

    void standInStation(const std::string& name, const Ogre::Vector3& position, const std::string& faction)
    {
        world.getFactories().createStation(nullptr, name, name, true, hashString("depot"), Ogre::Quaternion::IDENTITY,
                                           position, hashString(faction));
    }

    // A stand-in whose hull is of that ship class (the other stand-ins' hull has none).
    void standInOfClass(const std::string& name, const std::string& shipClass, const Ogre::Vector3& position)
    {
        defineObject(library.ships, shipClass)->shipClass = shipClassFromText(shipClass);
        world.getFactories().createShip(name, name, hashString(shipClass), false, Ogre::Quaternion::IDENTITY, position,
                                        hashString("neutral"));
    }

    // A hull of that identifier for the ships the file spawns itself.
    void standInHull(const std::string& shipId) { defineObject(library.ships, shipId); }
    // The drive's glow is not among the test's media: the stand-ins' hull hops without it.
    void withoutDriveGlow() { library.getShip(hashString("hull"))->gravityDriveParticleSystem.clear(); }
    void placePlayer(const Ogre::Vector3& position) { player = ship("Player Ship", position, "player"); }
    void fly(const Ogre::Vector3& position) { player->setPosition(position); }
    void shootDown(const std::string& name)
    {
        PhysicalObject* target = find(name);
        ASSERT_NE(target, nullptr) << name;
        manager->onDestroyed(target, false);
    }
    // Shot down and then taken away by the world, as the game does once the missions have heard of it: a count
    // of the faction's ships made afterwards leaves the wreck out.
    void wreck(const std::string& name)
    {
        shootDown(name);
        world.removeObject(find(name), true, true);
    }
    PhysicalObject* find(const std::string& name) const { return world.getQueries().findObjectByName(name); }
    // The object carries the marker of that objective kind (its colour on the HUD and the tactical map).
    void expectMarked(const std::string& name, const char* kind) const
    {
        const PhysicalObject* object = find(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->getObjectiveType(), objectiveTypeFromText(kind)) << name << " " << kind;
    }
    void hail(const std::string& name) { manager->onComms(find(name)); }
    void pickUp(const std::string& name) { manager->onGameEvent({ObjectiveType::PickUp, find(name), player}); }
    void damage(const std::string& name, float fraction) { find(name)->setHealthFraction(fraction); }
    void pressKey(int key, bool shift) { manager->onKey(key, GameMode::Ship, shift, false, false); }
    // The player's faction finishes building a definition of that object kind.
    void build(ObjectType kind, const std::string& definition)
    {
        manager->onGameEvent({ObjectiveType::Build, nullptr, nullptr, world.getPlayerFaction()->getIdentifierHash(),
                              hashString(definition), objectTypeCode(kind)});
    }
    // The player switches the gate on (it opens outward) or off again from the tactical map.
    void switchGate(const std::string& name, bool on)
    {
        manager->onGameEvent({on ? ObjectiveType::GateActivated : ObjectiveType::GateDeactivated, find(name), nullptr,
                              0, 0, static_cast<int>(GateState::Outbound)});
    }
    void collide(const std::string& name, const std::string& other)
    {
        manager->onGameEvent({ObjectiveType::CollisionWithType, find(name), find(other)});
    }
    void capture(const std::string& name)
    {
        manager->onGameEvent({ObjectiveType::Capture, find(name), nullptr, hashString("player")});
    }
    // The ship passes out through the gate.
    void travelThrough(const std::string& gate, const std::string& ship)
    {
        manager->onGameEvent({ObjectiveType::ShipClassGateTravel, find(gate), find(ship)});
    }
    // The player hired that faction's ships as mercenaries in an earlier job.
    void hireMercs(const std::string& faction)
    {
        Reward mercs;
        mercs.type = RewardType::Mercs;
        mercs.faction = faction;
        world.getMissionRewards().applyMissionReward(mercs);
    }
    void command(const std::string& shipCommand) { manager->onPlayerCommand(shipCommandFromText(shipCommand), 1); }

    // Plays the file, its stand-ins placed, to its end: the file's missions all ended or 600 game seconds passed.
    void play(const ShippedCase& shipped)
    {
        host.missionsFolder = folderOf(shipped.file);
        manager =
            std::make_unique<ScriptedMissionManager>(ScriptedMissionManager::Services{host, world, nullptr},
                                                     std::string(shipped.file) + ".xml", host.missionsFolder, true);
        std::set<const ScriptedMission*> acted;
        for (int frame = 0; frame < 2400 && !over(); ++frame) {
            closeDialog();
            for (ScriptedMission* mission : std::vector<ScriptedMission*>(manager->getActiveMissions())) {
                if (mission->getPhase() != MissionPhase::Running || !acted.insert(mission).second)
                    continue;
                const auto move = shipped.moves.find(mission->getMissionNumber());
                if (move != shipped.moves.end())
                    move->second(*this);
            }
            manager->update(0.25f);
        }
    }

    std::vector<int> finishedNumbers(bool failedOnly) const
    {
        std::vector<int> numbers;
        for (const ScriptedMission* mission : manager->getFinishedMissions())
            if (!failedOnly || mission->isFailed())
                numbers.push_back(mission->getMissionNumber());
        return numbers;
    }

    std::vector<std::string> rewardsGranted() const
    {
        std::vector<std::string> granted;
        for (const Reward& reward : world.getMissionRewards().applied())
            granted.push_back(rewardTypeToText(static_cast<int>(reward.type)) + " " + reward.identifier());
        return granted;
    }

private:
    bool over() const { return manager->getActiveMissions().empty() && manager->getPendingMissions().empty(); }

    // The player closes the comms window as soon as it opens.
    void closeDialog()
    {
        if (!host.dialog)
            return;
        MissionDialog* dialog = host.dialog;
        host.dialog = nullptr;
        dialog->skipDialog();
    }

    ScopedBaseFolder contentBase{contentRoot};
};

const char* const rangeDrones[] = {"Pirates Drone IA1", "Pirates Drone IA2", "Pirates Drone IA3", "Pirates Drone IA4"};

void palmRelaySector(ShippedContentTest& t)
{
    t.placePlayer({0, 0, 0});
    t.standIn("Palm Relay", {0, 0, -800}, "neutral");
    t.standIn("Trail Log", {0, 0, -300}, "neutral");
    t.standIn("Hunter", {-600, 0, -1600});
}

void diggerSector(ShippedContentTest& t)
{
    t.placePlayer({0, 0, 0});
    t.standIn("Old Hulk", {0, 0, -1200}, "neutral");
    t.standIn("Digger", {0, 0, -1500});
}

void lanternRunSector(ShippedContentTest& t)
{
    t.placePlayer({0, 0, 0});
    t.standIn("Lantern", {0, 0, -900}, "neutral");
    t.standIn("Cutter1", {150, 0, -1300});
    t.standIn("Cutter2", {150, 0, -1300});
}

void hammerSector(ShippedContentTest& t)
{
    t.placePlayer({0, 0, 0});
    t.standIn("Hammer", {0, 0, -500}, "neutral");
    t.standInStation("Signal Mast", {0, 0, -2200}, "pirates");
}

const ShippedCase shippedCases[] = {
    {"tutorial",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 0});
         t.standIn("Beacon", {0, 0, -600}, "neutral");
     },
     {{1,
       [](ShippedContentTest& t) {
           t.fly({0, 0, -400});
       }},
      {2,
       [](ShippedContentTest& t) {
           t.standIn("Drone", {0, 0, -1200});
           t.command("target_enemy");
       }},
      {3, [](ShippedContentTest& t) { t.shootDown("Drone"); }}},
     {0, 1, 2, 3},
     {"credit 500"},
     {},
     {"cutscenes tutorialIntro"}},
    {"patrol",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 2000});
         t.standIn("Raider1", {0, 0, -1500});
         t.standIn("Raider2", {0, 0, -1500});
     },
     {{1,
       [](ShippedContentTest& t) {
           t.shootDown("Raider1");
           t.shootDown("Raider2");
       }},
      {2,
       [](ShippedContentTest& t) {
           t.fly({0, 0, 100});
       }}},
     {1, 2},
     {"credit 1000"},
     {}},
    {"02-fields001AMission",
     lanternRunSector,
     {{200,
       [](ShippedContentTest& t) {
           t.fly({0, 0, -700});
       }},
      {201,
       [](ShippedContentTest& t) {
           t.shootDown("Cutter1");
           t.shootDown("Cutter2");
       }},
      {203,
       [](ShippedContentTest& t) {
           t.fly({0, 0, 100});
       }}},
     {200, 201, 203},
     {"credit 1500", "resource Fort Halden"},
     {},
     {"comms", "cutscenes lanternAmbush", "save lanternRun 0"}},
    // The player leaves the cutters alone: after four minutes the crew turn back and nothing is paid.
    {"02-fields001AMission",
     lanternRunSector,
     {{200,
       [](ShippedContentTest& t) {
           t.fly({0, 0, -700});
       }}},
     {200, 201, 202},
     {},
     {201},
     {"comms", "cutscenes lanternAmbush"}},
    {"00-droneDogfightMission",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 500});
         for (const char* drone : rangeDrones)
             t.standIn(drone, {0, 0, -1500});
     },
     {{6,
       [](ShippedContentTest& t) {
           for (const char* drone : rangeDrones)
               t.shootDown(drone);
       }}},
     {6, 7},
     {},
     {}},
    {"03-palmMission",
     palmRelaySector,
     {{1, [](ShippedContentTest& t) { t.hail("Palm Relay"); }},
      {2, [](ShippedContentTest& t) { t.pickUp("Trail Log"); }},
      {3, [](ShippedContentTest& t) { t.shootDown("Hunter"); }}},
     {1, 2, 3},
     {"credit 2000", "station commsPlatform01", "ship_unit_cap fighter"},
     {},
     {"comms", "mark Palm Relay", "mark Trail Log"}},
    // The hunter is left to batter the relay: below a third of its hull the keeper gives up, nothing is paid.
    {"03-palmMission",
     palmRelaySector,
     {{1, [](ShippedContentTest& t) { t.hail("Palm Relay"); }},
      {2, [](ShippedContentTest& t) { t.pickUp("Trail Log"); }},
      {3, [](ShippedContentTest& t) { t.damage("Palm Relay", 0.2f); }}},
     {1, 2, 3, 4},
     {},
     {3}},
    {"04-fields002AMission",
     diggerSector,
     {{8,
       [](ShippedContentTest& t) {
           t.fly({0, 0, -1000});
       }},
      {9, [](ShippedContentTest& t) { t.shootDown("Digger"); }},
      {10,
       [](ShippedContentTest& t) {
           t.expectMarked("Old Hulk", "away_from_object");
           t.fly({0, 0, 0});
       }}},
     {7, 8, 9, 10},
     {"ship hornet", "mercs neutralHaulers"},
     {},
     {"comms", "mark Old Hulk"}},
    // The pilot stays by the hulk: after half a minute it blows and the pilot is caught in the blast.
    {"04-fields002AMission",
     diggerSector,
     {{8,
       [](ShippedContentTest& t) {
           t.fly({0, 0, -1000});
       }},
      {9, [](ShippedContentTest& t) { t.shootDown("Digger"); }}},
     {7, 8, 9, 10, 12},
     {"ship hornet", "mercs neutralHaulers"},
     {10}},
    {"03-muDogfightMission",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 500});
         for (const char* raider : {"Raider A1", "Raider A2", "Raider Lead"})
             t.standIn(raider, {0, 0, -1800});
     },
     {{1,
       [](ShippedContentTest& t) {
           t.shootDown("Raider A1");
           t.shootDown("Raider A2");
       }},
      {2, [](ShippedContentTest& t) { t.shootDown("Raider Lead"); }}},
     {1, 2},
     {},
     {}},
    // Shift+1 fires the fitted booster; the outpost handed over, the platform is built.
    {"06-coachMission",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 0});
         t.standInBase("Halden Outpost", {0, 0, -1500}, "neutral");
     },
     {{1, [](ShippedContentTest& t) { t.pressKey(OIS::KC_1, true); }},
      {2,
       [](ShippedContentTest& t) {
           t.expectMarked("Halden Outpost", "upgrade");
           t.build(ObjectType::Station, "commsPlatform01");
       }}},
     {1, 2},
     {"station commsPlatform01", "credit 1500"},
     {},
     {"comms"}},
    // The gate's arrivals stand ready; the pilot waits by the gate, downs the raider captain, opens and closes it.
    {"09-beyondTheYellowGateMission",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 0});
         t.standIn("Outer Gate", {0, 0, -1200}, "neutral");
         t.standIn("Convoy Hauler 1", {0, 0, -1000}, "neutral");
         t.standIn("Convoy Hauler 2", {100, 0, -1000}, "neutral");
         t.standIn("Gatecrasher", {0, 0, -1100});
     },
     {{1,
       [](ShippedContentTest& t) {
           t.fly({0, 0, -600});
       }},
      {2,
       [](ShippedContentTest& t) {
           t.expectMarked("Convoy Hauler 2", "escort");
           t.shootDown("Gatecrasher");
       }},
      {3, [](ShippedContentTest& t) { t.switchGate("Outer Gate", true); }},
      {4, [](ShippedContentTest& t) { t.switchGate("Outer Gate", false); }}},
     {1, 2, 3, 4},
     {"credit 2500"},
     {},
     {"comms", "mark Outer Gate"}},
    // The den's guard goes down one by one, then the den itself.
    {"10-fields004AMission",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 0});
         t.standInBase("Blackwater Den", {0, 0, -2500}, "pirates");
         t.standIn("Den Guard 1", {0, 0, -1500});
         t.standIn("Den Guard 2", {0, 0, -1500});
     },
     {{1,
       [](ShippedContentTest& t) {
           t.expectMarked("Blackwater Den", "base_attack");
           t.wreck("Den Guard 1");
           t.wreck("Den Guard 2");
       }},
      {1000, [](ShippedContentTest& t) { t.shootDown("Blackwater Den"); }}},
     {1, 1000},
     {"credit 3000"},
     {},
     {"comms", "mark Blackwater Den"}},
    // The plate is clamped, the pilot lines up on the mast and the flung plate strikes it.
    {"11-theHammerMission",
     hammerSector,
     {{1,
       [](ShippedContentTest& t) {
           t.fly({0, 0, -450});
       }},
      {3,
       [](ShippedContentTest& t) {
           t.fly({0, 0, -1700});
       }},
      {2, [](ShippedContentTest& t) { t.collide("Hammer", "Signal Mast"); }}},
     {1, 3, 2},
     {"credit 2000"},
     {},
     {"comms", "mark Hammer", "mark Signal Mast"}},
    // The flung plate misses: a quarter of a minute later it is lost.
    {"11-theHammerMission",
     hammerSector,
     {{1,
       [](ShippedContentTest& t) {
           t.fly({0, 0, -450});
       }},
      {3,
       [](ShippedContentTest& t) {
           t.fly({0, 0, -1700});
       }}},
     {1, 3, 2, 4},
     {},
     {2}},
    {"09-scarabDogfightMission",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 500});
         t.standIn("Scarab Wing", {300, 0, -900});
         t.standIn("Scarab", {0, 0, -1500});
     },
     {{1, [](ShippedContentTest& t) { t.shootDown("Scarab Wing"); }},
      {2, [](ShippedContentTest& t) { t.shootDown("Scarab"); }}},
     {1, 2},
     {},
     {}},
    // The long gun falls, the ferry's troops take the den, and its crew's shifts patch it past nine tenths: the
    // third shift takes it from four tenths to whole.
    {"07-theHubMission",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 0});
         t.standInBase("Cinder Hollow", {0, 0, -2000}, "pirates");
         t.standInStation("Long Gun", {800, 0, -2000}, "pirates");
     },
     {{200, [](ShippedContentTest& t) { t.shootDown("Long Gun"); }},
      {1000, [](ShippedContentTest& t) { t.capture("Cinder Hollow"); }}},
     {200, 1000, 2100, 2101, 2102, 2000, 2103},
     {"credit 4000"},
     {},
     {"comms", "mark Long Gun", "mark Cinder Hollow"}},
    // The barge goes out through the South Gate, then the Crow is shot down.
    {"17-sunGateMission",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 0});
         t.standIn("Kestra Gate South", {0, 0, 2000}, "neutral");
         t.standInOfClass("Sun Barge", "transport", {300, 0, 0});
         t.standIn("Crow", {0, 0, -2500});
     },
     {{1000, [](ShippedContentTest& t) { t.travelThrough("Kestra Gate South", "Sun Barge"); }},
      {2004, [](ShippedContentTest& t) { t.shootDown("Crow"); }}},
     {1000, 2004},
     {"credit 5000"},
     {},
     {"comms", "mark Crow"}},
    {"14-stubsDogfightMission",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 500});
         t.standIn("Stub Raider 1", {-200, 0, -1200});
         t.standIn("Stub Raider 2", {200, 0, -1600});
     },
     {{1, [](ShippedContentTest& t) { t.shootDown("Stub Raider 1"); }},
      {2, [](ShippedContentTest& t) { t.shootDown("Stub Raider 2"); }}},
     {1, 2},
     {},
     {}},
    // The Digger comes out once both drones are down.
    {"06-diggerDogfightMission",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 500});
         t.standIn("Rig Drone 1", {-200, 0, -900});
         t.standIn("Rig Drone 2", {200, 0, -900});
     },
     {{1,
       [](ShippedContentTest& t) {
           t.shootDown("Rig Drone 1");
           t.shootDown("Rig Drone 2");
           t.standIn("Digger", {0, 0, -1300});
       }},
      {2, [](ShippedContentTest& t) { t.shootDown("Digger"); }}},
     {1, 2},
     {},
     {}},
    // The scout goes down; the fort keeps the pilot's wing and moves it on to the gate's sector.
    {"00z-fields002AMission",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 0});
         t.standIn("Ruin Scout", {0, 0, -1500});
     },
     {{1, [](ShippedContentTest& t) { t.shootDown("Ruin Scout"); }}},
     {1},
     {"credit 1000"},
     {},
     {"comms", "preserveShips 1", "mapChange gateSector 10"}},
    // By the dying star the Warden goes down and the pilot is hopped home.
    {"11z-fields003AMission",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 0});
         t.standIn("Ruin Warden", {0, 0, -1500});
         t.withoutDriveGlow();
     },
     {{1, [](ShippedContentTest& t) { t.shootDown("Ruin Warden"); }}},
     {1},
     {"credit 1500"},
     {}},
    // The pilot outlasts the carrier's wing for a minute, then sinks the carrier.
    {"11-theHubMission",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 0});
         t.standInBase("Cinder Hollow", {0, 0, 1500}, "player");
         t.standInStation("Kionnoh Hangar", {0, 0, -2500}, "pirates");
         t.standIn("Kionnoh", {300, 0, -2500});
     },
     {{2000, [](ShippedContentTest& t) { t.shootDown("Kionnoh"); }}},
     {1, 2000},
     {"credit 4500"},
     {}},
    // The spotter is hailed once its comms are opened, then destroyed.
    {"13-theHubMission",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 0});
         t.standIn("Gazer", {0, 0, -1800});
     },
     {{1, [](ShippedContentTest& t) { t.hail("Gazer"); }},
      {2, [](ShippedContentTest& t) { t.shootDown("Gazer"); }}},
     {1, 2},
     {"credit 3000"},
     {},
     {"mark Gazer"}},
    // The pilot catches the courier and shoots it down; the fort sends the pilot on to the Tiger.
    {"14-fields004AMission",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 0});
         t.standIn("Dove", {0, 0, -1200});
     },
     {{1,
       [](ShippedContentTest& t) {
           t.fly({0, 0, -1000});
       }},
      {1001, [](ShippedContentTest& t) { t.shootDown("Dove"); }}},
     {1, 1001},
     {"credit 3500"},
     {},
     {"mark Dove"}},
    // A pilot who hired the haulers gets a tender beside the ship, then shoots the Tiger down.
    {"14z-beyondTheYellowGateMission",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 0});
         t.standIn("Tiger", {0, 0, -2000});
         t.hireMercs("neutralHaulers");
         t.standInHull("hauler01");
     },
     {{1000, [](ShippedContentTest& t) { t.shootDown("Tiger"); }}},
     {500, 1000},
     {"mercs neutralHaulers", "credit 6000"},
     {},
     {"added Hauler Tender"}},
    // Without the haulers no tender comes; the Tiger is left alone: after five minutes it jumps for the fort
    // and the game is over.
    {"14z-beyondTheYellowGateMission",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 0});
         t.standIn("Tiger", {0, 0, -2000});
     },
     {},
     {500, 1000, 1001},
     {},
     {500, 1000},
     {"gameOver"}},
    // The belt's distress call: the claim jumper goes down, the skiff is hailed and pays.
    {"prospectorDistress",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 0});
         t.standIn("Prospector Skiff", {0, 0, -900}, "neutral");
         t.standIn("Claim Jumper", {500, 0, -1400});
     },
     {{1, [](ShippedContentTest& t) { t.shootDown("Claim Jumper"); }},
      {2, [](ShippedContentTest& t) { t.hail("Prospector Skiff"); }}},
     {1, 2},
     {"credit 800"},
     {},
     {"comms", "mark Claim Jumper", "mark Prospector Skiff"}},
    // Sarn's pod is scooped up, then the wreck picker that followed its beacon is shot down.
    {"sarnsCache",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 0});
         t.standIn("Sarn's Cache", {0, 0, -600}, "neutral");
         t.standIn("Wreck Picker", {-500, 0, -1400});
     },
     {{1, [](ShippedContentTest& t) { t.pickUp("Sarn's Cache"); }},
      {2, [](ShippedContentTest& t) { t.shootDown("Wreck Picker"); }}},
     {1, 2},
     {"credit 1200"},
     {},
     {"comms", "mark Sarn's Cache", "mark Wreck Picker"}},
    // With the Outsider down the run is over and the game goes back to the main menu.
    {"19-outsiderDogfightMission",
     [](ShippedContentTest& t) {
         t.placePlayer({0, 0, 500});
         t.standIn("Outsider", {0, 0, -1500});
     },
     {{1, [](ShippedContentTest& t) { t.shootDown("Outsider"); }}},
     {1},
     {},
     {},
     {"mainMenu"}},
};

class ShippedMissionFileTest : public ShippedContentTest, public ::testing::WithParamInterface<ShippedCase>
{};

} // namespace

TEST_P(ShippedMissionFileTest, PlaysFromItsFirstMissionToItsLast)
{
    const ShippedCase& shipped = GetParam();
    shipped.place(*this);
    // Listened to once the stand-ins stand: the engine's own first-use notes are not the files'.
    EngineLogLines log;
    play(shipped);
    EXPECT_TRUE(manager->getActiveMissions().empty()) << "still running after ten minutes";
    EXPECT_EQ(finishedNumbers(false), shipped.finished);
    EXPECT_EQ(finishedNumbers(true), shipped.failed);
    EXPECT_EQ(rewardsGranted(), shipped.rewards);
    for (const std::string& line : shipped.logged)
        EXPECT_TRUE(logged(line)) << line;
    // Each mission's end is said in the log, in the order they ended; nothing else is: the files hold no fault.
    std::vector<std::string> ends;
    std::vector<std::string> others;
    for (const std::string& line : log.lines)
        (line.rfind("Missions: mission ", 0) == 0 ? ends : others).push_back(line);
    std::vector<std::string> expectedEnds;
    for (const ScriptedMission* mission : manager->getFinishedMissions())
        expectedEnds.push_back("Missions: mission " + std::to_string(mission->getMissionNumber()) +
                               (mission->isFailed() ? " failed" : " done"));
    EXPECT_EQ(ends, expectedEnds);
    EXPECT_EQ(others, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedMissionFileTest, ::testing::ValuesIn(shippedCases),
                         [](const ::testing::TestParamInfo<ShippedCase>& info) {
                             std::string name = info.param.file;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name + "_" + std::to_string(info.index);
                         });

// Every file of the two missions folders is read by the manager with nothing logged; each one that holds scripted
// missions has its case above (a file added without one fails here), and each type it names is a name of its
// table: an unknown trigger or objective kind would be skipped without a word, an unknown reward read as ore.
TEST_F(ShippedContentTest, EveryMissionFileReadsQuietlyNamesKnownTypesAndHasACase)
{
    for (const auto& [where, name] : shippedMissionFiles()) {
        EngineLogLines log;
        ScriptedMissionManager reader(ScriptedMissionManager::Services{host, world, nullptr}, name + ".xml", where,
                                      true);
        EXPECT_EQ(log.lines, std::vector<std::string>{}) << name;
        const std::map<std::string, std::set<std::string>> used = namesUsed(where, name);
        for (const auto& [element, table] : typeTables)
            for (const std::string& text : used.at(element))
                EXPECT_TRUE(inTable(*table, text)) << name << ": " << element << " " << text;
        if (reader.getInactiveMissions().empty() && reader.getPendingMissions().empty())
            continue;
        const bool hasCase = std::any_of(std::begin(shippedCases), std::end(shippedCases),
                                         [&](const ShippedCase& shipped) { return name == shipped.file; });
        EXPECT_TRUE(hasCase) << name;
    }
}

// The one type name no shipped file has a use for. The kinds that build no objective (away_from_object, escort)
// or whose event nothing in the game reports (upgrade, base_attack) are used as marker kinds.
const std::set<std::string> unusableTypes{"none"};

// The shipped files together use every trigger kind, objective kind and reward kind there is: each is played
// somewhere in the game.
TEST_F(ShippedContentTest, EveryTypeOfTheNameTablesIsUsedByAShippedFile)
{
    std::map<std::string, std::set<std::string>> used;
    for (const auto& [where, name] : shippedMissionFiles())
        for (const auto& [element, names] : namesUsed(where, name))
            used[element].insert(names.begin(), names.end());
    for (const auto& [element, table] : typeTables)
        for (const std::string text : *table) {
            if (unusableTypes.count(text))
                continue;
            EXPECT_TRUE(used[element].count(text)) << element << " " << text;
        }
}

// Every achievement is earned by a mission of a shipped file: each file's missions, as they start and as they
// end, are told to the achievements, and together they set every one of the table.
TEST_F(ShippedContentTest, EveryAchievementIsEarnedByAShippedMission)
{
    ASSERT_TRUE(platform::UserStats::init(folder.path("Config/userStats.xml")));
    MissionAchievements achievements(*platform::UserStats::get());
    std::set<std::string> earned;
    for (const auto& [where, name] : shippedMissionFiles()) {
        XmlDocument document;
        ASSERT_TRUE(document.load(where, name + ".xml")) << name;
        std::set<std::string> numbers;
        collectNames(&document.document(), "missionNumber", numbers);
        for (const std::string& number : numbers)
            for (const bool done : {false, true})
                earned.insert(achievements.onMissionEvent(name + ".xml", std::stoi(number), done));
    }
    platform::UserStats::shutdown();
    earned.erase("");
    const std::set<std::string> all{"pathToRuin-01",  "cruisersNoRun-01", "captureKarakum",    "destroyDigger",
                                    "mineField-01",   "megaGun",          "captureNottingham", "theHammer",
                                    "capturePetra",   "destroyNewsum",    "destroyTalon",      "pathToRuin-02",
                                    "destroyKionnoh", "destroyGazer",     "theDove",           "theTiger",
                                    "theCrow",        "theLion",          "tsfDogfight",       "muDogfight",
                                    "diggerDogfight", "scarabDogfight",   "stubDogfight",      "outsiderDogfight"};
    EXPECT_EQ(earned, all);
}

// A simulator scenario reaches its missions through the file it names, in the missions folder beside the
// scenarios (the simulator's start-files folder): each named file is a shipped one there, with missions.
TEST_F(ShippedContentTest, EveryScenarioMissionFileIsShipped)
{
    for (const std::string& name : shippedFiles(scenariosFolder)) {
        XmlDocument scenario;
        ASSERT_TRUE(scenario.load(scenariosFolder, name + ".xml")) << name;
        const XmlNode* missionFile = scenario.find("missionFile");
        if (!missionFile)
            continue;
        XmlDocument missions;
        ASSERT_TRUE(missions.load(scenarioMissionsFolder, readXmlString(missionFile) + ".xml")) << name;
        EXPECT_NE(missions.find("mission"), nullptr) << name;
    }
}

// Each shipped cutscene is read by the cutscene player and played to its end, with nothing logged, among
// stand-ins for the ships its shots look at.
TEST_F(ShippedContentTest, EveryShippedCutscenePlaysQuietlyToItsEnd)
{
    ship("Player Ship", {0, 0, 0}, "player");
    ship("Beacon", {0, 0, -600}, "neutral");
    ship("Lantern", {0, 0, -900}, "neutral");
    FixedCameraEnvironment environment;
    RecordingCutsceneHost cutsceneHost{calls};
    cutsceneHost.world = &world;
    cutsceneHost.folder = cutscenesFolder;
    for (const std::string& name : shippedFiles(cutscenesFolder)) {
        EngineLogLines log;
        CutscenePlayer player(cutsceneHost, world.getShipSceneManager(), environment);
        player.playCutscenes({name});
        EXPECT_GT(player.getPendingCount(), 0u) << name;
        for (int frame = 0; frame < 1200 && player.isPlaying(); ++frame)
            player.update(0.1f);
        EXPECT_FALSE(player.isPlaying()) << name << " still playing after two minutes";
        EXPECT_EQ(withoutProgress(log.lines), std::vector<std::string>{}) << name;
    }
}
