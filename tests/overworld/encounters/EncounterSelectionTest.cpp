// Who joins the player's encounter, for each kind of meeting: at a place, in empty space, docked.
#include "overworld/MapShipFixture.h"

#include "overworld/encounters/EncounterSelection.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/SunOverworldObject.h"

#include <algorithm>

namespace {

class EncounterSelectionTest : public MapShipFixture
{
protected:
    AsteroidOverworldObject* addAsteroid(const std::string& name, const Ogre::Vector3& position, float radius = 3)
    {
        auto* asteroid = new AsteroidOverworldObject(MapObjectParams{
            *map, name, name, faction("civ"), fighter, position, Ogre::Quaternion::IDENTITY, MapObjectKind::Asteroid});
        asteroid->setRadius(radius);
        map->lists().asteroids.push_back(asteroid);
        return asteroid;
    }

    const EncounterSelection& selection() { return map->encounter().selection(); }

    // "name" or "name*" for a member found near the place, in order.
    static std::vector<std::string> names(const std::vector<EncounterCandidate>& joining)
    {
        std::vector<std::string> shown;
        for (const EncounterCandidate& candidate : joining)
            shown.push_back(candidate.object->getName() + (candidate.nearPlace ? "*" : ""));
        return shown;
    }
};

using Names = std::vector<std::string>;

TEST_F(EncounterSelectionTest, PlaceIsTheNearestLandmarkWithinItsReach)
{
    EXPECT_EQ(selection().findPlace(), nullptr) << "no player";
    PlayerOverworldObject* player = addPlayer({0, 0, 0});
    EXPECT_EQ(selection().findPlace(), nullptr) << "no landmark";

    // A base and a misc object at the same distance: the base's list comes first.
    auto* base = addLandmark(map->lists().bases, MapObjectKind::Base, "base", {0, 0, 40}, 15);
    addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "misc", {0, 0, -40}, 15);
    EXPECT_EQ(selection().findPlace(), base);

    // Reach is radius + 25, inclusive.
    EXPECT_TRUE(selection().isWithinReach(*base)) << "exactly at 15 + 25";
    player->setPosition({0, 0, -0.01f});
    EXPECT_FALSE(selection().isWithinReach(*base));
}

TEST_F(EncounterSelectionTest, ShipsAtAPlace)
{
    addPlayer({20, 0, 0});
    auto* base = addLandmark(map->lists().bases, MapObjectKind::Base, "base", {0, 0, 0}, 30);
    addShip("far", {100, 0, 0}, "pirates");
    addShip("near edge", {-50, 0, 0}, "pirates");
    addShip("inside", {10, 0, 0}, "pirates");
    addShip("docked", {5, 0, 0}, "pirates")->setDocked(base);
    addShip("at the rock", {50, 0, 10}, "pirates");
    addAsteroid("rock", {52, 0, 10});

    // Within the place's radius first; then the ships engaging the place (within 55, nearest to it), once each.
    EXPECT_EQ(names(selection().shipsJoining(base)), (Names{"inside*", "near edge*"}));
}

TEST_F(EncounterSelectionTest, ShipsInEmptySpace)
{
    addPlayer({500, 0, 0});
    addLandmark(map->lists().bases, MapObjectKind::Base, "base", {0, 0, 0}, 30);
    addAsteroid("rock", {520, 0, 0}, 3);
    addShip("escort", {510, 0, 0}, "pirates");
    addShip("in the rock", {521, 0, 0}, "pirates");
    addShip("beyond", {526, 0, 0}, "pirates");

    // Near the player only, and a ship inside the area of its nearest object stays on the map.
    EXPECT_EQ(names(selection().shipsJoining(nullptr)), (Names{"escort"}));
}

TEST_F(EncounterSelectionTest, ShipsAroundTheBaseThePlayerIsDockedAt)
{
    PlayerOverworldObject* player = addPlayer({300, 0, 0});
    auto* base = addLandmark(map->lists().bases, MapObjectKind::Base, "base", {0, 0, 0}, 20);
    player->setDocked(base);
    addShip("guard", {22, 0, 0}, "civ");
    addShip("by the player", {305, 0, 0}, "civ");

    EXPECT_EQ(names(selection().shipsJoining(nullptr)), (Names{"guard"}));
}

TEST_F(EncounterSelectionTest, LooseObjectsNearThePlayerAndThePlace)
{
    addPlayer({40, 0, 0});
    auto* sun = addLandmark(map->lists().suns, MapObjectKind::Sun, "sun", {0, 0, 0}, 20);
    addAsteroid("both", {30, 0, 0});
    addAsteroid("player only", {60, 0, 0});
    addAsteroid("place only", {-40, 0, 0});
    addAsteroid("neither", {-50, 0, 0});

    EXPECT_EQ(names(selection().asteroidsJoining(sun)), (Names{"both*", "player only", "place only*"}));
    EXPECT_EQ(names(selection().asteroidsJoining(nullptr)), (Names{"both", "player only"}));
    EXPECT_TRUE(selection().debrisJoining(sun).empty());
}

} // namespace
