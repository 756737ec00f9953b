#include <gtest/gtest.h>

#include <OGRE/OgreBillboard.h>
#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreSceneManager.h>

#include <memory>

#include "data/Faction.h"
#include "data/Hud_LibraryObject.h"
#include "data/Missile_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "flight/Radar.h"
#include "framework/Hash.h"
#include "platform/ParticleSystemManager.h"
#include "ships/Ship.h"
#include "support/HeadlessOgre.h"
#include "support/XmlRecord.h"
#include "view/FixedCameraEnvironment.h"
#include "weapons/Missile.h"
#include "world/WorldFactory.h"

namespace {

// The flown ship at the origin on the player's side, with a radar over it; ships are added at a
// distance and of a class, on a side.
class RadarTest : public ::testing::Test
{
protected:
    RadarTest()
    {
        ship->setFactionPointer(&own);
        world.insertObject(ship);
    }
    ~RadarTest() override { radar.reset(); }

    Ship* addShip(const std::string& name, const char* shipClass, float distance, Faction* side)
    {
        definitions.push_back(
            makeRecord<Ship_LibraryObject>(std::string("<shipClass attr1=\"") + shipClass + "\"/>\n"));
        auto* other = new Ship(&world, name, name, definitions.back().get(), false, Ogre::Quaternion::IDENTITY,
                               Ogre::Vector3(distance, 0, 0), 0u);
        other->setFactionPointer(side);
        world.insertObject(other);
        return other;
    }
    void makeRadar() { radar = std::make_unique<Radar>(world, ship, colours, environment, nullptr); }
    const Radar::BlipRecord& record(const PhysicalObject* object) const
    {
        for (const Radar::BlipRecord& entry : radar->getBlips())
            if (entry.object == object)
                return entry;
        throw std::runtime_error("no record");
    }
    Ogre::BillboardSet* set(const std::string& name) const
    {
        Ogre::SceneManager* scene = radar->getSceneManager();
        return scene->hasBillboardSet(name) ? scene->getBillboardSet(name) : nullptr;
    }

    HeadlessOgre engine;
    WorldFactory world{engine.sceneManager(), engine.sceneManager(), platform::ParticleSystemManager::getSingleton(),
                       nullptr, nullptr};
    FixedCameraEnvironment environment;
    HudRadarColours colours;
    Faction own{nullptr, 0, hashString("player")};
    Faction pirates{nullptr, 8, hashString("pirates")};
    Faction traders{nullptr, 3, hashString("traders")};
    std::vector<std::unique_ptr<Ship_LibraryObject>> definitions;
    Ship* ship =
        new Ship(&world, "player", "Kestrel", nullptr, true, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u);
    std::unique_ptr<Radar> radar;
};

// The range is the distance of the radar's camera from the ship, a little over 3710 units; blips are
// shown or hidden only by the once-a-second range test.
TEST_F(RadarTest, ShipsInRangeShowAtTheNextRangeTestOnly)
{
    Ship* inside = addShip("inside", "fighter", 3700, &pirates);
    Ship* outside = addShip("outside", "fighter", 3720, &pirates);
    makeRadar();
    EXPECT_NEAR(radar->getRange(), 3710.8f, 0.1f);
    radar->update(0.5f);
    EXPECT_EQ(record(inside).blip, nullptr) << "not in the same frame";
    radar->update(0.6f);
    EXPECT_NE(record(inside).blip, nullptr);
    EXPECT_EQ(record(outside).blip, nullptr);
    // Out of range again: the blip goes at the next test.
    inside->setPosition(Ogre::Vector3(5000, 0, 0));
    radar->update(1.1f);
    EXPECT_EQ(record(inside).blip, nullptr);
}

TEST_F(RadarTest, BlipsTakeTheSetOfTheirSizeClassAndTheColourOfTheirSide)
{
    struct Case
    {
        const char* shipClass;
        const char* setName;
        float size;
        Faction* side;
        Ogre::ColourValue colour;
    };
    const Case cases[] = {
        {"fighter", "Ship Radar Fighter BBset", 0.15f, &pirates, colours.enemyTargetingBlipColor},
        {"corvette", "Ship Radar Corvette BBset", 0.175f, &own, colours.friendlyBlipColor},
        {"frigate", "Ship Radar Frigate BBset", 0.2f, &traders, colours.neutralBlipColor},
        {"dreadnaught", "Ship Radar Dread BBset", 0.25f, &pirates, colours.enemyTargetingBlipColor},
        // A class without a look of its own shares the round set, at the ship size.
        {"transport", "Round Blip Marker BBSet", 0.15f, &traders, colours.neutralBlipColor},
    };
    std::vector<Ship*> ships;
    for (const Case& c : cases)
        ships.push_back(addShip(c.shipClass, c.shipClass, 1000, c.side));
    makeRadar();
    radar->update(1.1f);
    for (std::size_t i = 0; i < ships.size(); ++i) {
        const Case& c = cases[i];
        const Radar::BlipRecord& blip = record(ships[i]);
        ASSERT_NE(blip.blip, nullptr) << c.shipClass;
        EXPECT_EQ(blip.blipSet, set(c.setName)) << c.shipClass;
        const float width = blip.blip->hasOwnDimensions() ? blip.blip->getOwnWidth() : blip.blipSet->getDefaultWidth();
        EXPECT_FLOAT_EQ(width, c.size) << c.shipClass;
        EXPECT_EQ(blip.blip->getColour(), c.colour) << c.shipClass;
    }
}

TEST_F(RadarTest, TheTargetIsMarkedOnlyWhileItsBlipShows)
{
    Ship* near = addShip("near", "fighter", 1000, &pirates);
    Ship* far = addShip("far", "fighter", 6000, &pirates);
    makeRadar();
    radar->setHighlight(near);
    EXPECT_EQ(record(near).targetBlip, nullptr) << "no blip yet";
    radar->update(1.1f);
    EXPECT_NE(record(near).targetBlip, nullptr);
    radar->setHighlight(far);
    EXPECT_EQ(record(near).targetBlip, nullptr);
    EXPECT_EQ(record(far).targetBlip, nullptr);
    EXPECT_EQ(set("Target Blip Marker BBSet")->getNumBillboards(), 0u);
    // A removed target takes its record and its marker with it.
    radar->setHighlight(near);
    radar->removeObject(near);
    EXPECT_EQ(radar->getHighlight(), nullptr);
    EXPECT_EQ(radar->getBlips().size(), 2u);
    EXPECT_EQ(set("Target Blip Marker BBSet")->getNumBillboards(), 0u);
    EXPECT_EQ(set("Ship Radar Fighter BBset")->getNumBillboards(), 0u);
}

TEST_F(RadarTest, OnlyMissilesAimedAtTheFlownShipAreTracked)
{
    makeRadar();
    const auto missileRecord = makeRecord<Missile_LibraryObject>("");
    Missile atUs(&world, "dart", missileRecord.get());
    Missile atOthers(&world, "bolt", missileRecord.get());
    Ship* other = addShip("other", "fighter", 1000, &pirates);
    atUs.setTarget(ship);
    atOthers.setTarget(other);
    const std::size_t before = radar->getBlips().size();
    radar->addIncomingMissile(&atOthers);
    radar->addIncomingMissile(&atUs);
    ASSERT_EQ(radar->getBlips().size(), before + 1);
    EXPECT_EQ(radar->getBlips().back().object, &atUs);
    radar->update(1.1f);
    EXPECT_EQ(record(&atUs).blipSet, set("Round Blip Marker BBSet"));
    radar->removeObject(&atUs);
    EXPECT_EQ(radar->getBlips().size(), before);
}

// Blips sit where the radar's camera, above and behind the ship and turned with it, sees their objects.
TEST_F(RadarTest, BlipsArePlacedWhereTheCameraSeesTheirObjects)
{
    Ship* ahead = addShip("ahead", "fighter", 0, &pirates);
    ahead->setPosition(Ogre::Vector3(0, 0, -1500));
    Ship* right = addShip("right", "fighter", 1500, &pirates);
    makeRadar();
    radar->update(1.1f);
    radar->update(0.01f);
    const Ogre::Vector3 aheadAt = record(ahead).blip->getPosition();
    const Ogre::Vector3 rightAt = record(right).blip->getPosition();
    EXPECT_NEAR(aheadAt.x, 0.0f, 1e-3f);
    EXPECT_GT(aheadAt.y, 0.0f) << "ahead of the ship is up the radar";
    EXPECT_GT(rightAt.x, 0.0f);
    // The ship turns half round: what was ahead is now behind, below the centre.
    ship->setOrientation(Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_Y));
    radar->update(0.01f);
    radar->update(0.01f);
    EXPECT_LT(record(ahead).blip->getPosition().y, rightAt.y);
    EXPECT_LT(record(right).blip->getPosition().x, 0.0f);
}

// The flown ship is replaced (a ship tried in the simulator): the radar turns with the new ship, not with
// the node of the one that went.
TEST_F(RadarTest, AfterAShipChangeTheRadarTurnsWithTheNewShip)
{
    Ship* marker = addShip("marker", "fighter", 0, &pirates);
    marker->setPosition(Ogre::Vector3(0, 0, -1500));
    Ship* successor = addShip("successor", "fighter", 0, &own);
    successor->setOrientation(Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_Y));
    makeRadar();
    radar->setShip(successor);
    radar->update(1.1f);
    radar->update(0.01f);
    radar->update(0.01f);
    EXPECT_LT(record(marker).blip->getPosition().y, 0.0f) << "behind the new ship, below the centre";
}

} // namespace
