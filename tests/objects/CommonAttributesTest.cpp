// The common saved attributes of in-space objects: what is written when, and the readers that restore it.

#include "framework/NameTablesMissions.h"
#include "framework/XmlDocument.h"
#include "objects/ObjectFixture.h"

#include <sstream>

namespace {

// Saves an object's common attributes to text and restores them into an object, checking both the
// text and the restored state. written() produces the block, keys() reduces it to its tag names so
// that presence and order can be compared, and readBack() parses it again. Values left at their
// defaults are mostly absent from the text, so the tests also pin down what a missing key means to
// the reader. Changes to the fixture's shared definition are made before make(), as new objects
// start from it.
class CommonAttributesTest : public ObjectFixture
{
protected:
    CommonAttributesTest()
    {
        // A faction with a definition, so that its identifier text is written.
        overworld.factions.push_back(std::make_unique<Faction>(library().getFaction(hashString("civilians")), nullptr));
    }

    static std::string written(const PhysicalObject& object)
    {
        std::ostringstream out;
        object.writeCommonAndTransform(out);
        return out.str();
    }

    // The keys of the written lines, in order.
    static std::vector<std::string> keys(const std::string& text)
    {
        // Expects one tag at the start of each line. A line such as <faction attr1="civilians"/>
        // gives "faction", cut at the space; <damageOverTime> is cut at the bracket; and a closing
        // tag keeps its slash, as "/damageOverTime".
        std::vector<std::string> found;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const size_t open = line.find('<');
            const size_t end = line.find_first_of(" >", open);
            found.push_back(line.substr(open + 1, end - open - 1));
        }
        return found;
    }

    // Reads the written block back into the object, as the world does for an object made from a file.
    static void readBack(PhysicalObject& object, const std::string& text)
    {
        XmlDocument document;
        // The written block is a row of sibling tags without a root, so it is wrapped in one
        // element that can be found and handed to the object.
        document.parse("<object>\n" + text + "</object>\n");
        object.setXmlNode(document.find("object"));
        object.readCommonAttributes();
        // The node belongs to the local document, which ends with this function, so the object
        // must let go of it before the return.
        object.clearXmlNode();
    }
};

TEST_F(CommonAttributesTest, FreshObjectWritesOnlyIdentityFactionAndTransform)
{
    // The faction must be the one the fixture added with a definition, or its identifier text
    // would not be written.
    auto object = make("hauler 1", "civilians");
    object->setPosition(Ogre::Vector3(1, 2, 3));
    const std::string text = written(*object);
    EXPECT_EQ(keys(text), (std::vector<std::string>{"name", "displayName", "faction", "position", "orientation",
                                                    "linearVelocity", "angularVelocity"}));
    EXPECT_NE(text.find("     <faction attr1=\"civilians\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("<position x=\"1\" y=\"2\" z=\"3\"/>"), std::string::npos) << text;
}

TEST_F(CommonAttributesTest, ChangedFlagsHealthAndDamageOverTimeRoundTrip)
{
    // Repair is on in the definition, so that switching it off on the object is a difference worth
    // saving.
    definition.bAutoRepair = true;
    definition.autoRepairTime = 10;
    auto object = make("hauler 1", "civilians");
    object->setActive(false);
    object->setActivateOnDamage(true);
    object->setCritical(true);
    object->setObjectiveType(objectiveTypeFromText("destroy_target"));
    object->setGravityHop(true);
    object->setImmuneToDamageField(true);
    object->setAutoRepair(false);
    object->setDamageMultiplier(0.5f);
    // Has to come before must-survive is switched on. The present share of 0.1 lies below the
    // default of 0.125 and replaces it, which is why mustSurviveHealth is written; at full health
    // the default would stay and the key would be missing.
    object->setHealthFraction(0.1f);
    object->setMustSurvive(true); // keeps its present share: 0.1
    // The arguments are weapon, damage per second, its maximum, duration and its maximum. Only
    // weapon, damage per second and duration are saved, as the key list below shows.
    object->addDamageOverTime(11, 3, 10, 4, 10);
    object->addDamageOverTime(22, 5, 10, 6, 10);
    const std::string text = written(*object);
    // The exact list fixes the order too. A nested block shows up as its opening tag, its three
    // values and its closing tag, once per weapon.
    EXPECT_EQ(keys(text), (std::vector<std::string>{"name",
                                                    "displayName",
                                                    "faction",
                                                    "bMustSurvive",
                                                    "mustSurviveHealth",
                                                    "bImmuneToDamageField",
                                                    "bCritical",
                                                    "objective",
                                                    "bActive",
                                                    "bActivateOnDamage",
                                                    "bGravityHop",
                                                    "damageMultiplier",
                                                    "bAutoRepair",
                                                    "health",
                                                    "damageOverTime",
                                                    "weaponID",
                                                    "damagePerSecond",
                                                    "duration",
                                                    "/damageOverTime",
                                                    "damageOverTime",
                                                    "weaponID",
                                                    "damagePerSecond",
                                                    "duration",
                                                    "/damageOverTime",
                                                    "position",
                                                    "orientation",
                                                    "linearVelocity",
                                                    "angularVelocity"}));
    EXPECT_NE(text.find("     <bActive attr1=\"0\"/>"), std::string::npos);
    // Nested values are indented by ten spaces, the outer ones by five.
    EXPECT_NE(text.find("          <weaponID attr1=\"22\"/>"), std::string::npos);

    // Made from the same definition, whose repair is on and whose health is full, so the differing
    // values checked below can only come from the text.
    auto restored = make("hauler 1", "civilians");
    readBack(*restored, text);
    EXPECT_FALSE(restored->isActive());
    EXPECT_TRUE(restored->isCritical());
    EXPECT_EQ(restored->getObjectiveType(), objectiveTypeFromText("destroy_target"));
    EXPECT_TRUE(restored->isGravityHop());
    EXPECT_TRUE(restored->isImmuneToDamageField());
    EXPECT_FALSE(restored->isAutoRepair());
    EXPECT_FLOAT_EQ(restored->getDamageMultiplier(), 0.5f);
    // The share of 0.1 of a maximum of 100.
    EXPECT_FLOAT_EQ(restored->getHealth(), 10);
    EXPECT_TRUE(restored->isMustSurvive());
    EXPECT_FLOAT_EQ(restored->getMustSurviveHealth(), 0.1f);
    const auto& entries = restored->getDamageOverTime().all();
    // Guards the indexing below: with fewer entries the test stops here instead of reading past
    // the end.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].weapon, 11u);
    EXPECT_FLOAT_EQ(entries[0].damagePerSecond, 3);
    EXPECT_FLOAT_EQ(entries[0].secondsLeft, 4);
    EXPECT_EQ(entries[1].weapon, 22u);
    // Activate on damage: a hit wakes the restored object.
    restored->takeDamage(1, false, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr, WeaponType::None);
    EXPECT_TRUE(restored->isActive());
    EXPECT_EQ(written(*restored).find("bActive\""), std::string::npos);
}

TEST_F(CommonAttributesTest, MustSurviveAtTheDefaultShareWritesNoShare)
{
    // At full health the share stays at its default, so the flag alone is enough to restore the
    // object.
    auto object = make("escort");
    object->setMustSurvive(true);
    const std::vector<std::string> found = keys(written(*object));
    EXPECT_EQ(std::count(found.begin(), found.end(), "bMustSurvive"), 1);
    EXPECT_EQ(std::count(found.begin(), found.end(), "mustSurviveHealth"), 0);
}

TEST_F(CommonAttributesTest, MustSurviveStartsOffWhateverTheDefinitionSaysSoAClearedFlagStaysClearedOverASave)
{
    // If a new object took this flag from its definition, one cleared during play would come back
    // after loading.
    definition.bMustSurvive = true;
    auto object = make("escort");
    EXPECT_FALSE(object->isMustSurvive());
    object->setMustSurvive(true);
    object->setMustSurvive(false);
    auto restored = make("escort");
    // The second object is new and reads only the saved text, so it stands for the object after a
    // load.
    readBack(*restored, written(*object));
    EXPECT_FALSE(restored->isMustSurvive());
}

TEST_F(CommonAttributesTest, MissingKeysClearCriticalAndObjectiveAndKeepTheRest)
{
    auto object = make("target");
    object->setCritical(true);
    object->setObjectiveType(3);
    // A hit of 0 sets the recent-damage mark without costing health, so the check for 100 further
    // down still holds.
    hit(*object, 0); // damaged recently
    // Only the name is present. Critical and objective fall back to off, although they were set
    // above, while activity and health keep their values.
    readBack(*object, "     <name attr1=\"target\"/>\n");
    EXPECT_FALSE(object->isCritical());
    EXPECT_FALSE(object->isObjective());
    EXPECT_EQ(object->getObjectiveType(), PhysicalObject::noObjective);
    EXPECT_TRUE(object->isActive());
    EXPECT_FLOAT_EQ(object->getHealth(), 100);
    EXPECT_FALSE(object->wasDamagedRecently()); // reading the health re-evaluates the damage effects
    // No key means no multiplier at all, rather than one with some neutral value.
    EXPECT_FALSE(object->hasDamageMultiplier());
}

TEST_F(CommonAttributesTest, UnknownObjectiveReadsAsNone)
{
    auto object = make("target");
    // A text that matches no known objective must not fail the load or leave a stray number; the
    // object simply has no objective.
    readBack(*object, "     <objective attr1=\"conquer_everything\"/>\n");
    EXPECT_EQ(object->getObjectiveType(), PhysicalObject::noObjective);
}

} // namespace
