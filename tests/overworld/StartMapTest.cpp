// The new game's start file read through the map's loader, object by object, with the names resolved.
#include "MapFixture.h"

#include "overworld/BaseOverworldObject.h"
#include "overworld/DebrisFieldOverworldObject.h"
#include "overworld/GateOverworldObject.h"
#include "overworld/PlayerOverworldObject.h"
#include "overworld/SunOverworldObject.h"

#include "data/Faction.h"
#include "framework/XmlRead.h"

#include <set>

using namespace maptest;

TEST_F(MapFixture, TheStartMapHoldsBasesOfThreeFactionsFieldsGatesASunAndThePlayersShip)
{
    XmlDocument document;
    {
        ScopedBaseFolder folder(KESTRAVA_SOURCE_DIR "/content");
        ASSERT_TRUE(document.load("Data/MainGame", "00-overworld.xml"));
    }
    map->loader().readXml(&document.document());
    map->loader().resolveReferencesAfterLoad();

    const MapObjectLists& lists = map->lists();
    EXPECT_GE(lists.bases.size(), 6u);
    std::set<std::string> baseFactions;
    for (const BaseOverworldObject* base : lists.bases)
        baseFactions.insert(base->getFaction()->getFactionID());
    EXPECT_GE(baseFactions.size(), 3u);
    EXPECT_GE(lists.asteroidFields.size(), 2u);
    EXPECT_GE(lists.debrisFields.size(), 1u);
    ASSERT_GE(lists.suns.size(), 1u);
    EXPECT_GE(lists.suns.front()->getGates().size() + lists.gates.size(), 2u);
    ASSERT_NE(lists.playerShip, nullptr);
    EXPECT_EQ(lists.playerShip->getFaction()->getFactionID(), "player");
    EXPECT_GE(lists.ships.size(), 3u);
    EXPECT_EQ(document.document().first_node(), nullptr) << "every element is consumed";

    const BaseOverworldObject* nearest = map->queries().findNearestFriendlyBase(*lists.playerShip);
    ASSERT_NE(nearest, nullptr);
    EXPECT_LT(nearest->getPosition().distance(lists.playerShip->getPosition()), 1000.0f);
}
