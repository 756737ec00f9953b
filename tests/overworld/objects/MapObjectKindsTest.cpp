// Every stationary map object kind built from its record, stepped, shown with its info text, written and read
// back through the map's loader with its common attributes.
#include "overworld/MapFixture.h"

#include "data/Faction.h"
#include "framework/Random.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/CargoPodOverworldObject.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "overworld/objects/GateOverworldObject.h"
#include "overworld/objects/MiscOverworldObject.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/SunOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/fields/DebrisFieldOverworldObject.h"

#include <functional>

using namespace maptest;

namespace {

// One row of the table that the parameterised test runs through: how to build an object of a kind
// and what to expect of it.
struct KindCase
{
    // Serves twice: as the tag that the written text must open with and as the name of the test
    // instance.
    const char* element;
    MapObjectKind kind;
    // A function and not a finished object, because the table is shared while each test has a map
    // of its own to build on.
    std::function<MapOverworldObject*(Overworld&, const Ogre::Vector3&)> make;
    // What follows the display name in the info text.
    std::string infoSuffix = "\n";
};

// GoogleTest finds this overload by the argument's namespace and uses it to name the row in its
// messages, in place of a dump of the object's bytes.
void PrintTo(const KindCase& kind, std::ostream* out)
{
    *out << kind.element;
}

// The list is built at the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<KindCase>& kindCases()
{
    static const std::vector<KindCase> cases = {
        {"sun_Object", MapObjectKind::Sun,
         [](Overworld& map, const Ogre::Vector3& at) {
             return map.factories().createSunFromRecord(record("Sol", "sunPhysical01", "tsf", at));
         }},
        {"gate_Object", MapObjectKind::Gate,
         [](Overworld& map, const Ogre::Vector3& at) {
             return map.factories().createGateFromRecord(record("Gate A", "gateAlpha01", "tsf", at));
         }},
        {"asteroidField_Object", MapObjectKind::AsteroidField,
         [](Overworld& map, const Ogre::Vector3& at) {
             return map.factories().createAsteroidField(record("Rocks", "", "", at), FieldSettings::asteroidDefaults());
         },
         "\nAverage Yield: 1"},
        {"debrisField_Object", MapObjectKind::DebrisField,
         [](Overworld& map, const Ogre::Vector3& at) {
             // A debris field's first info line is the display name alone, hence the empty suffix
             // below in place of the default line break.
             return map.factories().createDebrisField(record("Wrecks", "", "", at),
                                                      {30, 300, 500, {map.factions().findFactionByIdText("pirates")}});
         },
         ""},
        {"base_Object", MapObjectKind::Base,
         [](Overworld& map, const Ogre::Vector3& at) {
             return map.factories().createBaseFromRecord(record("Haven", "asteroidBase01", "tsf", at));
         }},
        {"platform_Object", MapObjectKind::Platform,
         [](Overworld& map, const Ogre::Vector3& at) {
             return map.factories().createPlatformFromRecord(record("Dock 4", "repairPlatform01", "civilians", at));
         }},
        {"asteroid_Object", MapObjectKind::Asteroid,
         [](Overworld& map, const Ogre::Vector3& at) {
             return map.factories().createAsteroidFromRecord(record("Pebble", "asteroidSmall01", "", at));
         }},
        {"debris_Object", MapObjectKind::Debris,
         [](Overworld& map, const Ogre::Vector3& at) {
             return map.factories().createDebrisFromRecord(record("Hull", "debrisHull01", "pirates", at));
         }},
        {"cargoPod_Object", MapObjectKind::CargoPod,
         [](Overworld& map, const Ogre::Vector3& at) {
             return map.factories().createCargoPod(record("Pod", "energyPod", "tsf", at));
         }},
        {"misc_Object", MapObjectKind::Misc,
         [](Overworld& map, const Ogre::Vector3& at) {
             return map.factories().createMiscObjectFromRecord(record("Beacon", "beacon01", "tsf", at),
                                                               ObjectType::Other);
         }},
    };
    return cases;
}

// MapFixture is already a GoogleTest fixture, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class MapObjectKindsTest : public MapFixture, public ::testing::WithParamInterface<KindCase>
{};

} // namespace

// Takes one object through its whole life: built and still hidden, stepped, discovered, written,
// and read back. The strongest check comes last, where the object read back must write exactly the
// text it was read from.
TEST_P(MapObjectKindsTest, IsBuiltSteppedWrittenAndReadBack)
{
    const KindCase& kind = GetParam();
    // A place away from the origin, so a position lost on the way through the text would be
    // noticed.
    const Ogre::Vector3 at(120, 0, -40);
    // Fields draw their look when built: the same draws build the same field again.
    seedRandom(11);
    MapOverworldObject* object = kind.make(*map, at);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getKind(), kind.kind);
    EXPECT_EQ(object->getPosition(), at);
    EXPECT_FALSE(object->isDiscovered());
    EXPECT_TRUE(object->isHidden());
    // The flag is written only once it is set; an undiscovered object leaves the element out.
    EXPECT_EQ(written(*object).find("bDiscovered"), std::string::npos);
    EXPECT_EQ(object->getInfoLines().front(), object->getName() + " shown" + kind.infoSuffix);

    EXPECT_FALSE(object->update(0.5f, 0.5f, Ogre::Matrix4::IDENTITY));
    object->setDiscovered(true);
    EXPECT_FALSE(object->isHidden());

    const std::string xml = written(*object);
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // text begins with the kind's tag.
    EXPECT_EQ(xml.rfind(std::string("<") + kind.element + ">", 0), 0u) << xml;
    EXPECT_NE(xml.find("<bDiscovered attr1=\"1\"/>"), std::string::npos) << xml;

    // Copied before the reload, which replaces the map's objects. The old pointer must not be used
    // after it.
    const std::string name = object->getName();
    // The same seed as before the first build, so a field draws the same look again and the two
    // texts can be equal.
    seedRandom(11);
    reload(xml);
    MapOverworldObject* read = map->registry().findObjectByName(name);
    ASSERT_NE(read, nullptr) << xml;
    EXPECT_EQ(read->getKind(), kind.kind);
    EXPECT_TRUE(read->isDiscovered());
    EXPECT_EQ(read->getDisplayName(), name + " shown");
    EXPECT_TRUE(read->getPosition().positionEquals(at, 0.001f));
    EXPECT_EQ(written(*read), xml);
}

// The element names become part of the test names, so they must differ from one another and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, MapObjectKindsTest, ::testing::ValuesIn(kindCases()),
                         [](const auto& info) { return std::string(info.param.element); });

TEST_F(MapFixture, ASunWritesItsGatesInsideItsElementAndTheyComeBackNested)
{
    const std::string xml = "<sun_Object><objectID attr1=\"sunPhysical01\"/><name attr1=\"Sol\"/>"
                            "<gate_Object><objectID attr1=\"gateAlpha01\"/><name attr1=\"North\"/></gate_Object>"
                            "<gate_Object><objectID attr1=\"gateAlpha01\"/><name attr1=\"South\"/></gate_Object>"
                            "<bDiscovered attr1=\"1\"/></sun_Object>";
    reload(xml);
    ASSERT_EQ(map->lists().suns.size(), 1u);
    // The nested gates belong to the sun's own list and must not turn up in the map's list as
    // well.
    EXPECT_TRUE(map->lists().gates.empty());
    SunOverworldObject& sun = *map->lists().suns.front();
    ASSERT_EQ(sun.getGates().size(), 2u);
    // The gate elements carry no flag of their own. Only the sun has one, placed after them in the
    // text, and its gates must still count as discovered.
    EXPECT_TRUE(sun.getGates()[1]->isDiscovered());
    EXPECT_EQ(sun.getGates()[0]->getParent(), &sun);

    const std::string out = written(sun);
    // Five spaces are one level of nesting, which shows the gate written inside the sun's element
    // and not after it.
    EXPECT_NE(out.find("\n     <gate_Object>"), std::string::npos) << out;
    EXPECT_NE(out.find("North"), std::string::npos);
    EXPECT_NE(out.find("South"), std::string::npos);
}

TEST_F(MapFixture, ABaseTakesItsNestedPlatformAndAsteroidAtTheirRelativePositions)
{
    // The platform gives a position relative to the base and the asteroid gives none.
    reload("<base_Object><objectID attr1=\"asteroidBase01\"/><name attr1=\"Haven\"/>"
           "<position x=\"100\" y=\"0\" z=\"0\"/>"
           "<platform_Object><objectID attr1=\"repairPlatform01\"/><name attr1=\"Dock\"/>"
           "<reletivePosition x=\"0\" y=\"0\" z=\"5\"/></platform_Object>"
           "<asteroid_Object><objectID attr1=\"asteroidSmall01\"/><name attr1=\"Rock\"/></asteroid_Object>"
           "</base_Object>");
    ASSERT_EQ(map->lists().bases.size(), 1u);
    BaseOverworldObject& base = *map->lists().bases.front();
    ASSERT_EQ(base.getPlatformChildren().size(), 1u);
    ASSERT_EQ(base.getAsteroidChildren().size(), 1u);
    EXPECT_TRUE(map->lists().platforms.empty());
    EXPECT_TRUE(map->lists().asteroids.empty());
    const PlatformOverworldObject& dock = *base.getPlatformChildren().front();
    EXPECT_TRUE(dock.isAttached());
    // The offset (0, 0, 5) has length 5. Comparing the distance and not the coordinates keeps the
    // check independent of how the base is turned.
    EXPECT_NEAR(base.getPosition().distance(dock.getPosition()), 5.0f, 0.001f);
    const std::string out = written(base);
    // The platform stands one level in, at five spaces, and its own elements two levels in, at
    // ten.
    EXPECT_NE(out.find("\n     <platform_Object>\n          <objectID"), std::string::npos) << out;
    // What goes back into the text is the offset from the base, not the place on the map, so
    // reading and writing again does not shift the platform.
    EXPECT_NE(out.find("<reletivePosition x=\"0\" y=\"0\" z=\"5\"/>"), std::string::npos) << out;
}

// A base's mission difficulty is written only when it is not the medium one, and read only when the text names
// a difficulty.
TEST_F(MapFixture, ABasesMissionDifficultyTravelsByNameAndAnUnknownNameKeepsMedium)
{
    const struct
    {
        const char* line;
        int difficulty;
        // The element expected in the written text, or null where none may be written.
        const char* written;
    } cases[] = {
        {"<missionDifficulty attr1=\"very_hard\"/>", 4, "<missionDifficulty attr1=\"very_hard\"/>"},
        {"<missionDifficulty attr1=\"very_easy\"/>", 0, "<missionDifficulty attr1=\"very_easy\"/>"},
        {"<missionDifficulty attr1=\"medium\"/>", 2, nullptr},
        {"<missionDifficulty attr1=\"nightmare\"/>", 2, nullptr},
        {"", 2, nullptr},
    };
    for (const auto& c : cases) {
        reload(std::string("<base_Object><objectID attr1=\"asteroidBase01\"/><name attr1=\"Haven\"/>") + c.line +
               "</base_Object>");
        // Still one base in every round, since each reload replaces the one before.
        ASSERT_EQ(map->lists().bases.size(), 1u) << c.line;
        const BaseOverworldObject& base = *map->lists().bases.front();
        EXPECT_EQ(base.getMissionDifficulty(), c.difficulty) << c.line;
        const std::string out = written(base);
        // A null pointer cannot be searched for, so those cases look for the bare element name and
        // expect not to find it.
        if (c.written)
            EXPECT_NE(out.find(c.written), std::string::npos) << out;
        else
            EXPECT_EQ(out.find("missionDifficulty"), std::string::npos) << out;
    }
}

TEST_F(MapFixture, AnElementWhoseDefinitionIsGoneIsDroppedWithItsChildren)
{
    // The nested gate names a definition that exists, the same as the free one, so it can only be
    // lost through its parent.
    reload("<sun_Object><objectID attr1=\"noSuchSun\"/><name attr1=\"Lost\"/>"
           "<gate_Object><objectID attr1=\"gateAlpha01\"/><name attr1=\"Orphan\"/></gate_Object></sun_Object>"
           "<gate_Object><objectID attr1=\"gateAlpha01\"/><name attr1=\"Free\"/></gate_Object>");
    EXPECT_TRUE(map->lists().suns.empty());
    // The gate after the dropped sun is still loaded, so one bad element does not end the reading.
    ASSERT_EQ(map->lists().gates.size(), 1u);
    EXPECT_EQ(map->lists().gates.front()->getName(), "Free");
    EXPECT_EQ(map->registry().findObjectByName("Orphan"), nullptr);
}

TEST_F(MapFixture, FieldsTakeTheirSettingsAndDebrisFactionsFromTheElement)
{
    // Belt names no settings at all, Scrap only its size, and Graveyard only a faction, so each
    // shows which defaults remain beside what is given.
    reload("<asteroidField_Object><name attr1=\"Belt\"/></asteroidField_Object>"
           "<debrisField_Object><name attr1=\"Scrap\"/><fieldSize attr1=\"250\"/></debrisField_Object>"
           "<debrisField_Object><name attr1=\"Graveyard\"/><debrisFaction attr1=\"pirates\"/></debrisField_Object>");
    ASSERT_EQ(map->lists().asteroidFields.size(), 1u);
    const FieldSettings& belt = map->lists().asteroidFields.front()->getSettings();
    EXPECT_EQ(belt.overworldCount, 30);
    EXPECT_EQ(belt.worldfactoryCount, 600);
    EXPECT_EQ(belt.fieldSize, 100);
    ASSERT_EQ(map->lists().debrisFields.size(), 2u);
    const DebrisFieldOverworldObject& scrap = *map->lists().debrisFields[0];
    // The size given in the element leaves the other settings at the defaults for debris.
    EXPECT_EQ(scrap.getSettings().worldfactoryCount, 300);
    EXPECT_FLOAT_EQ(scrap.getRadius(), 250.0f);
    // Without a faction in the element the field falls back on two, in this order.
    ASSERT_EQ(scrap.getDebrisFactions().size(), 2u);
    EXPECT_EQ(scrap.getDebrisFactions()[0]->getFactionID(), "tsf");
    EXPECT_EQ(scrap.getDebrisFactions()[1]->getFactionID(), "rockGuys");
    // A named faction replaces the two defaults and is not added to them.
    ASSERT_EQ(map->lists().debrisFields[1]->getDebrisFactions().size(), 1u);
    EXPECT_EQ(map->lists().debrisFields[1]->getDebrisFactions()[0]->getFactionID(), "pirates");
}

TEST_F(MapFixture, ACargoPodShowsHowFullItIsAndKeepsItsCargoInTheSave)
{
    CargoPodOverworldObject* pod =
        map->factories().createCargoPod(record("Pod", "energyPod", "tsf", Ogre::Vector3::ZERO));
    ASSERT_NE(pod, nullptr);
    // The percentage checked at the end rests on this capacity: 5 of 10 units is 50%.
    ASSERT_EQ(pod->getMaxAmount(), 10);
    pod->setCargoAmount(5);
    const std::string xml = written(*pod);
    EXPECT_NE(xml.find("<cargoAmount attr1=\"5\"/>"), std::string::npos) << xml;
    reload(xml);
    ASSERT_EQ(map->lists().cargoPods.size(), 1u);
    // Asked of the pod read back, so the amount shown must have come through the text.
    const auto lines = map->lists().cargoPods.front()->getInfoLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "50% full");
}
