// A ship's damage: scaling by size class and pilot, the hit and repair timers, instant kills by class, hit
// sides of the player's ship, hard impacts, destruction through to the world's removal, the remark on a bump by
// the player's ship, and a capture.

#include "ai/ShipAIManager.h"
#include "data/DialogType.h"
#include "framework/Random.h"
#include "objects/ExplosionManager.h"
#include "objects/PodDock.h"
#include "ships/ShipDocks.h"
#include "support/CombatWorld.h"

#include <algorithm>

namespace {

// Tests here act on ships by hand with calls such as takeDamage, die or onCollision, then read the
// outcome from the ship, its AI manager or the recorded gameState. A hit changes health at once,
// but the turn to dying through lost health waits for the ship's next update, so a test that wants
// to see a death by damage has to run one first.
class ShipDamageTest : public CombatWorld
{
protected:
    // Health lost to one hit of 100 at the ship's position.
    static float healthLostTo(Ship* ship, bool antiCapital)
    {
        // The result is a difference in health alone, so a hit swallowed by a shield or ignored by
        // the ship comes out as 0. The ship stays damaged afterwards.
        const float before = ship->getHealth();
        ship->takeDamage(100, antiCapital, nullptr, ship->getPosition() + Ogre::Vector3(0, 0, -5),
                         Ogre::Quaternion::IDENTITY, nullptr, WeaponType::None);
        return before - ship->getHealth();
    }
};

// Comms lines of one kind in the recorded game state.
size_t linesOf(const std::vector<std::string>& comms, const std::string& sender, DialogType kind)
{
    // A recorded line is the sender's name, a space and the number of the dialog type. Whole lines
    // are compared, so a sender whose name merely starts the same is not counted.
    const std::string line = sender + " " + std::to_string(static_cast<int>(kind));
    return static_cast<size_t>(std::count(comms.begin(), comms.end(), line));
}

TEST_F(ShipDamageTest, DamageChatterNeedsWoundsHalfASecondAndForAHostileThePlayersAim)
{
    // The chatter is a matter of chance; a fixed seed makes the counts below the same on every
    // run.
    seedRandom(11);
    Ship* player = addShip("lancer01", "Player", "player", Ogre::Vector3(0, 0, 500));
    player->setPlayerShip(true);
    Ship* aimedAt = addShip("bastion01", "AimedAt", "pirates");
    Ship* ignored = addShip("bastion01", "Ignored", "pirates", Ogre::Vector3(300, 0, 0));
    Ship* wingman = addShip("bastion01", "Wingman", "player", Ogre::Vector3(-300, 0, 0));
    player->setTargetDirect(aimedAt);
    // Health goes back to half before each hit, which keeps the ship wounded enough to speak and
    // stops hundreds of hits from killing it. The update comes before the hit so that the frame
    // time has already run down the chatter delay when the hit arrives.
    const auto hitFor = [](Ship* ship, int times, float frame) {
        for (int i = 0; i < times; ++i) {
            ship->setHealthFraction(0.5f);
            ship->update(frame);
            ship->takeDamage(1, false, nullptr, ship->getPosition(), Ogre::Quaternion::IDENTITY, nullptr,
                             WeaponType::None);
        }
    };

    // Without frame time passing, only the first hit may speak.
    for (Ship* ship : {aimedAt, ignored, wingman})
        hitFor(ship, 200, 0);
    // Three ships with at most one line each. It is an upper bound only, because the first hit
    // speaks by chance and may stay silent.
    EXPECT_LE(gameState.comms.size(), 3u);
    gameState.comms.clear();

    // Half a second per hit is just enough for every one of the 400 hits to get its own chance to
    // speak.
    hitFor(aimedAt, 400, 0.5f);
    hitFor(ignored, 400, 0.5f);
    hitFor(wingman, 400, 0.5f);
    // About 15 and 4 in 100 chances.
    const size_t hostile = linesOf(gameState.comms, "AimedAt", DialogType::DamagedHostile);
    // At 15 in 100, 400 hits give about 60 lines, and at 4 in 100 about 16. The bounds lie well to
    // both sides of these, so they check the rate and not an exact count.
    EXPECT_GT(hostile, 30u);
    EXPECT_LT(hostile, 95u);
    const size_t friendly = linesOf(gameState.comms, "Wingman", DialogType::DamagedFriendly);
    EXPECT_GT(friendly, 4u);
    EXPECT_LT(friendly, 35u);
    // The two counts must make up the whole record, so a line from the ignored ship, or one of
    // another kind, breaks the equality.
    EXPECT_EQ(friendly + hostile, gameState.comms.size()) << "nothing from the ship the player is not aiming at";

    // Above three quarters of its health, a ship keeps quiet.
    gameState.comms.clear();
    // Only the health differs from the earlier run against this ship: it is still the player's
    // target and still gets half a second per hit. At the wounded rate 200 hits would give about
    // 30 lines, so silence here is no accident.
    for (int i = 0; i < 200; ++i) {
        aimedAt->setHealthFraction(0.9f);
        aimedAt->update(0.5f);
        aimedAt->takeDamage(1, false, nullptr, aimedAt->getPosition(), Ogre::Quaternion::IDENTITY, nullptr,
                            WeaponType::None);
    }
    EXPECT_TRUE(gameState.comms.empty());
}

TEST_F(ShipDamageTest, HitsScaleBySizeClassAndPilot)
{
    const struct
    {
        const char* id;
        bool playerFlown;
        bool antiCapital;
        // Expected loss from a hit of 100. The player-flown gunship loses 100 * 0.85 = 85 even to
        // an anti-capital hit, while the player-flown frigate loses 100 * 2 = 200 and not 170, so
        // the 0.85 does not extend to it.
        float lost;
    } cases[] = {
        {"lancer01", true, true, 85},     // a player-flown gunship never takes double damage
        {"lancer01", true, false, 85},    // and takes 0.85 of every hit
        {"lancer01", false, true, 100},   // the same gunship under the AI
        {"bastion01", true, true, 200},   // a frigate takes double from anti-capital hits
        {"bastion01", false, false, 100}, // and plain hits in full
    };
    int index = 0;
    for (const auto& c : cases) {
        Ship* ship = addShip(c.id, "target " + std::to_string(index++), "pirates");
        // Set before the hit, since the scaling depends on who flies the ship at that moment.
        ship->setPlayerControlled(c.playerFlown);
        EXPECT_FLOAT_EQ(healthLostTo(ship, c.antiCapital), c.lost) << c.id << " " << c.playerFlown;
    }
}

TEST_F(ShipDamageTest, EveryHitStartsTheHitTimerAndHoldsAutoRepair)
{
    Ship* ship = addShip("bastion01", "Target", "pirates");
    // Only the side effects matter here, so the returned loss is dropped. No update follows, and
    // both timers are read at their full starting values.
    healthLostTo(ship, false);
    EXPECT_FLOAT_EQ(ship->getHitTimer(), 1.5f);
    EXPECT_FLOAT_EQ(ship->getRepairCountdown(), 20);
}

TEST_F(ShipDamageTest, DyingAndAttachedShipsIgnoreHits)
{
    Ship* carried = addShip("fighterDrone01", "Carried", "pirates");
    Ship* carrier = addShip("ark01", "Carrier", "pirates", Ogre::Vector3(0, 0, -100));
    ASSERT_FALSE(carried->attachTo(carrier, true));
    EXPECT_FLOAT_EQ(healthLostTo(carried, false), 0);
    // The hit is ignored as a whole: besides costing no health it must not start the hit timer,
    // which a hit that counts sets to 1.5.
    EXPECT_LE(carried->getHitTimer(), 0);
}

TEST_F(ShipDamageTest, HitsAreRecordedForTheAIWhichDoesNothingAtOnce)
{
    Ship* ship = addShip("bastion01", "Target", "pirates");
    Ship* attacker = addShip("warden01", "Attacker", "player", Ogre::Vector3(0, 0, 50));
    ship->setAIActive(true);
    ship->takeDamage(5, false, attacker, ship->getPosition(), Ogre::Quaternion::IDENTITY, ship, WeaponType::None);
    ship->takeDamage(5, false, attacker, ship->getPosition(), Ogre::Quaternion::IDENTITY, ship, WeaponType::None);
    // Damage is summed per attacker, so two hits of 5 give 10.
    EXPECT_FLOAT_EQ(ship->getAIManager()->getAttackerDamage(attacker), 10);
    // No update has run since the hits. The AI may only have noted them by now; choosing a target
    // or taking an order must not happen inside takeDamage.
    EXPECT_TRUE(ship->getAIManager()->getEnemyTargets().empty());
    EXPECT_FALSE(ship->getAIManager()->hasOrders());
}

TEST_F(ShipDamageTest, InstantKillReachesClassesUpToTheGivenOne)
{
    const struct
    {
        const char* id;
        int killClass;
        // Spares the ship whatever its class: the warden falls to a kill class of 4 without this
        // flag and survives the same call with it.
        bool mustSurvive;
        bool killed;
    } cases[] = {
        {"warden01", 4, false, true}, {"lancer01", 4, false, true},         {"bastion01", 4, false, false},
        {"warden01", 4, true, false}, {"fighterDrone01", 19, false, false},
    };
    int index = 0;
    for (const auto& c : cases) {
        Ship* ship = addShip(c.id, "kill " + std::to_string(index++), "pirates");
        ship->setMustSurvive(c.mustSurvive);
        ship->destroyIfClassAtMost(c.killClass);
        // Health is read instead of isDying, because without an update the ship has not yet begun
        // to die.
        EXPECT_EQ(ship->getHealth() <= 0, c.killed) << c.id << " " << c.killClass;
    }
}

TEST_F(ShipDamageTest, PlayerShipRecordsTheSideOfEachHit)
{
    Ship* ship = addShip("bastion01", "Player", "player");
    ship->setPlayerControlled(true);
    // The offset is added in world axes to the ship's position, so the side follows from its
    // signs: negative z is the front and negative x the left.
    const auto hitFrom = [&](const Ogre::Vector3& offset) {
        ship->takeDamage(10, false, nullptr, ship->getPosition() + offset, Ogre::Quaternion::IDENTITY, nullptr,
                         WeaponType::None);
    };
    // With an x of exactly 0 the hit still has to go to one side, and it counts as right.
    hitFrom(Ogre::Vector3(0, 0, 20)); // from straight behind (+z): the bottom side, and the right
    EXPECT_TRUE(ship->wasHitBottom());
    EXPECT_FALSE(ship->wasHitTop());
    EXPECT_TRUE(ship->wasHitRight());
    hitFrom(Ogre::Vector3(-20, 0, -20)); // from the front left
    EXPECT_TRUE(ship->wasHitTop());
    EXPECT_TRUE(ship->wasHitLeft());
    // Reading the amount also clears it: the first call gives the 10 from behind, the second 0,
    // and wasHitBottom turns false with it.
    EXPECT_FLOAT_EQ(ship->takeHitBottom(), 10);
    EXPECT_FLOAT_EQ(ship->takeHitBottom(), 0);
    EXPECT_FALSE(ship->wasHitBottom());
    // Still 10, so the second hit went to the top alone and emptying the bottom left the top
    // untouched.
    EXPECT_FLOAT_EQ(ship->takeHitTop(), 10);

    Ship* aiShip = addShip("bastion01", "Other", "pirates");
    aiShip->takeDamage(10, false, nullptr, Ogre::Vector3(0, 0, 20), Ogre::Quaternion::IDENTITY, nullptr,
                       WeaponType::None);
    EXPECT_FALSE(aiShip->wasHitBottom() || aiShip->wasHitTop()) << "only the player's ship records sides";
}

TEST_F(ShipDamageTest, HeavyHitNeedsFivePercentWithinTwoSeconds)
{
    // Bastion: 3000 health, so 3 % is 90.
    for (const float gap : {1.0f, 2.5f}) {
        Ship* ship = addShip("bastion01", "Heavy " + std::to_string(gap), "player");
        ship->setPlayerControlled(true);
        // Gathers the flag after both hits, so a first hit that already counted as heavy would
        // fail the case with the long gap.
        bool heavy = false;
        ship->takeDamage(90, false, nullptr, ship->getPosition(), Ogre::Quaternion::IDENTITY, nullptr,
                         WeaponType::None);
        heavy = heavy || ship->isHeavyHit();
        // Quarter seconds add up without rounding error: 4 updates for the gap of 1 s and 10 for
        // 2.5 s.
        for (float t = 0; t < gap; t += 0.25f)
            ship->update(0.25f);
        ship->takeDamage(90, false, nullptr, ship->getPosition(), Ogre::Quaternion::IDENTITY, nullptr,
                         WeaponType::None);
        heavy = heavy || ship->isHeavyHit();
        // One hit is 3 % and stays below the limit. Within 1 s the two add up to 180 of 3000, or 6
        // %, and pass it; after 2.5 s the first no longer counts.
        EXPECT_EQ(heavy, gap < 2) << gap;
    }
}

TEST_F(ShipDamageTest, MissileHitsAreFlaggedApart)
{
    Ship* ship = addShip("bastion01", "Player", "player");
    ship->setPlayerControlled(true);
    ship->takeDamage(10, false, nullptr, ship->getPosition(), Ogre::Quaternion::IDENTITY, nullptr, WeaponType::Missile);
    EXPECT_TRUE(ship->wasHitByMissile());
    // The missile flag comes on top of the general one and does not replace it.
    EXPECT_TRUE(ship->wasHitThisFrame());
}

TEST_F(ShipDamageTest, HardHitFromAnImpactOf250)
{
    Ship* ship = addShip("bastion01", "Rammed", "pirates");
    // The lower value has to come first, as a flag already set by 250 would hide the result for
    // 249.9. The limit itself counts as hard.
    ship->onImpact(249.9f);
    EXPECT_FALSE(ship->isHardHit());
    ship->onImpact(250);
    EXPECT_TRUE(ship->isHardHit());
}

// Active explosions of the definition in the world's pools.
size_t activeExplosions(const WorldFactory& sector, const std::string& id)
{
    // Having no pool for the definition is treated like having an empty one, so this can be asked
    // before the first such explosion.
    const ExplosionManager::Pool* pool = sector.getExplosions()->findPool(hashString(id));
    return pool ? pool->active.size() : 0;
}

TEST_F(ShipDamageTest, DestructionRunsFromTheNextUpdateThroughExplosionAndDebrisToRemoval)
{
    // Warden: the default final explosion "explode01", a death time of 1 s (plus up to 2.5), two debris pieces.
    Ship* ship = addShip("warden01", "Doomed", "pirates");
    // Read while the ship is still in the world, since the text is compared only after its
    // removal.
    const std::string destroyed = ship->getColouredName() + " has been destroyed!";
    ship->setAIActive(true);
    ship->takeDamage(1000, false, nullptr, ship->getPosition(), Ogre::Quaternion::IDENTITY, nullptr, WeaponType::None);
    EXPECT_FALSE(ship->isDying()) << "the health check waits for the ship's update";

    bool sawDying = false;
    // 600 frames are 10 s, well beyond the longest death time of 3.5 s. The loop ends early once
    // the ship is gone, and the limit keeps a ship that never dies from hanging the test.
    for (int frame = 0; frame < 600 && world->getShips().size() == 1; ++frame) {
        world->update(1.0f / 60);
        // The update above may just have removed the ship, so the count is checked again before
        // the pointer is used. sawDying limits the checks to the first dying frame.
        if (world->getShips().size() == 1 && ship->isDying() && !sawDying) {
            sawDying = true;
            EXPECT_FALSE(ship->isAIActive());
            EXPECT_TRUE(ship->areEnginesOff());
            EXPECT_TRUE(ship->isKilledByDamage());
            EXPECT_EQ(activeExplosions(*world, "explode01"), 0u) << "the final explosion waits for the death timer";
        }
    }
    EXPECT_TRUE(sawDying);
    EXPECT_TRUE(world->getShips().empty());
    EXPECT_EQ(gameState.removed, std::vector<std::string>{"Doomed"});
    EXPECT_EQ(activeExplosions(*world, "explode01"), 1u);
    EXPECT_EQ(world->getDebris().size(), 2u);
    EXPECT_EQ(world->getMessages().get(WorldFactory::CombatLine).text, destroyed);
    // Set during the frame's ship step, then aged by that frame's message step.
    EXPECT_NEAR(world->getMessages().get(WorldFactory::CombatLine).secondsLeft, 5, 1.0f / 60 + 1e-4f);
}

TEST_F(ShipDamageTest, DyingShipLetsGoOfItsPodsAtOnceAndAPlayerFlownLossIsReported)
{
    Ship* hauler = addShip("hauler01", "Hauler", "player");
    hauler->getDocks().createOrePod();
    // The dock is fetched before the death so that the same one can be compared before and after
    // it.
    const PodDock& dock = *hauler->getDocks().getPodDocks().front();
    ASSERT_FALSE(dock.isLaunching());
    hauler->setPlayerControlled(true);
    // Unlike lost health, die takes effect within the call and needs no update.
    hauler->die();
    EXPECT_TRUE(hauler->isDying());
    EXPECT_TRUE(dock.isLaunching()) << "the pod is let go as the death starts, not at the explosion";
    EXPECT_EQ(gameState.playerShipLosses, 1);
    hauler->die();
    EXPECT_EQ(gameState.playerShipLosses, 1) << "a second die changes nothing";
}

TEST_F(ShipDamageTest, InstantKillIsTakenByAShieldFirstAndKillIsMarkedDirect)
{
    Ship* ship = addShip("hornet", "Shielded", "pirates");
    ship->setShield(40);
    ship->destroyIfClassAtMost(2);
    // The update gives the health check its chance to run; without it isDying would be false even
    // if the kill had reached the hull.
    ship->update(1.0f / 60);
    EXPECT_FALSE(ship->isDying()) << "a shield above 0 takes the whole of any hit";
    EXPECT_LT(ship->getShield(), 0);
    // The shield is now below 0 and no longer takes the hit, so the same call reaches the health.
    ship->destroyIfClassAtMost(2);
    ship->update(1.0f / 60);
    EXPECT_TRUE(ship->isDying());

    Ship* other = addShip("lancer01", "Killed", "pirates");
    other->kill();
    EXPECT_TRUE(other->isDying());
    EXPECT_TRUE(other->isDirectlyKilled());
}

TEST_F(ShipDamageTest, ABumpByThePlayersOwnShipDrawsACollisionRemarkFromAShipOfAnotherSide)
{
    Ship* player = addShip("hornet", "Player", "player", Ogre::Vector3(0, 0, 200));
    player->setPlayerShip(true);
    Ship* wingman = addShip("hornet", "Wingman", "player", Ogre::Vector3(200, 0, 0));
    const struct
    {
        const char* label;
        const char* faction;
        Ship* bumper;
        // Health of the ship that does the bumping, as a fraction. At 0.05 the remark is still
        // made, at 0.04 no longer.
        float bumperHealth;
        size_t remarks;
    } cases[] = {
        {"a pirate bumped by the player", "pirates", player, 1, 1},
        {"the player's ship at exactly 5 %", "pirates", player, 0.05f, 1},
        {"the player's ship near death", "pirates", player, 0.04f, 0},
        {"a ship of the player's side", "player", player, 1, 0},
        {"bumped by a wingman, not the player's own ship", "pirates", wingman, 1, 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string name = "Bumped " + std::to_string(n++);
        // n has already been raised, so the ships stand 200 apart at y = 200, 400 and so on, clear
        // of the player and the wingman.
        Ship* bumped = addShip("hornet", name, c.faction, Ogre::Vector3(0, 200.0f * static_cast<float>(n), 0));
        // Set in every case because bumpers are reused; otherwise the player's 0.04 would carry
        // over into the case after it.
        c.bumper->setHealthFraction(c.bumperHealth);
        gameState.comms.clear();
        bumped->onCollision(c.bumper);
        EXPECT_EQ(linesOf(gameState.comms, name, DialogType::Collision), c.remarks) << c.label;
        // The total must match too, so that a remark from anyone else, or of another kind, does
        // not slip by.
        EXPECT_EQ(gameState.comms.size(), c.remarks) << c.label;
    }
}

TEST_F(ShipDamageTest, ACapturedShipDropsItsAttacksOnItsNewSide)
{
    Ship* prey = addShip("hornet", "Prey", "player", Ogre::Vector3(0, 0, 500));
    Ship* raider = addShip("hornet", "Raider", "pirates");
    raider->setAIActive(true);
    raider->orderAttackTarget(prey, false);
    ASSERT_TRUE(raider->getAIManager()->isAttacking(prey));
    // The raider joins the side of its own prey, which turns the running attack into one on a
    // friend. It must be dropped within this call, as no update follows.
    raider->onCapturedBy(prey->getFaction());
    EXPECT_FALSE(raider->getAIManager()->isAttacking(prey));
}

} // namespace
