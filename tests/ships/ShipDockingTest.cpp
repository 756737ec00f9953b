// A carrier's fighter bays, and what ships do when they touch another object's docking zone: who docks, who
// asks the world to dock, and who is ignored.

#include "data/Hangar_LibraryObject.h"
#include "objects/PhysicalAttachment.h"
#include "ships/ShipHangars.h"
#include "ships/ShipWeapons.h"
#include "stations/Hangar.h"
#include "support/CombatWorld.h"

namespace {

// A dock owner that notes every ship it is asked to take in.
class DockOwner : public PhysicalObject
{
public:
    // Sits 200 units along -z, away from the origin. The kind is left to the test because the
    // player's ship treats an asteroid base and a station differently.
    DockOwner(WorldFactory* world, ObjectType kind)
        : PhysicalObject(world, "dockOwner", "dockOwner", kind, nullptr, Ogre::Vector3(0, 0, -200),
                         Ogre::Quaternion::IDENTITY)
    {}
    // In these tests a ship is handed over to the owner through this call, whatever its name
    // suggests. It only notes the pointer and moves nothing, so one entry stands for one
    // hand-over.
    void undock(PhysicalObject* object) override { takenIn.push_back(object); }
    std::vector<PhysicalObject*> takenIn;
};

// Docking is tested without flying: a test sets the ship's flags and target, calls
// enterDockingArea itself and looks where the request went. Ships that are taken in show up in
// DockOwner::takenIn, while the player's own ship leaves its traces in the overworld's notices and
// in the count of docked mode requests.
class ShipDockingTest : public CombatWorld
{
protected:
    Ship* carrier() { return addShip("ark01", "ark", "player"); }
};

TEST_F(ShipDockingTest, HangarsComeFromTheDefinitionInOrderAndArmTheCarrier)
{
    Ship* ark = carrier();
    ASSERT_TRUE(ark->hasHangar());
    EXPECT_EQ(ark->getHangar()->getName(), "ship");
    ASSERT_EQ(ark->getHangars().getExtras().size(), 1u);
    // Extra hangars are numbered from 0 in a list that leaves out the main one, so the second
    // hangar of the ship is sec0.
    EXPECT_EQ(ark->getHangars().getExtras()[0]->getName(), "ship sec0");
    EXPECT_EQ(ark->getHangar()->getMaxFighters(), 6) << "the first entry is the main hangar";

    ark->getHangars().createHangar(library().getHangar(hashString("carrierBay01")));
    // A missing definition is passed over: after both calls the count has gone from 1 to 2 and not
    // to 3.
    ark->getHangars().createHangar(nullptr);
    ASSERT_EQ(ark->getHangars().getExtras().size(), 2u);
    EXPECT_EQ(ark->getHangars().getExtras()[1]->getName(), "ship sec1");

    // A primary main hangar is the carrier's primary weapon, ranging 40 times its fighters' cruise speed.
    EXPECT_TRUE(ark->weapons().hasPrimaryWeapons());
    EXPECT_EQ(ark->weapons().getPrimaryWeaponType(), WeaponType::Hangar);
    EXPECT_FLOAT_EQ(ark->weapons().getWeaponRange(), 40 * shipDefinition("fighterDrone01")->cruiseSpeed);
}

TEST_F(ShipDockingTest, AShipMadeByTheWorldCarriesItsDefinitionsAttachments)
{
    // Made through the world's factory, the path that this test needs for the attachments listed
    // in the definition.
    Ship* dread =
        world->getFactories().createShip("colossus", "colossus", hashString("colossus01"), false,
                                         Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("player"));
    ASSERT_NE(dread, nullptr);
    // The check has to stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(world->getAttachments().size(), 1u);
    PhysicalAttachment* dish = world->getAttachments().front();
    EXPECT_EQ(dish->getParent(), dread);
    EXPECT_EQ(dish->getMountDirection(), Direction::Top);
    EXPECT_TRUE(dish->getOffset().positionEquals(Ogre::Vector3(0, 8.5f, 48), 1e-4f));
}

TEST_F(ShipDockingTest, ACarrierLaunchesOnlyWhileFreeAndAble)
{
    Ship* ark = carrier();
    EXPECT_TRUE(ark->canLaunchFromHangar());
    ark->setDisabled(true);
    EXPECT_FALSE(ark->canLaunchFromHangar());
    // Each obstacle is tested alone, so the ship is enabled again before it gets attached.
    // Otherwise the next refusal could still come from the first cause.
    ark->setDisabled(false);
    Ship* other = addShip("ark01", "other", "player", Ogre::Vector3(0, 0, 500));
    ark->setAttachedTo(other);
    EXPECT_FALSE(ark->canLaunchFromHangar());
    EXPECT_FALSE(addShip("hauler01", "hauler", "neutral")->canLaunchFromHangar()) << "no hangar";
}

TEST_F(ShipDockingTest, AHangarForgetsARemovedCraft)
{
    Ship* ark = carrier();
    ark->launchAllFighters(true);
    // Launching takes time, so the world runs for up to 600 * 0.05 = 30 s and stops as soon as the
    // first craft is out.
    for (int i = 0; i < 600 && ark->getHangar()->getLaunchedFighters().empty(); ++i)
        world->update(0.05f);
    ASSERT_FALSE(ark->getHangar()->getLaunchedFighters().empty());
    Ship* craft = ark->getHangar()->getLaunchedFighters().front();
    world->removeShip(craft);
    // The removed craft is compared by address only and must not be dereferenced any more. An
    // empty list passes as well.
    for (Ship* out : ark->getHangar()->getLaunchedFighters())
        EXPECT_NE(out, craft);
}

TEST_F(ShipDockingTest, ThePlayersOwnShipAsksTheWorldToDock)
{
    Ship* player = addShip("hauler01", "flown", "player");
    player->setPlayerShip(true);
    player->setPlayerControlled(true);
    DockOwner base(world.get(), ObjectType::AsteroidBase);

    // The player has no target yet, so touching the zone only brings up the hint and the request
    // count stays at 0.
    player->enterDockingArea(&base, false);
    EXPECT_EQ(world->getMessages().get(WorldFactory::GuiLine).text, "[colour='FFFF0000']Must target object to dock...");
    EXPECT_EQ(gameState.dockedModeRequests, 0);

    player->setTargetDirect(&base);
    overworld.refuseDocking = true;
    player->enterDockingArea(&base, false);
    EXPECT_EQ(gameState.dockedModeRequests, 0) << "the overworld refused";

    overworld.refuseDocking = false;
    // Drops what the refused attempt left behind, so that the comparison below covers this attempt
    // alone.
    overworld.notices.clear();
    player->enterDockingArea(&base, false);
    // The order is part of the check: the overworld is first asked for leave and told of the
    // docking only after it agrees.
    EXPECT_EQ(overworld.notices, (std::vector<std::string>{"may dock at dockOwner", "dock at dockOwner"}));
    EXPECT_EQ(gameState.dockedModeRequests, 1);
    EXPECT_TRUE(base.takenIn.empty()) << "the player docks through the docked mode, not the owner";

    // The player targets the station and the overworld no longer refuses, so the kind of owner is
    // all that can stop this docking. The count stays at the 1 from the base.
    DockOwner station(world.get(), ObjectType::Station);
    player->setTargetDirect(&station);
    player->enterDockingArea(&station, false);
    EXPECT_EQ(gameState.dockedModeRequests, 1) << "only an asteroid base docks the player";
}

TEST_F(ShipDockingTest, WhoIsTakenInByADockingZone)
{
    DockOwner owner(world.get(), ObjectType::Station);
    struct Case
    {
        const char* what;
        const char* definition;
        bool playerShip;
        bool playerControlled;
        bool targetsOwner;
        bool largeArea;
        // Whether the owner is expected to be handed the ship, exactly once if so.
        bool takenIn;
    };
    const Case cases[] = {
        {"an AI ship docks with its target", "hauler01", false, false, true, false, true},
        {"an AI ship ignores a zone it does not target", "hauler01", false, false, false, false, false},
        {"a normal ship ignores a large zone", "hauler01", false, false, true, true, false},
        {"a player-flown wingman does nothing", "hauler01", false, true, true, false, false},
        {"a capture ship hands itself over on any touch", "grappler01", false, false, false, false, true},
    };
    for (const Case& c : cases) {
        // One owner serves all cases, so its list is emptied before each.
        owner.takenIn.clear();
        // c refers into the array, so the pointer difference is its index and the names run from
        // ship0 to ship4.
        Ship* ship = addShip(c.definition, std::string("ship") + std::to_string(&c - cases), "player");
        ship->setPlayerShip(c.playerShip);
        ship->setPlayerControlled(c.playerControlled);
        if (c.targetsOwner)
            ship->setTargetDirect(&owner);
        ship->enterDockingArea(&owner, c.largeArea);
        EXPECT_EQ(owner.takenIn.size(), c.takenIn ? 1u : 0u) << c.what;
    }
    // None of the cases sets playerShip, so the docked mode must not have been asked for at all,
    // not even by the player-flown wingman.
    EXPECT_EQ(gameState.dockedModeRequests, 0);
}

TEST_F(ShipDockingTest, ALargeDockOnlyShipTakesOnlyLargeZones)
{
    // The shared definition is changed for this test only.
    struct LargeDockOnly
    {
        Ship_LibraryObject* definition = shipDefinition("hauler01");
        LargeDockOnly() { definition->bLargeDockOnly = true; }
        // Runs however the test ends, so other tests see the shared definition without the flag.
        // It writes false and not a saved value, which fits a flag that starts out false.
        ~LargeDockOnly() { definition->bLargeDockOnly = false; }
    } large;
    Ship* big = addShip("hauler01", "big", "player");
    DockOwner owner(world.get(), ObjectType::Station);
    // With the owner as its target the ship meets the other condition for docking, which leaves
    // the size of the zone to decide.
    big->setTargetDirect(&owner);

    // The reverse of a normal hauler, which takes this zone and ignores the large one.
    big->enterDockingArea(&owner, false);
    EXPECT_TRUE(owner.takenIn.empty());
    big->enterDockingArea(&owner, true);
    EXPECT_EQ(owner.takenIn.size(), 1u);
}

} // namespace
