// The save loader under damaged input: a rich save (the start map with a fleet, a dock, an order, a distress
// signal, a carried rock, a trading record, fitted upgrades, a smuggler's faction, the bribe flag, a combat level, a
// base's crew, a wanted player, hidden missions and a mission's linked objects) is cut short, has lines dropped,
// doubled or swapped, values of the wrong type, unknown elements and names that match nothing. Each input is read in a
// child process, so that a crash or a hang is reported as a failure of this test with the input kept under
// fuzz-failures/ beside the test program. An input must either be rejected by the parser with a message naming the
// file, or load and be written again.
#include "SavedMapFixture.h"

#include "data/Asteroid_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Mission_LibraryObject.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/XmlDocument.h"
#include "overworld/missions/GeneratedMissions.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/objects/AsteroidOverworldObject.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace maptest;

namespace {

constexpr unsigned fuzzSeed = 20261215u;
constexpr int inputCount = 300;
constexpr const char* fileName = "fuzzed.sav1";
// The child's answers.
constexpr int loaded = 0;
constexpr int rejectedNamingTheFile = 2;
constexpr int rejectedWithoutTheName = 3;
constexpr int threwOnLoading = 4;
constexpr unsigned childSeconds = 20;

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

class Mutator
{
public:
    explicit Mutator(const std::string& base) : lines(linesOf(base)), random(fuzzSeed) {}

    std::string next()
    {
        std::vector<std::string> copy = lines;
        const int edits = 1 + pick(3);
        for (int edit = 0; edit < edits && !copy.empty(); ++edit)
            mutate(copy);
        return joined(copy);
    }

private:
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

    void mutate(std::vector<std::string>& copy)
    {
        static const char* const wrongValues[] = {"abc", "",     "-99999999999", "1e40",  "nan",
                                                  "-1",  "4096", "1.5x",         "&amp;", "../../etc/passwd"};
        static const char* const strangers[] = {"<unknownElement attr1=\"1\"/>",
                                                "<ship_Object>",
                                                "</base_Object>",
                                                "<faction><factionID attr1=\"ghost\"/></faction>",
                                                "<dockedBase attr1=\"Nowhere\"/>",
                                                "<upgradeID attr1=\"ghost\"/>",
                                                "<shipUpgrade>",
                                                "<smugglerFaction attr1=\"ghost\"/>",
                                                "<hiddenMission attr1=\"ghost\"/>",
                                                "<missionLinkedObjectHolder><overworldMissionID attr1=\"1\"/>"
                                                "<missionLinkedObject attr1=\"ghost\"/></missionLinkedObjectHolder>",
                                                "<missionLinkedObjectHolder>"};
        const std::size_t at = static_cast<std::size_t>(pick(static_cast<int>(copy.size())));
        std::string& line = copy[at];
        switch (pick(7)) {
        case 0: { // truncated file; the cut line is taken before the resize frees it
            std::string cut = line.substr(0, static_cast<std::size_t>(pick(static_cast<int>(line.size()) + 1)));
            copy.resize(at);
            copy.push_back(std::move(cut));
            break;
        }
        case 1:
            copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        case 2:
            copy.insert(copy.begin() + static_cast<std::ptrdiff_t>(at), line);
            break;
        case 3:
            std::swap(line, copy[static_cast<std::size_t>(pick(static_cast<int>(copy.size())))]);
            break;
        case 4: // wrong type or value in the first attribute
            replaceValue(line, wrongValues[pick(static_cast<int>(std::size(wrongValues)))]);
            break;
        case 5:
            copy.insert(copy.begin() + static_cast<std::ptrdiff_t>(at),
                        strangers[pick(static_cast<int>(std::size(strangers)))]);
            break;
        default: // a reference that matches nothing
            replaceValue(line, "Missing Thing " + std::to_string(pick(100)));
            break;
        }
    }

    static void replaceValue(std::string& line, const std::string& value)
    {
        const std::size_t open = line.find("=\"");
        const std::size_t close = open == std::string::npos ? open : line.find('"', open + 2);
        if (close != std::string::npos)
            line.replace(open + 2, close - open - 2, value);
    }

    std::vector<std::string> lines;
    std::mt19937 random;
};

class SaveLoaderFuzzTest : public SavedMapFixture
{
protected:
    std::string richSave()
    {
        player().account().addWantedTime(60.0f, 0.0f);
        ShipOverworldObject* patrol = ship("Halden Patrol 1");
        EXPECT_TRUE(MapObjectLists::take(map->lists().ships, patrol));
        player().addToFleet(patrol);
        ship("Meridian Courier 1")->dockAt(base("Meridian Market"));
        ship("Blackwater Raider 1")->orderGoToObject(*base("Blackwater Den"));
        ship("Blackwater Raider 1")->startDistress(DistressType::Repair, false);
        ship("Blackwater Raider 1")
            ->takeAsteroid(map->factories().createAsteroid(library.asteroids.front()->objectIDHash, Ogre::Vector3::ZERO,
                                                           Ogre::Quaternion::IDENTITY, false));
        ship("Blackwater Raider 1")->hold().addProfit(35000);
        ShipOverworldObject* raider = ship("Blackwater Raider 1");
        for (const char* id : {"twinGun00", "fArmor00"})
            EXPECT_TRUE(raider->addUpgrade(*library.getShipUpgrade(hashString(id))));
        raider->setSmugglerFaction(map->factions().findFactionByIdText("pirates"));
        raider->setCanBeBribedOverride(true);
        raider->setCombatLevel(2);
        map->missionRecords().hiddenMissions().push_back(library.getMission(hashString("sarnsCache")));
        Mission_LibraryObject* bounty =
            map->generatedMissions().createBountyCivilianMission("Meridian Courier 1", base("Meridian Market"), 2);
        EXPECT_NE(bounty, nullptr);
        map->missionLifeCycle().startMission(*bounty);
        map->generatedMissions().addMissionLinkedObject(bounty, base("Blackwater Den"));
        std::string text = section();
        // The market's crew: a defence ship and a docked ship.
        const std::string nameLine = "<name attr1=\"Meridian Market\"/>\n";
        const std::string shipId = library.ships.front()->objectID;
        text.insert(text.find(nameLine) + nameLine.size(),
                    "<defense_ship attr1=\"" + shipId + "\"/>\n<mining_ship attr1=\"" + shipId + "\"/>\n");
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<version attr1=\"8888\"/>\n"
               "<startType attr1=\"main_game\"/>\n" +
               text;
    }

    // Runs in the child: the answer is its exit status.
    [[noreturn]] void readInChild(const std::string& text)
    {
        alarm(childSeconds);
        XmlDocument document;
        try {
            document.parse(text, fileName);
        } catch (const XmlParseError& error) {
            _exit(std::string(error.what()).find(fileName) != std::string::npos ? rejectedNamingTheFile
                                                                                : rejectedWithoutTheName);
        }
        try {
            map.reset();
            map = std::make_unique<Overworld>(library, ogre.sceneManager());
            map->saves().readCounts(&document.document());
            std::ostringstream again;
            map->saves().writeXml(again);
            map.reset();
        } catch (...) {
            _exit(threwOnLoading);
        }
        _exit(loaded);
    }

    std::string keepFailure(int index, const std::string& text) const
    {
        std::filesystem::create_directories("fuzz-failures");
        const std::string path = "fuzz-failures/input-" + std::to_string(index) + ".sav1";
        std::ofstream(path) << text;
        return std::filesystem::absolute(path).string();
    }
};

TEST_F(SaveLoaderFuzzTest, DamagedSavesAreRejectedNamingTheFileOrLoadButNeverCrash)
{
    Mutator mutator(richSave());
    int loadedCount = 0;
    int rejectedCount = 0;
    for (int index = 0; index < inputCount; ++index) {
        const std::string text = mutator.next();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            readInChild(text);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool exited = WIFEXITED(status);
        const int answer = exited ? WEXITSTATUS(status) : -1;
        if (answer == loaded)
            ++loadedCount;
        else if (answer == rejectedNamingTheFile)
            ++rejectedCount;
        else
            ADD_FAILURE() << "input " << index
                          << (exited ? " exited with " + std::to_string(answer)
                                     : " died of signal " + std::to_string(WTERMSIG(status)))
                          << "; kept as " << keepFailure(index, text);
    }
    // Both roads are taken, so the mutations reach the parser's errors and the loader alike.
    EXPECT_GT(loadedCount, inputCount / 10);
    EXPECT_GT(rejectedCount, inputCount / 10);
}

} // namespace
