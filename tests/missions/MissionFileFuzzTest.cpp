/*
 * Generates mission files from a seeded random source, feeds them to the mission manager and steps
 * what loads. The text is built from the inside out: values go into attributes, attributes into
 * nested elements, and those into missions flagged to start by themselves, so that the damage
 * reaches running missions as well as the reader. A second test uses three fixed broken texts and
 * checks the log and the empty mission list.
 */
#include "missions/MissionFixture.h"

#include "framework/NameTablesMissions.h"

#include "support/EngineLogLines.h"

#include <random>

namespace {

// Malformed mission files made by seeded random damage: missing and extra attributes, values of the wrong
// kind, unknown trigger and objective kinds, repeated and deeply nested elements, text cut short. Loading,
// starting and stepping them never crashes; a file that is not well-formed is reported by name in the log and
// gives no missions.
class MissionFileFuzzTest : public MissionFixture
{
protected:
    // The fixed seed repeats the same files on each run with the same standard library. All
    // helpers draw from this one source, so adding or moving a roll changes the files that follow.
    std::mt19937 random{1215};

    // The bound is included: roll(8) gives 0 to 8, nine results. The bounds used for the value and
    // child lists are their last indexes and must change along with the lists.
    int roll(int bound) { return std::uniform_int_distribution<int>(0, bound)(random); }

    // "1e40" is beyond the range of a float and "99999999999" beyond a 32-bit integer.
    std::string value()
    {
        static const char* const values[] = {"", "-1", "1e40", "nan", "abc", "hull", "alpha", "99999999999", "1"};
        return values[roll(8)];
    }

    std::string attributes()
    {
        std::string text;
        for (int i = roll(3); i > 0; --i)
            text += " a" + std::to_string(i) + "=\"" + value() + "\"";
        return text;
    }

    std::string element(const std::string& name, int depth)
    {
        // Ends the recursion: a quarter of the calls stop here by chance, and depth 7 always does.
        // Started at depth 1, an element can therefore nest seven levels.
        if (depth > 6 || roll(3) == 0)
            return "<" + name + attributes() + "/>";
        static const char* const children[] = {"triggerType", "objectiveType", "shipName",          "objectName",
                                               "position",    "missionNumber", "nextMissionNumber", "health",
                                               "preTrigger",  "postTrigger",   "objective",         "reward"};
        std::string text = "<" + name + attributes() + ">";
        for (int i = roll(4); i > 0; --i)
            text += element(children[roll(11)], depth + 1);
        if (roll(5) == 0)
            text += "<triggerType attr1=\"" + triggerTypeNames.textOf(roll(triggerTypeNames.size())) + "\"/>";
        return text + "</" + name + ">";
    }

    std::string file()
    {
        std::string text = "<missionFileNumber attr1=\"" + value() + "\"/>";
        for (int i = roll(3); i > 0; --i) {
            text += "<mission>" + forced + "<missionNumber attr1=\"" + std::to_string(i) + "\"/>";
            for (int j = roll(5); j > 0; --j)
                text += element(j % 2 ? "preTrigger" : "objective", 1);
            text += "</mission>";
        }
        if (roll(4) == 0)
            text += element("newGameTrigger", 3);
        // One file in seven gets a run of opening brackets at its end, which makes it not
        // well-formed.
        if (roll(6) == 0)
            text += std::string(200, '<');
        return text;
    }
};

TEST_F(MissionFileFuzzTest, DamagedFilesLoadRunAndReportButNeverCrash)
{
    ship("alpha");
    for (int round = 0; round < 300; ++round) {
        const std::string text = file();
        // Puts the start of the generated text into a failure message, so the file that caused it
        // can be recognised.
        SCOPED_TRACE(text.substr(0, 300));
        EngineLogLines log;
        EXPECT_NO_THROW(load(text, roll(1) == 1, "fuzz.xml"));
        if (!manager)
            continue;
        step(3);
        // The manager goes before the objects its missions may refer to. The world is then emptied
        // and "alpha" made anew, so each round starts from the same sector.
        manager.reset();
        world.clearAll();
        ship("alpha");
    }
}

TEST_F(MissionFileFuzzTest, AFileThatIsNotWellFormedIsNamedInTheLogAndGivesNoMissions)
{
    for (const char* text : {"<mission><missionNumber attr1=\"1\"/>", "<<<", "<a b=\"/>"}) {
        SCOPED_TRACE(text);
        EngineLogLines log;
        ScriptedMissionManager* loaded = nullptr;
        // The assignment sits inside the macro so that loaded stays null if load() throws, and the
        // check below is then skipped.
        EXPECT_NO_THROW(loaded = &load(text, true, "broken.xml"));
        EXPECT_TRUE(log.mentions("broken.xml"));
        if (loaded) {
            // The first text holds a mission without the forced flag. Had its readable part been
            // used, that mission would be in this list.
            EXPECT_TRUE(loaded->getInactiveMissions().empty());
        }
    }
}

} // namespace
