// An encounter at a field: its planned rocks (or wrecks) built as real ones in the sector, the ones destroyed in
// space lost to the field's plan, and the rest taken out of the sector when the field folds back (but for a rock
// that holds another object), so that the next encounter builds what is left without a second rock of a plan.
#include "overworld/EncounterWorldFixture.h"

#include "data/AreaOfEffect_LibraryObject.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/Debris_LibraryObject.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "objects/Asteroid.h"
#include "objects/Debris.h"
#include "overworld/encounters/MapFoldBack.h"
#include "overworld/objects/MapObjectFactories.h"
#include "overworld/objects/RadiationOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/fields/DebrisFieldOverworldObject.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {

// Takes a field through build, loss and fold back while comparing its plan, the inSpace link of
// each planned entry, and the sector's own object lists. The count here goes into the field's
// settings and so fixes how many entries a fresh plan has; the expectations subtract losses from
// it. A fold back through foldBack() removes objects from a world that lives on, while
// returnFromSpace() is used just before the world itself is destroyed. Building again after a fold
// back shows whether plan and links were left in a usable state.
constexpr int plannedRocks = 12;

// Supplies one rock and one wreck definition for the fields to plan with, and a player close
// enough for the field to become the encounter's place.
class FieldEncounterTest : public EncounterWorldFixture
{
protected:
    FieldEncounterTest()
    {
        seedRandom(11);
        library.asteroids.push_back(makeRecord<Asteroid_LibraryObject>(""));
        Asteroid_LibraryObject* rock = library.asteroids.back().get();
        rock->objectID = "pebble";
        rock->objectIDHash = hashString("pebble");
        rock->meshName = "Prefab_Cube";
        rock->bCanAddViaBattleEditorSlider = true;
        library.debris.push_back(makeRecord<Debris_LibraryObject>(""));
        Debris_LibraryObject* wreck = library.debris.back().get();
        wreck->objectID = "hull";
        wreck->objectIDHash = hashString("hull");
        wreck->meshName = "Prefab_Cube";
        wreck->bCanAddViaBattleEditorSlider = true;
        // The same faction that settings() gives the field.
        wreck->faction = hashString("civ");
        player = addPlayer({5, 0, 0});
    }

    // Takes the defaults by value and overrides only the count and the factions, so asteroid and
    // debris fields keep the rest of their own defaults.
    FieldSettings settings(FieldSettings values) const
    {
        values.worldfactoryCount = plannedRocks;
        values.factions = {faction("civ")};
        return values;
    }

    AsteroidFieldOverworldObject* addAsteroidField()
    {
        MapObjectRecord record;
        record.name = "roids";
        return map->factories().createAsteroidField(record, settings(FieldSettings::asteroidDefaults()));
    }

    // Folds back the field alone: the player's ship stays in space, which the test with the
    // attached ship relies on afterwards.
    void foldBack(MapOverworldObject& field)
    {
        map->foldBack().setWorld(world.get());
        map->foldBack().detachFromSpace(field);
    }

    // Counts the entries that have a real object in the sector. The size of getObjects() counts
    // what is planned, so the two differ after a fold back.
    static std::size_t linkedEntries(const FieldSpaceLayout& layout)
    {
        std::size_t linked = 0;
        for (const FieldSpaceObject& entry : layout.getObjects())
            linked += entry.inSpace ? 1 : 0;
        return linked;
    }

    PlayerOverworldObject* player = nullptr;
};

TEST_F(FieldEncounterTest, ThePlannedRocksStandInTheSectorWhereThePlanPutsThem)
{
    AsteroidFieldOverworldObject* field = addAsteroidField();
    ASSERT_EQ(build(), field);

    const FieldSpaceLayout& layout = field->getSpaceContents();
    // Both sizes are asserted before the loop because it uses one index for the plan and the
    // sector's list; a shorter list would be read past its end.
    ASSERT_EQ(layout.getObjects().size(), static_cast<std::size_t>(plannedRocks));
    ASSERT_EQ(world->getAsteroids().size(), layout.getObjects().size());
    for (std::size_t index = 0; index < layout.getObjects().size(); ++index) {
        const FieldSpaceObject& entry = layout.getObjects()[index];
        const Asteroid* rock = world->getAsteroids()[index];
        SCOPED_TRACE(index);
        EXPECT_EQ(entry.inSpace, rock);
        EXPECT_EQ(rock->getPosition(), entry.position);
        // A quaternion and its negative describe the same rotation, so the dot product of two
        // equal unit rotations may be 1 or -1; the absolute value accepts both.
        EXPECT_NEAR(std::abs(rock->getOrientation().Dot(entry.orientation)), 1.0f, 1e-5f) << "the same rotation";
        EXPECT_TRUE(rock->hasOreBonus()) << "marked as the field's, so that folding back finds it";
        // The encounter knows the field as a whole, so looking up a single rock of it finds
        // nothing.
        EXPECT_EQ(map->encounter().list().findByPhysical(rock), nullptr) << "no map object of its own";
    }
}

TEST_F(FieldEncounterTest, RocksDestroyedInSpaceLeaveThePlanAndTheRestLeaveTheSectorAtFoldBack)
{
    AsteroidFieldOverworldObject* field = addAsteroidField();
    ASSERT_EQ(build(), field);
    map->foldBack().setWorld(world.get());
    Asteroid* shot = world->getAsteroids()[3];
    // Copied before the removal, after which the rock should no longer be read through shot.
    const Ogre::Vector3 shotAt = shot->getPosition();
    world->removeObject(shot, true, false);
    // The list is read afresh, since the removal above has already changed it.
    world->removeObject(world->getAsteroids()[0], true, false);
    // The losses reach the plan at once: 12 - 2 = 10 entries, before any fold back.
    ASSERT_EQ(field->getSpaceContents().getObjects().size(), static_cast<std::size_t>(plannedRocks - 2));

    foldBack(*field);

    EXPECT_TRUE(world->getAsteroids().empty());
    EXPECT_EQ(linkedEntries(field->getSpaceContents()), 0u);
    ASSERT_EQ(field->getSpaceContents().getObjects().size(), static_cast<std::size_t>(plannedRocks - 2))
        << "what folded back quietly stays planned";
    // The size alone would not show which entries went; this confirms that the entry of the rock
    // that was shot is among them.
    for (const FieldSpaceObject& entry : field->getSpaceContents().getObjects())
        EXPECT_NE(entry.position, shotAt);

    // The player comes back: the field holds what is left.
    map->encounter().buildSpaceFromMap(0);
    // 10 rocks and not 12: the second build works from the remaining plan instead of making a new
    // one.
    EXPECT_EQ(world->getAsteroids().size(), static_cast<std::size_t>(plannedRocks - 2));
}

TEST_F(FieldEncounterTest, ARockHoldingAnotherObjectStaysInTheSectorAndIsNotBuiltTwice)
{
    AsteroidFieldOverworldObject* field = addAsteroidField();
    ASSERT_EQ(build(), field);
    map->foldBack().setWorld(world.get());
    // Rocks enter the sector in plan order, so the rock at index 2 belongs to entry 2, which is
    // checked after the fold back.
    Asteroid* holder = world->getAsteroids()[2];
    ASSERT_NE(player->getShip(), nullptr);
    // The player's ship serves as the held object; the assertion above makes sure that it exists.
    holder->addAttachedObject(player->getShip());

    foldBack(*field);
    // Eleven of the twelve rocks leave. The holder keeps its link as well, and that link is what
    // tells the next build that its entry already stands in the sector.
    ASSERT_EQ(world->getAsteroids().size(), 1u);
    EXPECT_EQ(world->getAsteroids().front(), holder);
    EXPECT_EQ(linkedEntries(field->getSpaceContents()), 1u);
    EXPECT_EQ(field->getSpaceContents().getObjects()[2].inSpace, holder);

    // Back at the field while the sector still holds it: the rest is built again, the holder is not.
    map->encounter().buildSpaceFromMap(0);
    const auto& rocks = world->getAsteroids();
    // The holder plus 11 new rocks make 12; building the holder's entry again would give 13.
    EXPECT_EQ(rocks.size(), static_cast<std::size_t>(plannedRocks));
    EXPECT_EQ(std::count(rocks.begin(), rocks.end(), holder), 1);
    EXPECT_EQ(linkedEntries(field->getSpaceContents()), static_cast<std::size_t>(plannedRocks));

    // Still linked, so its loss in space reaches the plan.
    holder->removeAttachedObject(player->getShip());
    world->removeObject(holder, true, false);
    EXPECT_EQ(field->getSpaceContents().getObjects().size(), static_cast<std::size_t>(plannedRocks - 1));
}

TEST_F(FieldEncounterTest, ADebrisFieldsWrecksAreTheWorldsOwnAndFoldBackTheSameWay)
{
    MapObjectRecord record;
    record.name = "graveyard";
    DebrisFieldOverworldObject* field =
        map->factories().createDebrisField(record, settings(FieldSettings::debrisDefaults()));
    ASSERT_EQ(build(), field);
    ASSERT_EQ(world->getDebris().size(), static_cast<std::size_t>(plannedRocks));
    // Wrecks are recognised by this flag, where the rocks of an asteroid field carry the ore bonus
    // mark.
    for (const Debris* wreck : world->getDebris())
        EXPECT_TRUE(wreck->isWorldCreated());

    foldBack(*field);
    EXPECT_TRUE(world->getDebris().empty());
    EXPECT_EQ(field->getSpaceContents().getObjects().size(), static_cast<std::size_t>(plannedRocks));
}

TEST_F(FieldEncounterTest, TheWorldGoingAwayForgetsTheLinksButKeepsThePlan)
{
    AsteroidFieldOverworldObject* field = addAsteroidField();
    ASSERT_EQ(build(), field);
    // Has to precede the reset. A link left behind would point at a destroyed rock, and its entry
    // would look as if it were already built.
    map->foldBack().returnFromSpace();
    world.reset();
    EXPECT_EQ(linkedEntries(field->getSpaceContents()), 0u);
    EXPECT_EQ(field->getSpaceContents().getObjects().size(), static_cast<std::size_t>(plannedRocks));
}

TEST_F(FieldEncounterTest, AZonesFieldLeavesTheSectorWithItsFieldAndNoZoneKeepsTheFieldOfAWorldGone)
{
    library.areaOfEffects.push_back(makeRecord<AreaOfEffect_LibraryObject>(""));
    AreaOfEffect_LibraryObject* glow = library.areaOfEffects.back().get();
    glow->objectID = "glow";
    glow->objectIDHash = hashString("glow");
    AsteroidFieldOverworldObject* field = addAsteroidField();
    MapObjectRecord record;
    record.name = "Hot";
    record.displayName = "Hot";
    record.definitionKey = glow->objectIDHash;
    RadiationOverworldObject* zone = map->factories().createRadiationZone(record);
    XmlDocument offset;
    // The node passed on below lives inside this document, so offset has to outlast the
    // addRadiationChild() call.
    offset.parse(R"(<zone><reletivePosition x="2" y="0" z="0"/></zone>)", "zone offset");
    field->addRadiationChild(zone, offset.document().first_node("zone"));

    ASSERT_EQ(build(), field);
    ASSERT_EQ(world->getAreaEffects().size(), 1u);
    // The zone points at the very effect the sector lists, so the checks after the fold back
    // concern one and the same object.
    EXPECT_EQ(zone->getAreaEffect(), world->getAreaEffects().front());
    foldBack(*field);
    EXPECT_TRUE(world->getAreaEffects().empty()) << "the zone's field leaves the sector with its place";
    EXPECT_EQ(zone->getAreaEffect(), nullptr);

    // The fold back has already cleared the zone's pointer, so a second build is needed to have a
    // live effect for returnFromSpace() to let go of.
    ASSERT_EQ(build(), field);
    ASSERT_NE(zone->getAreaEffect(), nullptr);
    map->foldBack().returnFromSpace();
    world.reset();
    EXPECT_EQ(zone->getAreaEffect(), nullptr) << "no zone keeps the field of a world that is gone";
}

} // namespace
