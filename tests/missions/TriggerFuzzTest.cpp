/*
 * Generates random trigger elements and feeds them to the factory, then fires whatever was built.
 * value() supplies attribute texts to setting(), and the test joins up to eight settings with a
 * word from kind() into one element. All draws come from one generator with a fixed seed, so
 * adding, removing or reordering a draw changes each element that follows. There is no check on
 * what a trigger does: the test passes when it reaches the end.
 */
#include "missions/TriggerFixture.h"

#include "framework/NameTablesMissions.h"

#include <random>

namespace {

// Malformed trigger elements, made from well-formed ones by seeded random damage: values of the wrong kind,
// missing attributes, unknown and miscased kinds, repeated settings and deep nesting. Building and firing them
// must never crash; each either builds its kind or nothing.
class TriggerFuzzTest : public TriggerFixture
{
protected:
    // The fixed seed makes a failing round come back on the next run. The distributions are not
    // specified bit for bit by the standard, so another standard library may produce other
    // elements.
    std::mt19937 random{20261215};

    // The list must not be empty: the distribution includes both ends, and size() - 1 would wrap
    // round to a huge index.
    template <class T>
    const T& pick(const std::vector<T>& list)
    {
        return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)];
    }

    // Mixes usable words with numbers that do not fit: 1e40 is beyond a float, and -2147483649 is
    // one below the smallest 32-bit integer. None of the texts holds a quote, an ampersand or an
    // angle bracket, so the XML itself stays readable and the damage reaches the triggers.
    std::string value()
    {
        static const std::vector<std::string> values = {"",         "-1",   "1e40",     "nan", "-2147483649",
                                                        "99999999", "abc",  "0x10",     "1",   "0",
                                                        "hull",     "NONE", "\xC3\xA9", " 7",  "hold"};
        return pick(values);
    }

    std::string setting()
    {
        static const std::vector<std::string> names = {"shipName",
                                                       "objectName",
                                                       "body",
                                                       "position",
                                                       "orientation",
                                                       "health",
                                                       "bAsPercent",
                                                       "gateName",
                                                       "baseName",
                                                       "shipID",
                                                       "faction",
                                                       "commandType",
                                                       "target",
                                                       "aiPosture",
                                                       "shipClass",
                                                       "alterType",
                                                       "velocity",
                                                       "distance",
                                                       "reletiveObject",
                                                       "bReletiveToPlayer",
                                                       "factionName",
                                                       "targetPriorityList",
                                                       "possibleShipsToSpawn",
                                                       "ship",
                                                       "researchID",
                                                       "bToggle"};
        const std::string& name = pick(names);
        // Five shapes with equal chances: a bare element, one attribute, four attributes under
        // unusual names, children inside the element, and deep nesting.
        switch (std::uniform_int_distribution<int>(0, 4)(random)) {
        case 0:
            return "<" + name + "/>";
        case 1:
            return "<" + name + " attr1=\"" + value() + "\"/>";
        case 2:
            return "<" + name + " a=\"" + value() + "\" b=\"" + value() + "\" c=\"" + value() + "\" d=\"" + value() +
                   "\"/>";
        case 3:
            return "<" + name + "><" + name + " attr1=\"" + value() + "\"/><targetClass attr1=\"" + value() + "\"/></" +
                   name + ">";
        default:
            // As deep as the reader takes under the trigger's own element: deeper files are the reader's to refuse.
            return nested(name, std::uniform_int_distribution<int>(1, XmlDocument::maxDepth - 1)(random));
        }
    }

    // Writes all opening tags first and then as many closing ones, so the result is balanced at
    // any depth and each level is the single child of the one above.
    static std::string nested(const std::string& name, int depth)
    {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "<" + name + " attr1=\"1\">";
        for (int i = 0; i < depth; ++i)
            text += "</" + name + ">";
        return text;
    }

    std::string kind()
    {
        // The upper bound is included, so three of the codes lie past the end of the table.
        const int code = std::uniform_int_distribution<int>(0, triggerTypeNames.size() + 2)(random);
        std::string word = triggerTypeNames.textOf(code);
        // About one word in ten gets a capital first letter. The empty check keeps the write off a
        // word with no characters, and the cast is there because toupper is undefined for negative
        // char values.
        if (std::bernoulli_distribution(0.1)(random) && !word.empty())
            word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        return word;
    }
};

TEST_F(TriggerFuzzTest, DamagedElementsNeverCrashTheFactoryOrTheTriggers)
{
    // Two ships of different factions, so that triggers without a name to look for have something
    // to act on.
    ship("alpha");
    ship("beta", Ogre::Vector3(0, 0, 300), "player");
    for (int round = 0; round < 3000; ++round) {
        std::string settings;
        const int count = std::uniform_int_distribution<int>(0, 8)(random);
        for (int i = 0; i < count; ++i)
            settings += setting();
        // About one element in twenty has no type at all.
        const std::string xml = std::bernoulli_distribution(0.05)(random) ? "<trigger>" + settings + "</trigger>"
                                                                          : triggerXml(kind(), settings);
        // Cut to 200 characters because nested settings can make the text very long.
        SCOPED_TRACE(xml.substr(0, 200));
        std::unique_ptr<Trigger> trigger = build(xml);
        if (trigger) {
            trigger->execute();
            trigger->execute();
        }
        // Keeps the rounds from slowing down as spawned ships pile up. This removes alpha and beta
        // too, so later rounds also run without them.
        if (world.getShips().size() > 40)
            world.clearAll();
    }
}

} // namespace
