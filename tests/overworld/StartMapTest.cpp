// The new game's start file read through the map's loader, object by object, with the names resolved.
#include "MapFixture.h"

#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/CargoPodOverworldObject.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "overworld/objects/GateOverworldObject.h"
#include "overworld/objects/MiscOverworldObject.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/RadiationOverworldObject.h"
#include "overworld/objects/SunOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/fields/DebrisFieldOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"

#include "data/Faction.h"
#include "data/StationType.h"
#include "framework/XmlRead.h"

#include <functional>
#include <set>

using namespace maptest;

// The start file is loaded, its document is handed to readAsNewGame, and the objects that land in
// the map's lists are counted. The counts are lower bounds, so adding objects to the start file
// keeps them passing, while taking one away can bring a list below its minimum.
TEST_F(MapFixture, TheStartMapHoldsBasesOfThreeFactionsFieldsGatesASunAndThePlayersShip)
{
    XmlDocument document;
    {
        // The content folder is in force for this inner block alone. The load has to happen inside
        // it, and the map is read after the block has closed.
        ScopedBaseFolder folder(KESTRAVA_SOURCE_DIR "/content");
        ASSERT_TRUE(document.load("Data/MainGame", "00-overworld.xml"));
    }
    readAsNewGame(&document.document());

    const MapObjectLists& lists = map->lists();
    EXPECT_GE(lists.bases.size(), 6u);
    // The set folds bases of one faction together: six bases that share a faction ID leave one
    // entry, so the check below needs three different IDs, not three bases.
    std::set<std::string> baseFactions;
    for (const BaseOverworldObject* base : lists.bases)
        baseFactions.insert(base->getFaction()->getFactionID());
    EXPECT_GE(baseFactions.size(), 3u);
    EXPECT_GE(lists.asteroidFields.size(), 2u);
    EXPECT_GE(lists.debrisFields.size(), 1u);
    // An ASSERT, because the next line calls front(), which has no defined result on an empty
    // list.
    ASSERT_GE(lists.suns.size(), 1u);
    // Gates stand in two places, under a sun or in the map's own list, and the sum counts both:
    // two under the first sun pass, and so does one in each place.
    EXPECT_GE(lists.suns.front()->getGates().size() + lists.gates.size(), 2u);
    ASSERT_NE(lists.playerShip, nullptr);
    EXPECT_EQ(lists.playerShip->getFaction()->getFactionID(), "player");
    EXPECT_GE(lists.ships.size(), 3u);
    // The readers are expected to take elements out of the document as they go, so a node still
    // standing here is one that no reader took.
    EXPECT_EQ(document.document().first_node(), nullptr) << "every element is consumed";

    const BaseOverworldObject* nearest = map->queries().findNearestFriendlyBase(*lists.playerShip);
    ASSERT_NE(nearest, nullptr);
    EXPECT_LT(nearest->getPosition().distance(lists.playerShip->getPosition()), 1000.0f);
}

// A new player's ship crosses the map at 100 map units a second or more: everything within 2500 units of the start
// is met within the first hour. Objects of a kind stand apart, so the map stays easy to read.
TEST_F(MapFixture, TheStartMapHasOneOfEveryKindOfObjectNearTheStart)
{
    XmlDocument document;
    {
        ScopedBaseFolder folder(KESTRAVA_SOURCE_DIR "/content");
        ASSERT_TRUE(document.load("Data/MainGame", "00-overworld.xml"));
    }
    readAsNewGame(&document.document());
    const MapObjectLists& lists = map->lists();
    ASSERT_NE(lists.playerShip, nullptr);
    const Ogre::Vector3 start = lists.playerShip->getPosition();
    constexpr float firstHourReach = 2500.0f;

    // The comparison is strict: an object exactly 2500 units from the start counts as out of
    // reach.
    const auto near = [&](const MapOverworldObject* object) {
        return object->getPosition().distance(start) < firstHourReach;
    };
    const auto baseOfType = [&](FactionType type) {
        // The type is captured by value because the parameter is gone by the time the finder runs
        // in the loop below. The other captures refer to locals that live until the test ends.
        return [&, type]() -> const MapOverworldObject* {
            for (const BaseOverworldObject* base : lists.bases)
                if (base->getFactionType() == type && near(base))
                    return base;
            return nullptr;
        };
    };
    // Generic because the lists hold pointers to different classes, which convert to the common
    // base class. The finder refers to the map's own list rather than a copy, so it has to run
    // while the map still holds that list.
    const auto firstNear = [&](const auto& list) {
        return [&]() -> const MapOverworldObject* {
            for (const MapOverworldObject* object : list)
                if (near(object))
                    return object;
            return nullptr;
        };
    };
    // Each entry pairs the name shown on failure with a finder that returns the first match, or
    // null when there is none.
    const std::pair<const char*, std::function<const MapOverworldObject*()>> kinds[] = {
        {"a repair platform",
         [&]() -> const MapOverworldObject* {
             for (const PlatformOverworldObject* platform : lists.platforms)
                 if (platform->getStationType() == StationType::RepairPlatform && near(platform))
                     return platform;
             return nullptr;
         }},
        {"a radiation zone",
         [&]() -> const MapOverworldObject* {
             for (const AsteroidFieldOverworldObject* field : lists.asteroidFields)
                 for (const RadiationOverworldObject* zone : field->getRadiationChildren())
                     if (zone->getAreaEffectDefinition() && near(field))
                         return zone;
             return nullptr;
         }},
        {"a field that breeds ships",
         [&]() -> const MapOverworldObject* {
             for (const AsteroidFieldOverworldObject* field : lists.asteroidFields)
                 if (field->getSpawnFaction() && near(field))
                     return field;
             return nullptr;
         }},
        {"a cargo pod", firstNear(lists.cargoPods)},
        {"a loose asteroid", firstNear(lists.asteroids)},
        {"debris", firstNear(lists.debris)},
        {"a misc object", firstNear(lists.miscObjects)},
        {"a mining base", baseOfType(FactionType::Mining)},
        {"a games base", baseOfType(FactionType::Games)},
    };
    // An EXPECT rather than an ASSERT, so one run reports every kind that is missing.
    for (const auto& [what, find] : kinds)
        EXPECT_NE(find(), nullptr) << what;

    // No two places closer than 150 map units: their markers and labels do not overlap.
    std::vector<const MapOverworldObject*> places;
    lists.walkPlaces([&places](MapOverworldObject* place) { places.push_back(place); });
    // Starting b at a + 1 compares each pair once and no place with itself: three places give
    // (0,1), (0,2) and (1,2). A distance of exactly 150 passes.
    for (std::size_t a = 0; a < places.size(); ++a)
        for (std::size_t b = a + 1; b < places.size(); ++b)
            EXPECT_GE(places[a]->getPosition().distance(places[b]->getPosition()), 150.0f)
                << places[a]->getName() << " and " << places[b]->getName();
}
