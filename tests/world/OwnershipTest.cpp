/*
 * Checks what happens to locks, orders and pilot names when a ship changes faction, scrambles its
 * pursuers or is captured. The fixture fills a small data library, builds a world on it and
 * creates ships through the world's factories. The tests then call the ownership part directly and
 * read the results from the ships, the missiles and the recording doubles for game state and
 * overworld. Apart from one short world step that lets attack orders begin, nothing is simulated,
 * so each effect has to be there as soon as the ownership call returns.
 */
#include "ai/AINodeType.h"
#include "data/DataLibrary.h"
#include "data/Missile_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "ships/Ship.h"
#include "weapons/Missile.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <gtest/gtest.h>

namespace {

class OwnershipTest : public ::testing::Test
{
protected:
    DataLibrary library;
    // Members are built in the order they are declared: parts takes the address of library, and
    // world refers into parts. Library therefore has to stay first, which also makes it the last
    // of the three to be destroyed.
    WorldFixtureParts parts{&library};
    WorldFactory& world = *parts.world;
    Faction* player = nullptr;
    Faction* pirates = nullptr;

    void SetUp() override
    {
        // The name "dart" is entered as a ship here and as a missile below, so the same hash
        // exists in two separate lists. Ships made by the helper use "hull".
        for (const char* id : {"hull", "dart"}) {
            auto record = makeRecord<Ship_LibraryObject>("");
            record->objectID = id;
            record->objectIDHash = hashString(id);
            record->meshName = "unitCube.mesh";
            record->collisionShape = 0;
            library.ships.push_back(std::move(record));
        }
        auto missile = makeRecord<Missile_LibraryObject>("");
        missile->objectIDHash = hashString("dart");
        missile->meshName = "unitCube.mesh";
        missile->collisionShape = 0;
        library.missiles.push_back(std::move(missile));
        player = parts.overworld.findFaction(parts.overworld.playerHash);
        pirates = parts.overworld.pirates();
    }

    Ship* ship(const std::string& name, std::uint32_t faction, const Ogre::Vector3& position = Ogre::Vector3::ZERO)
    {
        return world.getFactories().createShip(name, name, hashString("hull"), false, Ogre::Quaternion::IDENTITY,
                                               position, faction);
    }
};

TEST_F(OwnershipTest, ChangingSidesDropsHoldersAndGivesNewPlayerShipsACallSign)
{
    Ship* turncoat = ship("turncoat", parts.overworld.pirateHash);
    Ship* hunter = ship("hunter", parts.overworld.playerHash, {100, 0, 0});
    // The hunter belongs to the side the turncoat is about to join. Its lock still has to go,
    // although dropLocksOn leaves an ally's lock alone in the scrambling test.
    hunter->setTargetDirect(turncoat);

    // Emptied after the ships exist, so that the list compared below holds just what the faction
    // changes record.
    parts.gameState.calls.clear();
    world.getOwnership().setObjectFaction(turncoat, pirates);
    EXPECT_EQ(hunter->getTarget(), turncoat) << "the same faction changes nothing";
    EXPECT_TRUE(parts.gameState.calls.empty());

    world.getDifficulty().setDifficulty(1);
    world.getOwnership().setObjectFaction(turncoat, player);
    EXPECT_EQ(turncoat->getFaction(), player);
    EXPECT_EQ(hunter->getTarget(), nullptr);
    EXPECT_EQ(parts.gameState.calls, std::vector<std::string>{"changedSides turncoat"});
    EXPECT_EQ(parts.overworld.registered, std::vector<std::string>{"turncoat"});
    EXPECT_FALSE(turncoat->getPilotSurname().empty());
    // Kept as a copy, because the ship's name has to be compared after two more changes of side.
    const std::string callSign = turncoat->getPilotSurname();
    EXPECT_FLOAT_EQ(world.getDifficulty().getFactor(), 0.85f);

    world.getOwnership().setObjectFaction(turncoat, pirates);
    world.getOwnership().setObjectFaction(turncoat, player);
    EXPECT_EQ(turncoat->getPilotSurname(), callSign) << "a ship with a pilot name keeps it";

    Ship* other = ship("other", parts.overworld.playerHash);
    other->setMayCarryPilotName(true);
    const std::string before = other->getPilotSurname();
    world.getOwnership().setObjectFaction(other, pirates);
    EXPECT_EQ(other->getPilotSurname(), before) << "no call sign for another side";

    world.getOwnership().setObjectFactionById(other, hashString("nobody"));
    EXPECT_EQ(other->getFaction(), pirates) << "an unknown faction changes nothing";
    world.getOwnership().setObjectFactionById(other, parts.overworld.playerHash);
    EXPECT_EQ(other->getFaction(), player);
}

TEST_F(OwnershipTest, ScramblingMakesEveryMunitionLetGo)
{
    Ship* scrambler = ship("scrambler", parts.overworld.playerHash);
    Ship* enemy = ship("enemy", parts.overworld.pirateHash, {500, 0, 0});
    Ship* friendGuard = ship("friend", parts.overworld.playerHash, {0, 500, 0});
    friendGuard->setTargetDirect(scrambler);
    // The second argument is the launcher and the third the target. This missile flies at the
    // scrambler and has to lose its target; the next one was fired by the scrambler, so it loses
    // its parent but keeps the enemy as target.
    Missile* missile = world.getFiring().launchMissile(hashString("dart"), enemy, scrambler, Ogre::Vector3::ZERO,
                                                       Ogre::Quaternion::IDENTITY, nullptr, Ogre::Vector3::ZERO);
    Missile* own = world.getFiring().launchMissile(hashString("dart"), scrambler, enemy, Ogre::Vector3::ZERO,
                                                   Ogre::Quaternion::IDENTITY, nullptr, Ogre::Vector3::ZERO);
    ASSERT_NE(missile, nullptr);
    // Puts a dart back to idle first, so the drop has to reach idle missiles as well as those in
    // flight.
    MunitionPools::returnToIdle(world.getMunitionPools().missilePoolFor(hashString("dart")), 0);

    world.getOwnership().dropLocksOn(scrambler);
    EXPECT_EQ(missile->getTarget(), nullptr) << "idle munitions are told too";
    EXPECT_EQ(own->getParent(), nullptr);
    EXPECT_EQ(own->getTarget(), enemy);
    EXPECT_EQ(friendGuard->getTarget(), scrambler) << "allies keep their target";
}

TEST_F(OwnershipTest, ACaptureEndsOnlyTheCapturersAttacksOnThePrize)
{
    const int attack = static_cast<int>(AINodeType::Attack);
    Ship* prize = ship("prize", parts.overworld.playerHash);
    Ship* raider = ship("raider", parts.overworld.pirateHash, {500, 0, 0});
    Ship* defender = ship("defender", parts.overworld.playerHash, {0, 0, 500});
    // Shares the raider's faction but attacks another ship, while the defender attacks the prize
    // from another faction. Each differs from the raider in one condition, so both faction and
    // target must match before an attack ends.
    Ship* bystander = ship("bystander", parts.overworld.pirateHash, {0, -500, 0});
    for (Ship* crew : {raider, defender, bystander})
        crew->setAIActive(true);
    raider->orderAttackTarget(prize, false);
    defender->orderAttackTarget(prize, false);
    bystander->orderAttackTarget(defender, false);
    world.update(0.02f);
    // Without these checks the test of the raider below could pass merely because its attack had
    // never begun.
    ASSERT_EQ(raider->getCurrentOrderType(), attack);
    ASSERT_EQ(defender->getCurrentOrderType(), attack);
    ASSERT_EQ(bystander->getCurrentOrderType(), attack);

    // Takes the capturing faction as an argument; the prize still belongs to the player during
    // this call.
    world.getOwnership().stopAttacksOnCaptured(prize, pirates);
    EXPECT_NE(raider->getCurrentOrderType(), attack) << "the capturer's attack on its prize ends";
    EXPECT_EQ(defender->getCurrentOrderType(), attack) << "another faction's attack goes on";
    EXPECT_EQ(bystander->getCurrentOrderType(), attack) << "an attack on another object goes on";
}

} // namespace
