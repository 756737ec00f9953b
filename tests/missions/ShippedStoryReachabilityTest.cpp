// Whether each step a story job asks of the player can be done when the job asks it: read from the files alone,
// the start map and the jobs before it in its chain (its required job, that job's required job, and so on) decide
// what the player holds by then. A build needs a base of the player's with the platform on its build list; a
// capture needs the target and a ship of the player's that carries troops; switching a gate needs the gate on the
// player's side; a repair needs something that mends the object (a trigger that heals it, or auto-repair on a ship
// or a platform: an asteroid base has no repair step of its own). The played-through cases post those events
// themselves, so they cannot see a step the game never lets the player take.
#include "framework/XmlDocument.h"
#include "framework/XmlRead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The macro must expand to a string literal, since it is joined to the text after it by the
// compiler. storyFolder is built from contentFolder, so the two must stay in this order.
const std::string contentFolder = KESTRAVA_SOURCE_DIR "/content/Data";
const std::string storyFolder = contentFolder + "/MainGame/Missions";

// AsteroidBase and Gate are the kinds the checks single out: bases hold build lists and gain
// nothing from auto-repair, and gate steps accept a Gate alone. AsteroidBase is also the zero
// value, which a default-made Thing takes.
enum class Kind { AsteroidBase, Station, Ship, Gate, Other };

struct Thing
{
    Kind kind;
    std::string faction;
};

// What the player holds at a point of the story, and what the map holds for the player to act on.
struct Holdings
{
    // Keyed by name, so a later object with the same name replaces the earlier one.
    std::map<std::string, Thing> things;
    // A change of faction by trigger leaves the entry in place, so a reader must test the base's
    // faction as well. A capture erases it.
    std::map<std::string, std::set<std::string>> buildLists; // a base's platforms, while the base is the player's
    // Filled by spawnShips alone, and nothing removes a name once it is in.
    std::set<std::string> boardingShips;                     // the player's ships that carry troops
};

std::string child(const XmlNode* node, std::string_view name)
{
    return readChildXmlString(node, name);
}

// Looks at direct children only and keeps document order, which spawnShips needs to pair hulls
// with names by index.
std::vector<std::string> children(const XmlNode* node, std::string_view name)
{
    std::vector<std::string> values;
    for (const XmlNode* item = node->first_node(); item; item = item->next_sibling())
        if (std::string_view(item->name(), item->name_size()) == name)
            values.push_back(readXmlString(item));
    return values;
}

std::string elementName(const XmlNode* node)
{
    // The length is passed along with the pointer, so the name need not end in a null character.
    return std::string(node->name(), node->name_size());
}

// The map's objects by name; objects hold others (a sun its gates).
void readMapObjects(const XmlNode* node, Holdings& holdings)
{
    const std::map<std::string, Kind> kinds{{"base_Object", Kind::AsteroidBase}, {"platform_Object", Kind::Station},
                                            {"ship_Object", Kind::Ship},         {"gate_Object", Kind::Gate},
                                            {"misc_Object", Kind::Other},        {"debris_Object", Kind::Other}};
    for (const XmlNode* item = node->first_node(); item; item = item->next_sibling()) {
        // Elements missing from the table are not recorded but are still descended into. That is
        // how the gates inside a sun are found although the sun itself has no Kind.
        const auto kind = kinds.find(elementName(item));
        if (kind != kinds.end())
            holdings.things[child(item, "name")] = {kind->second, child(item, "faction")};
        readMapObjects(item, holdings);
    }
}

bool carriesTroops(const std::string& hull)
{
    XmlDocument definition;
    const std::string file = hull + ".xml";
    // The file is looked for before it is loaded, so a hull without a definition simply counts as
    // carrying no troops.
    if (!std::filesystem::is_regular_file(contentFolder + "/Ships/" + file) ||
        !definition.load(contentFolder + "/Ships", file))
        return false;
    // The element name must match the definition files letter for letter, spelling included. The
    // capture cases at the end depend on this value being above 0 for troopFerry01 and not for
    // hornet.
    return readChildXmlInt(&definition.document(), "passangerCapacity") > 0;
}

// The platform a research opens, when it opens one.
std::string platformOfResearch(const std::string& research)
{
    XmlDocument definition;
    const std::string file = research + ".xml";
    if (!std::filesystem::is_regular_file(contentFolder + "/Research/" + file) ||
        !definition.load(contentFolder + "/Research", file))
        return "";
    // Research of another type gives an empty string, as does a missing or unreadable file, and
    // offerPlatform ignores an empty name.
    if (child(&definition.document(), "researchType") != "station_research")
        return "";
    return child(&definition.document(), "researchedObjectID");
}

// A platform offered to the player's side goes on the list of each base the player holds then.
void offerPlatform(Holdings& holdings, const std::string& platform)
{
    if (platform.empty())
        return;
    // Only the bases held at this moment get the platform. If it is offered while Outpost is still
    // tsf and Outpost is handed over afterwards, Outpost's list stays without it and a later build
    // fails. Offering the same platform twice changes nothing, as the list is a set.
    for (const auto& [name, thing] : holdings.things)
        if (thing.kind == Kind::AsteroidBase && thing.faction == "player")
            holdings.buildLists[name].insert(platform);
}

// One job file, walked in the order its missions run, against what the player holds.
class JobWalk
{
public:
    // Heals are gathered from the whole job before the walk starts, whatever their mission or
    // place in it. A repair asked in mission 1 is therefore met by a heal_object in mission 2, as
    // the damage can be mended while the player waits on the objective.
    JobWalk(const std::string& file, XmlNode* job, Holdings& holdings) : file(file), job(job), holdings(holdings)
    {
        for (const XmlNode* mission = job->first_node("mission"); mission; mission = mission->next_sibling("mission"))
            for (const XmlNode* trigger = mission->first_node(); trigger; trigger = trigger->next_sibling())
                if (child(trigger, "triggerType") == "heal_object")
                    for (const std::string& name : children(trigger, "objectName"))
                        healed.insert(name);
    }

    // Each mission goes through its pre-triggers, objectives, rewards and post-triggers, in that
    // order. A base handed over by a pre-trigger thus serves the same mission's build, while a
    // platform given as its reward serves only later missions. The problems add up in a member, so
    // an object is meant to be walked once.
    std::vector<std::string> walk()
    {
        for (const XmlNode* mission = job->first_node("mission"); mission; mission = mission->next_sibling("mission")) {
            where = file + " mission " + child(mission, "missionNumber");
            applyAll(mission, "preTrigger");
            for (const XmlNode* objective = mission->first_node("objective"); objective;
                 objective = objective->next_sibling("objective"))
                check(objective);
            // Rewards come after the objectives have been checked, so a base captured in this
            // mission is already the player's and receives the platform too.
            for (const XmlNode* reward = mission->first_node("reward"); reward; reward = reward->next_sibling("reward"))
                if (child(reward, "rewardType") == "station")
                    offerPlatform(holdings, child(reward, "stationID"));
            applyAll(mission, "postTrigger");
        }
        return problems;
    }

private:
    void applyAll(const XmlNode* mission, std::string_view element)
    {
        // Triggers take effect in document order, which matters when one hands over a base and
        // another completes the research that opens a platform for it.
        for (const XmlNode* trigger = mission->first_node(); trigger; trigger = trigger->next_sibling())
            if (elementName(trigger) == element)
                apply(trigger);
    }

    // Handles the triggers that change what the player holds or can mend. Other types match none
    // of the tests and leave everything as it was.
    void apply(const XmlNode* trigger)
    {
        const std::string type = child(trigger, "triggerType");
        // Names the map does not hold are skipped; indexing without the count test would create
        // them, and later checks would then find objects that do not exist.
        if (type == "object_faction")
            for (const std::string& name : children(trigger, "objectName"))
                if (holdings.things.count(name))
                    holdings.things[name].faction = child(trigger, "faction");
        // Each object is compared once with the original faction and changed at most once, so
        // objects already on the target side are untouched.
        if (type == "mass_faction_swap")
            for (auto& [name, thing] : holdings.things)
                if (thing.faction == child(trigger, "originalFactionID"))
                    thing.faction = child(trigger, "swapToFactionID");
        if (type == "named_ship")
            spawnShips(trigger, children(trigger, "shipName"));
        if (type == "unnamed_ship")
            spawnShips(trigger, {});
        if (type == "named_platform")
            for (const std::string& name : children(trigger, "platformName"))
                holdings.things[name] = {Kind::Station, child(trigger, "faction")};
        // Only switching auto-repair on is recorded. Whether it helps depends on the kind of
        // object, which checkRepair decides.
        if (type == "alter_physical_object" && child(trigger, "alterType") == "toggle_auto_repair" &&
            readChildXmlBool(trigger, "bToggle"))
            for (const std::string& name : children(trigger, "objectName"))
                autoRepaired.insert(name);
        if (type == "complete_research")
            for (const std::string& research : children(trigger, "researchID"))
                offerPlatform(holdings, platformOfResearch(research));
    }

    void spawnShips(const XmlNode* trigger, const std::vector<std::string>& names)
    {
        // Hulls and names are parallel lists, the first name belonging to the first hull. The one
        // faction applies to all the ships of the trigger.
        const std::vector<std::string> hulls = children(trigger, "shipID");
        const std::string faction = child(trigger, "faction");
        for (std::size_t i = 0; i < hulls.size(); ++i) {
            // A hull beyond the end of the names gets its identifier and index instead: two
            // unnamed hornets become "hornet 0" and "hornet 1". The index restarts with each
            // trigger, so another trigger with the same hulls reuses those keys.
            const std::string name = i < names.size() ? names[i] : hulls[i] + " " + std::to_string(i);
            holdings.things[name] = {Kind::Ship, faction};
            // The faction is tested first, so definition files are read only for the player's
            // ships.
            if (faction == "player" && carriesTroops(hulls[i]))
                holdings.boardingShips.insert(name);
        }
    }

    // Objective types not listed here pass without a problem, so a new type that needs some means
    // has to be added to be checked at all.
    void check(const XmlNode* objective)
    {
        const std::string type = child(objective, "objectiveType");
        if (type == "build")
            checkBuild(objective);
        if (type == "capture")
            checkCapture(objective);
        if (type == "gate_activated" || type == "gate_de_activated")
            checkGate(type, child(objective, "gateName"));
        if (type == "repair")
            for (const std::string& name : children(objective, "objectName"))
                checkRepair(name);
    }

    void checkBuild(const XmlNode* objective)
    {
        // An objective that names no faction is the player's. One that names another side is not a
        // step for the player, so it is not checked.
        const std::string faction = findChild(objective, "faction") ? child(objective, "faction") : "player";
        if (faction != "player")
            return;
        const std::string platform = child(objective, "objectToBuild");
        // One held base with the platform is enough. The faction is tested again because a base
        // may have changed sides since the platform was put on its list. Indexing adds no entry
        // here: list keys are taken from things, and nothing is ever erased from there.
        for (const auto& [base, platforms] : holdings.buildLists)
            if (holdings.things[base].faction == "player" && platforms.count(platform))
                return;
        problems.push_back(where + ": build " + platform + ": no base of the player's has it on its build list");
    }

    void checkCapture(const XmlNode* objective)
    {
        const std::string target = child(objective, "target");
        if (!holdings.things.count(target))
            problems.push_back(where + ": capture " + target + ": no such object");
        else if (holdings.boardingShips.empty())
            problems.push_back(where + ": capture " + target + ": the player has no ship that carries troops");
        const std::string faction = findChild(objective, "faction") ? child(objective, "faction") : "player";
        // The capture is applied even when a problem was just reported, so the following steps are
        // judged as if it had succeeded. A missing target is created here with the first Kind,
        // AsteroidBase, and later steps will find it.
        holdings.things[target].faction = faction;
        // A taken base starts with an empty build list.
        holdings.buildLists.erase(target);
    }

    // The type is passed in only to word the report; opening and closing a gate have the same
    // needs. At most one problem is added, with existence and kind tested before the owner.
    void checkGate(const std::string& type, const std::string& gate)
    {
        const auto found = holdings.things.find(gate);
        if (found == holdings.things.end() || found->second.kind != Kind::Gate)
            problems.push_back(where + ": " + type + " " + gate + ": no such gate");
        else if (found->second.faction != "player")
            problems.push_back(where + ": " + type + " " + gate + ": the gate is " + found->second.faction +
                               "'s, and only the player's own gates answer the player");
    }

    void checkRepair(const std::string& name)
    {
        const auto found = holdings.things.find(name);
        if (found == holdings.things.end()) {
            problems.push_back(where + ": repair " + name + ": no such object");
            return;
        }
        // Auto-repair counts for a ship or a station but not for an asteroid base. With it
        // switched on for Den, a base, this is still false and the repair is reported unless the
        // job also heals Den.
        const bool repairsItself = autoRepaired.count(name) && found->second.kind != Kind::AsteroidBase;
        if (!healed.count(name) && !repairsItself)
            problems.push_back(where + ": repair " + name + ": nothing mends it");
    }

    std::string file;
    XmlNode* job;
    // Shared with the caller and changed by the walk, which is how one job's results reach the
    // next job in the chain. It must outlive this object.
    Holdings& holdings;
    // Complete once the constructor returns, so its contents do not depend on how far the walk has
    // come.
    std::set<std::string> healed;
    // Filled during the walk, so a switch counts only for repairs checked after it. Like healed,
    // it starts empty for each job.
    std::set<std::string> autoRepaired;
    // The prefix of each report, such as "job.xml mission 1", set anew before a mission's steps
    // are checked.
    std::string where;
    std::vector<std::string> problems;
};

struct Job
{
    std::string file;
    // Held by pointer so that the document stays at the same address while the Job is moved into
    // the map.
    std::unique_ptr<XmlDocument> document;
    // The identifier of the job before this one. A value that is no key in the map ends the chain.
    std::string required;
};

// The job files of a folder by their identifier.
std::map<std::string, Job> readJobs(const std::string& folder)
{
    std::map<std::string, Job> jobs;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".xml")
            continue;
        Job job{entry.path().filename().string(), std::make_unique<XmlDocument>(), ""};
        // A file that does not load is left out of the map, so its steps are not checked and a
        // chain that requires it ends there.
        if (!job.document->load(folder, job.file))
            continue;
        job.required = child(&job.document->document(), "requiredMissionID");
        // The identifier is read into its own string before the job is moved from. If two files
        // share one, emplace keeps the first, and directory order is unspecified.
        const std::string id = child(&job.document->document(), "objectID");
        jobs.emplace(id, std::move(job));
    }
    return jobs;
}

// The steps of the job that cannot be done: the map as the start map holds it, then each job of its chain from
// the first, then the job itself.
std::vector<std::string> unreachableSteps(const std::string& mapText, std::map<std::string, Job>& jobs,
                                          const std::string& id)
{
    std::vector<std::string> chain;
    // Walks back through the required jobs, inserting at the front so the earliest ends up first:
    // "job" requiring "earlier" gives earlier, job. The size limit stops jobs that require each
    // other; with two such jobs the chain ends at three entries. An unknown id gives an empty
    // chain and no problems.
    for (std::string at = id; jobs.count(at) && chain.size() <= jobs.size(); at = jobs.at(at).required)
        chain.insert(chain.begin(), at);
    XmlDocument map;
    map.parse(mapText, "map");
    // Made afresh from the map text on each call, so checking one job leaves nothing behind for
    // the next.
    Holdings holdings;
    readMapObjects(&map.document(), holdings);
    std::vector<std::string> problems;
    for (const std::string& step : chain) {
        Job& job = jobs.at(step);
        // Earlier jobs are walked for their effect on the holdings. Their problems are dropped,
        // because the test over the shipped files calls this function for each of them in turn.
        const std::vector<std::string> found = JobWalk(job.file, &job.document->document(), holdings).walk();
        if (step == id)
            problems = found;
    }
    return problems;
}

std::string fileText(const std::string& path)
{
    // A file that cannot be opened yields an empty string rather than an error.
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(ShippedStoryReachabilityTest, EveryStepOfEveryShippedJobCanBeDoneWhenItIsAsked)
{
    const std::string startMap = fileText(contentFolder + "/MainGame/00-overworld.xml");
    std::map<std::string, Job> jobs = readJobs(storyFolder);
    // Without this, an empty job list would let the loop below pass with nothing checked.
    ASSERT_TRUE(jobs.count("06-coachMission"));
    for (const auto& entry : jobs) {
        SCOPED_TRACE(entry.second.file);
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the problems themselves.
        EXPECT_EQ(unreachableSteps(startMap, jobs, entry.first), std::vector<std::string>{});
    }
}

// Small maps and chains, each missing or holding one means.
TEST(ShippedStoryReachabilityTest, AStepWithoutItsMeansIsFound)
{
    // Nothing here belongs to the player at the start, so each case has to hand over or capture
    // what it needs.
    const std::string map = "<base_Object><name attr1=\"Outpost\"/><faction attr1=\"tsf\"/></base_Object>"
                            "<gate_Object><name attr1=\"Gate\"/><faction attr1=\"civilians\"/></gate_Object>"
                            "<base_Object><name attr1=\"Den\"/><faction attr1=\"pirates\"/></base_Object>";
    const std::string handOutpost = "<preTrigger><triggerType attr1=\"object_faction\"/>"
                                    "<objectName attr1=\"Outpost\"/><faction attr1=\"player\"/></preTrigger>";
    const std::string platformReward =
        "<reward><rewardType attr1=\"station\"/><stationID attr1=\"commsPlatform01\"/></reward>";
    const std::string build = "<objective><objectiveType attr1=\"build\"/><objectTypeToBuild attr1=\"station\"/>"
                              "<objectToBuild attr1=\"commsPlatform01\"/></objective>";
    const std::string handGate = "<preTrigger><triggerType attr1=\"object_faction\"/>"
                                 "<objectName attr1=\"Gate\"/><faction attr1=\"player\"/></preTrigger>";
    const std::string openGate = "<objective><objectiveType attr1=\"gate_activated\"/><gateName attr1=\"Gate\"/>"
                                 "</objective>";
    // The map is made up, but troopFerry01 and hornet are looked up among the shipped ship
    // definitions, so the capture cases depend on those files.
    const std::string ferry = "<preTrigger><triggerType attr1=\"named_ship\"/><shipID attr1=\"troopFerry01\"/>"
                              "<shipName attr1=\"Ferry\"/><faction attr1=\"player\"/></preTrigger>";
    const std::string fighter = "<preTrigger><triggerType attr1=\"named_ship\"/><shipID attr1=\"hornet\"/>"
                                "<shipName attr1=\"Wing\"/><faction attr1=\"player\"/></preTrigger>";
    const std::string capture = "<objective><objectiveType attr1=\"capture\"/><target attr1=\"Den\"/></objective>";
    const std::string repairDen = "<objective><objectiveType attr1=\"repair\"/><objectName attr1=\"Den\"/></objective>";
    // Placed as a post-trigger in the case that uses it, in a mission after the repair, to show
    // that a heal is found wherever it stands in the job.
    const std::string healDen = "<postTrigger><triggerType attr1=\"heal_object\"/><objectName attr1=\"Den\"/>"
                                "<healPercent attr1=\"20\"/></postTrigger>";
    const std::string autoRepairDen = "<preTrigger><triggerType attr1=\"alter_physical_object\"/>"
                                      "<objectName attr1=\"Den\"/><alterType attr1=\"toggle_auto_repair\"/>"
                                      "<bToggle attr1=\"1\"/></preTrigger>";
    const auto mission = [](int number, const std::string& body) {
        return "<mission><missionNumber attr1=\"" + std::to_string(number) + "\"/>" + body + "</mission>";
    };
    struct Case
    {
        const char* what;
        std::string earlier; // the job before, in the chain
        std::string job;
        // What the second job alone must report, word for word and in order; a problem in the
        // earlier job is not seen here.
        std::vector<std::string> problems;
    };
    const std::string noBuildList = "job.xml mission 1: build commsPlatform01: no base of the player's has it on its "
                                    "build list";
    const Case cases[] = {
        {"a build with no base of the player's", "", mission(1, build), {noBuildList}},
        {"a base handed over, but the platform offered before it was the player's",
         mission(1, platformReward),
         mission(1, handOutpost + build),
         {noBuildList}},
        {"a base handed over and the platform offered to it",
         mission(1, handOutpost + platformReward),
         mission(1, build),
         {}},
        {"the platform offered in the same job before the build",
         "",
         mission(1, handOutpost + platformReward) + mission(2, build),
         {}},
        {"a gate of another side",
         "",
         mission(1, openGate),
         {"job.xml mission 1: gate_activated Gate: the gate is civilians's, and only the player's own gates answer "
          "the player"}},
        {"a gate handed to the player", "", mission(1, handGate + openGate), {}},
        {"a gate handed over in an earlier job", mission(1, handGate), mission(1, openGate), {}},
        {"a capture without a troop ship",
         "",
         mission(1, fighter + capture),
         {"job.xml mission 1: capture Den: the player has no ship that carries troops"}},
        {"a capture with the troop ferry", "", mission(1, ferry + capture), {}},
        {"a taken den repaired by nothing",
         "",
         mission(1, ferry + capture) + mission(2, repairDen),
         {"job.xml mission 2: repair Den: nothing mends it"}},
        {"a den's auto-repair switched on",
         "",
         mission(1, autoRepairDen + repairDen),
         {"job.xml mission 1: repair Den: nothing mends it"}},
        {"a den healed by the job's shifts", "", mission(1, repairDen) + mission(2, healDen), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::string, Job> jobs;
        const auto add = [&jobs](const std::string& id, const std::string& file, const std::string& body,
                                 const std::string& required) {
            Job job{file, std::make_unique<XmlDocument>(), required};
            // A case with no earlier job gets an empty mission instead, which gives the parser an
            // element and the walk nothing to do.
            job.document->parse(body.empty() ? "<mission/>" : body, file);
            jobs.emplace(id, std::move(job));
        };
        add("earlier", "earlier.xml", c.earlier, "");
        // The chain thus has two jobs in each case, even when the first does nothing, so holdings
        // carried between jobs take the same path as in the shipped files.
        add("job", "job.xml", c.job, "earlier");
        EXPECT_EQ(unreachableSteps(map, jobs, "job"), c.problems);
    }
}
