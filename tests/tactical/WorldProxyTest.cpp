// The world objects' proxies: one class per object kind, made with the world object's mesh, name and pose,
// kept on it every frame, and taken down with every visual and entry when deleted.
#include "ProxyMapFixture.h"
#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "objects/Gate.h"
#include "objects/OtherPhysicalObject.h"
#include "objects/Planet.h"
#include "objects/Sun.h"
#include "stations/AsteroidBase.h"
#include "stations/Base.h"
#include "stations/Station.h"
#include "support/ScopedDefinition.h"
#include "tactical/BaseTacticalObject.h"
#include "tactical/GateTacticalObject.h"
#include "tactical/PlanetTacticalObject.h"
#include "tactical/ShipTacticalObject.h"
#include "tactical/StationTacticalObject.h"
#include "tactical/SunTacticalObject.h"
#include "tactical/TacticalProxyFactory.h"

#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMesh.h>

#include <functional>
#include <typeinfo>

namespace {

// The tests build real world objects through the factories, pass each to tactical::makeWorldProxy
// with the test's map, and compare the proxy with its object or with what the map recorded. The
// object is made first and the proxy second, because the proxy is built from the object. Proxies
// are held by unique_ptr, so a test that looks at teardown resets the pointer or clears its
// container and then checks what is left in the map and the scene.
class WorldProxyTest : public ProxyMapTest
{
protected:
    ObjectFactories& factories() { return world->getFactories(); }

    // The same string fills both name arguments, and the class and faction are fixed to "hornet"
    // and "player". Tests that need a ship of another side call createShip themselves.
    Ship* playerShip(const std::string& name, const Ogre::Vector3& at = Ogre::Vector3::ZERO)
    {
        return factories().createShip(name, name, hashString("hornet"), false, Ogre::Quaternion::IDENTITY, at,
                                      hashString("player"));
    }

    // A null entity gives "none", so a proxy that lacks one fails the comparison with a readable
    // message instead of crashing. Two null entities would compare equal, so the table test
    // asserts the object's entity first.
    static std::string meshOf(Ogre::Entity* entity) { return entity ? entity->getMesh()->getName() : "none"; }
};

TEST_F(WorldProxyTest, EveryKindGetsItsProxyWithTheWorldObjectsMeshNameAndPose)
{
    boxMeshesOf({{"sunPhysical01", ObjectType::Sun},
                 {"planetRock01", ObjectType::Planet},
                 {"defenseStation01", ObjectType::Station},
                 {"gateAlpha01", ObjectType::Gate},
                 {"asteroidBase01", ObjectType::AsteroidBase},
                 {"beacon01", ObjectType::Other}});
    // The three coordinates differ and none is zero, so a dropped or swapped one fails the
    // position check in the loop.
    const Ogre::Vector3 at(100, 20, -300);
    const Ogre::Quaternion facing(Ogre::Degree(30), Ogre::Vector3::UNIT_Y);
    // The creation call is stored as a function so that an object is made only when the loop
    // reaches its row. The lambdas capture by reference, which is fine while they run inside this
    // test. The type_info is held by reference because it can't be copied; what typeid returns
    // lives until the program ends.
    const struct
    {
        const char* kind;
        std::function<PhysicalObject*()> make;
        const std::type_info& proxy;
    } cases[] = {
        {"sun", [&] { return factories().createSun("sun", "Sun", hashString("sunPhysical01"), at); },
         typeid(SunTacticalObject)},
        {"planet",
         [&] {
             return factories().addPlanet("planet", "Planet", hashString("planetRock01"), facing, at,
                                          hashString("neutral"));
         },
         typeid(PlanetTacticalObject)},
        {"station",
         [&] {
             // The true after the two names asks for a finished station. The test of a station
             // under construction passes false in the same place.
             return factories().createStation(nullptr, "station", "Station", true, hashString("defenseStation01"),
                                              facing, at, hashString("player"));
         },
         typeid(StationTacticalObject)},
        {"gate",
         [&] {
             // The argument order differs from the planet's and the station's: faction first,
             // position before facing, definition last. Faction and definition both come from
             // hashString, so the compiler can't be relied on to notice a swap.
             return factories().createGate("gate", "Gate", hashString("neutral"), at, facing,
                                           hashString("gateAlpha01"));
         },
         typeid(GateTacticalObject)},
        {"asteroid base",
         [&] {
             return factories().createAsteroidBase("base", "Base", hashString("asteroidBase01"), facing, at, true,
                                                   hashString("player"));
         },
         typeid(BaseTacticalObject)},
        {"ship",
         [&] {
             return factories().createShip("ship", "Ship", hashString("hornet"), false, facing, at,
                                           hashString("pirates"));
         },
         typeid(ShipTacticalObject)},
        {"other",
         [&] {
             // This row expects PhysicalTacticalObject itself, the type that makeWorldProxy
             // returns a pointer to, so an object without a special kind must not get one of the
             // derived proxies.
             return factories().addOtherObject("beacon", "Beacon", facing, at, hashString("beacon01"),
                                               hashString("neutral"));
         },
         typeid(PhysicalTacticalObject)},
    };
    for (const auto& c : cases) {
        PhysicalObject* object = c.make();
        ASSERT_NE(object, nullptr) << c.kind;
        ASSERT_NE(object->getEntity(), nullptr) << c.kind;
        std::unique_ptr<PhysicalTacticalObject> proxy = tactical::makeWorldProxy(map, *object);
        // typeid gives the dynamic type here because the class is polymorphic. Naming the object
        // first keeps the smart pointer's operator call out of typeid, which some compilers warn
        // about. The comparison is exact: a class derived from the expected one would fail it.
        const PhysicalTacticalObject& made = *proxy;
        EXPECT_EQ(typeid(made), c.proxy) << c.kind;
        EXPECT_EQ(proxy->getPhysicalObject(), object) << c.kind;
        EXPECT_EQ(proxy->getKind(), TacticalObjectKind::WorldObject) << c.kind;
        ASSERT_NE(proxy->getNode(), nullptr) << c.kind;
        // An Ogre node belongs to the scene manager that created it, so this proves the proxy has
        // its own node in the tactical scene and doesn't borrow the world object's.
        EXPECT_EQ(proxy->getNode()->getCreator(), tacticalScene) << c.kind;
        // The proxy's node takes the name of the world object's node; where that is empty, the
        // object's own name is expected instead.
        const std::string& worldName = object->getNode()->getName();
        EXPECT_EQ(proxy->getNode()->getName(), worldName.empty() ? object->getName() : worldName) << c.kind;
        EXPECT_EQ(meshOf(proxy->getEntity()), meshOf(object->getEntity())) << c.kind;
        EXPECT_TRUE(proxy->getPosition().positionEquals(at, 0.01f)) << c.kind;
        // Picking finds the proxy from its entity and the kind from its node.
        EXPECT_EQ(Ogre::any_cast<TacticalObject*>(proxy->getEntity()->getUserObjectBindings().getUserAny()),
                  proxy.get())
            << c.kind;
        // any_cast by value throws unless the type matches exactly. The node must therefore hold a
        // plain int, and the entity above a TacticalObject*, not a pointer to a derived class.
        EXPECT_EQ(Ogre::any_cast<int>(proxy->getNode()->getUserObjectBindings().getUserAny()), 0) << c.kind;

        // Copied, not referenced, because the node that owns the name is gone after the reset.
        const std::string nodeName = proxy->getNode()->getName();
        proxy.reset();
        EXPECT_FALSE(tacticalScene->hasSceneNode(nodeName)) << c.kind;
        EXPECT_EQ(map.forgottenNodes.back(), nodeName) << "the map let go of the node first: " << c.kind;
        // This can hold in each pass because the proxy of one row is destroyed before the next row
        // makes its own.
        EXPECT_TRUE(map.entries.empty()) << "the asset entry went with the proxy: " << c.kind;
    }
}

TEST_F(WorldProxyTest, AProxyFollowsItsObjectEveryFrame)
{
    Ship* ship = playerShip("mover");
    auto proxy = tactical::makeWorldProxy(map, *ship);
    // The ship moves after its proxy was made at the origin, so the values checked below can't be
    // left over from construction.
    ship->setPosition(Ogre::Vector3(500, 40, 70));
    ship->setOrientation(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y));
    proxy->update(0.1f, viewProjection());
    EXPECT_TRUE(proxy->getPosition().positionEquals(Ogre::Vector3(500, 40, 70), 0.01f));
    EXPECT_TRUE(proxy->getOrientation().equals(ship->getOrientation(), Ogre::Degree(0.1f)));
}

TEST_F(WorldProxyTest, AStationStartsHiddenAndIsShownWhenItsConstructionFinishes)
{
    boxMeshesOf({{"defenseStation01", ObjectType::Station}});
    Station* station = factories().createStation(nullptr, "station", "Station", false, hashString("defenseStation01"),
                                                 Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("player"));
    ASSERT_NE(station, nullptr);
    auto proxy = tactical::makeWorldProxy(map, *station);
    EXPECT_FALSE(proxy->getEntity()->getVisible());
    // Ogre scene queries test these flags against a mask bit by bit. Hidden is 2 and shown is 1,
    // which share no bit, so a query with mask 1 passes over a station that is still being built.
    EXPECT_EQ(proxy->getEntity()->getQueryFlags(), 2u);
    EXPECT_EQ(proxy->getAssetListEntry(), nullptr);
    // One call has to change three things together: the entity's visibility, its query flags and
    // the entry in the asset list, which didn't exist before.
    proxy->show();
    EXPECT_TRUE(proxy->getEntity()->getVisible());
    EXPECT_EQ(proxy->getEntity()->getQueryFlags(), 1u);
    EXPECT_NE(proxy->getAssetListEntry(), nullptr);
}

TEST_F(WorldProxyTest, ARefreshedObjectTakesItsFactionsLookAgain)
{
    Ship* ship = playerShip("recoloured");
    auto proxy = tactical::makeWorldProxy(map, *ship);
    // The proxy was made while the ship belonged to the player, so its entry has to be recoloured
    // by applyFactionAppearance to match the new faction below.
    ship->setFaction(world->getFaction(hashString("pirates"), true));
    proxy->applyFactionAppearance();
    // The cast is unchecked and relies on the test's map handing out RecordedAssetEntry objects,
    // which keep the colour they were given.
    auto* entry = static_cast<RecordedAssetEntry*>(proxy->getAssetListEntry());
    EXPECT_EQ(entry->colour, ship->getFaction()->getTextColour());
}

// The hover text of a gate: reinforcements waiting out of the sector with the time until they come, then
// what the gate is doing, an open gate with the time it stays open.
TEST_F(WorldProxyTest, AGatesHoverTextTellsItsReinforcementsAndHowLongItStaysOpen)
{
    boxMeshesOf({{"gateAlpha01", ObjectType::Gate}});
    Gate* gate = factories().createGate("gate", "Gate", hashString("neutral"), Ogre::Vector3::ZERO,
                                        Ogre::Quaternion::IDENTITY, hashString("gateAlpha01"));
    ASSERT_NE(gate, nullptr);
    auto proxy = tactical::makeWorldProxy(map, *gate);
    // getInfoText has to run first, since it builds the lines that getInfoLines then returns. The
    // lambda returns a copy, so each expectation compares its own snapshot.
    const auto hoverText = [&proxy] {
        proxy->getInfoText();
        return proxy->getInfoLines();
    };
    using Lines = std::vector<std::string>;
    EXPECT_EQ(hoverText(), Lines{"Gate\n"}) << "an idle gate without reinforcements";

    gate->queueSpawn(library().getShip(hashString("hornet")));
    // 2.341 is 234.1 hundredths, which rounds up to 235 and prints as 2.35; rounding to the
    // nearest would give 2.34.
    gate->scheduleInbound(2.341f);
    EXPECT_EQ(hoverText(), (Lines{"Gate\n", "Reinforcements inbound: 2.35\n"})) << "rounded up to hundredths";
    // The queued ship is still waiting, so the line stays, but at zero the number gives way to
    // dots.
    gate->scheduleInbound(0);
    EXPECT_EQ(hoverText(), (Lines{"Gate\n", "Reinforcements inbound...\n"})) << "the countdown has run out";

    // Nothing advances time between opening the gate and reading the text, so the full 180 is
    // shown. The gate's own state comes after the reinforcements, which keep their line.
    ASSERT_TRUE(gate->activate(false));
    EXPECT_EQ(hoverText(), (Lines{"Gate\n", "Reinforcements inbound...\n", "Outbound active 180...\n"}));
}

TEST_F(WorldProxyTest, AProxyOfAnObjectThatDiedPlaysItsTacticalExplosionOnceWhereItWas)
{
    // Placed off the origin so that an explosion left at a default zero position would fail the
    // check.
    Ship* ship = playerShip("doomed", Ogre::Vector3(10, 0, 0));
    auto proxy = tactical::makeWorldProxy(map, *ship);
    // The ship is marked as dying while its proxy still exists, and no update runs before the
    // proxy is deleted.
    ship->startDying();
    proxy.reset();
    // An ASSERT, because the lines below index the first element. A count of one also rules out a
    // second explosion.
    ASSERT_EQ(map.explosions.size(), 1u);
    EXPECT_EQ(map.explosions[0].definitionHash, ship->getDefinition()->tacticalExplosionID);
    EXPECT_TRUE(map.explosions[0].position.positionEquals(Ogre::Vector3(10, 0, 0), 0.01f));
    EXPECT_TRUE(map.explosions[0].withSound);
}

TEST_F(WorldProxyTest, ShipIconsSitInTheSetsOfTheirKindAndLeaveWithTheProxy)
{
    // Three ships of one class cover the three marker cases: the player ship, a ship the player
    // controls, and a pirate ship with no marker. Sharing a class puts their class icons in one
    // set, hence the count of 3 below.
    Ship* own = playerShip("own");
    own->setPlayerShip(true);
    Ship* flown = playerShip("flown", Ogre::Vector3(200, 0, 0));
    flown->setPlayerControlled(true);
    Ship* other = factories().createShip("other", "Other", hashString("hornet"), false, Ogre::Quaternion::IDENTITY,
                                         Ogre::Vector3(-200, 0, 0), hashString("pirates"));
    std::vector<std::unique_ptr<PhysicalTacticalObject>> proxies;
    for (Ship* ship : {own, flown, other}) {
        proxies.push_back(tactical::makeWorldProxy(map, *ship));
        proxies.back()->update(0.1f, viewProjection());
    }
    // These are borrowed pointers into the vector's proxies and dangle once it is cleared, so the
    // checks after that go through the map.
    auto* ownProxy = static_cast<ShipTacticalObject*>(proxies[0].get());
    auto* flownProxy = static_cast<ShipTacticalObject*>(proxies[1].get());
    auto* otherProxy = static_cast<ShipTacticalObject*>(proxies[2].get());
    EXPECT_EQ(ownProxy->getOwnShipMarkerSet(), map.iconSets.find(TacticalIcon::CommandShipMarker));
    EXPECT_EQ(flownProxy->getOwnShipMarkerSet(), map.iconSets.find(TacticalIcon::PlayerShipMarker));
    EXPECT_EQ(otherProxy->getOwnShipMarker(), nullptr);
    const TacticalIcon classIcon = TacticalIconSets::iconForShipClass(own->getShipClass());
    ASSERT_NE(map.iconSets.find(classIcon), nullptr);
    EXPECT_EQ(map.iconSets.find(classIcon)->getNumBillboards(), 3u);
    // The class icon sits under the ship's screen position, the own-ship marker over it.
    EXPECT_LT(ownProxy->getClassIcon()->getPosition().y, ownProxy->getOwnShipMarker()->getPosition().y);

    proxies.clear();
    // The icon set outlives its billboards: find still returns it, with nothing in it.
    EXPECT_EQ(map.iconSets.find(classIcon)->getNumBillboards(), 0u);
    EXPECT_EQ(map.iconSets.find(TacticalIcon::CommandShipMarker)->getNumBillboards(), 0u);
}

TEST_F(WorldProxyTest, AnObjectiveShowsTheMarkerOfItsColourUntilItStopsBeingOne)
{
    Ship* target = factories().createShip("target", "Target", hashString("hornet"), false, Ogre::Quaternion::IDENTITY,
                                          Ogre::Vector3::ZERO, hashString("pirates"));
    auto proxy = tactical::makeWorldProxy(map, *target);
    target->setObjectiveType(0); // destroy_target
    // Setting or clearing the objective changes the ship only; the test runs an update after each
    // before it looks at the marker.
    proxy->update(0.1f, viewProjection());
    ASSERT_NE(proxy->getObjectiveMarker(), nullptr);
    EXPECT_EQ(proxy->getObjectiveMarkerSet(), map.iconSets.find(TacticalIcon::ObjectiveRed));
    target->clearObjective();
    proxy->update(0.1f, viewProjection());
    EXPECT_EQ(proxy->getObjectiveMarker(), nullptr);
    EXPECT_EQ(map.iconSets.find(TacticalIcon::ObjectiveRed)->getNumBillboards(), 0u);
}

TEST_F(WorldProxyTest, SelectionShowsTheMarkerAndHeightLineAndUnselectTakesThemAway)
{
    // The ship stands 300 above y = 0, which gives the height line a length to show.
    Ship* ship = playerShip("picked", Ogre::Vector3(0, 300, 0));
    auto proxy = tactical::makeWorldProxy(map, *ship);
    // Selecting twice is deliberate: the second call must not add another marker, so the count
    // below stays 1. Unselecting twice likewise has to be harmless.
    proxy->select();
    proxy->select();
    proxy->update(0.1f, viewProjection());
    EXPECT_EQ(map.iconSets.find(TacticalIcon::NeutralMarker)->getNumBillboards(), 1u);
    ASSERT_NE(proxy->getHeightLine(), nullptr);
    EXPECT_EQ(proxy->getHeightLine()->getSections()[0]->getMaterialName(), "Line/Cyan") << "a player-side object";
    // A selected proxy has a target line object even without targets; it is just kept out of the
    // scene. After unselecting, the pointer itself is null.
    EXPECT_FALSE(proxy->getTargetLine()->isInScene()) << "no targets, no target line";
    proxy->unselect();
    proxy->unselect();
    EXPECT_EQ(map.iconSets.find(TacticalIcon::NeutralMarker)->getNumBillboards(), 0u);
    EXPECT_EQ(proxy->getHeightLine(), nullptr);
    EXPECT_EQ(proxy->getTargetLine(), nullptr);
}

TEST_F(WorldProxyTest, AShipOfAnotherFactionShowsNameAndClassOnly)
{
    Ship* stranger = factories().createShip("stranger", "Stranger", hashString("hornet"), false,
                                            Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("pirates"));
    auto proxy = tactical::makeWorldProxy(map, *stranger);
    const std::vector<std::string> lines = proxy->getPositions();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Stranger " + stranger->getHealthText() + "\n");
    // rfind with position 0 tries only the start of the string, so it returns 0 exactly when the
    // line begins with "Class: ". As the first line begins with the name, the two checks together
    // also prove at least two lines.
    EXPECT_EQ(lines.back().rfind("Class: ", 0), 0u) << lines.back();
}

TEST_F(WorldProxyTest, AnOwnColonyPlatformTellsItsHousingAndBonusesToTheNearestHundredth)
{
    boxMeshesOf({{"colonyPlatform01", ObjectType::Station}});
    // The bonuses are set before either station is created, and both stations use this definition,
    // so the foreign one has the same figures to withhold.
    ScopedDefinition<Station_LibraryObject> colony(library().getStation(hashString("colonyPlatform01")));
    colony->crewHoused = 200;
    colony->foodBonus = 0.15f; // a hundred times it lies a little above 15 in single precision
    // A hundred times this is about 5.12345, shown as 5.12, where rounding up would give 5.13. The
    // food bonus would likewise turn into 15.01 if rounded up; to the nearest hundredth it is 15,
    // printed without trailing zeros.
    colony->crewBonus = 0.0512345f;
    Station* station = factories().createStation(nullptr, "colony", "Colony", true, hashString("colonyPlatform01"),
                                                 Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("player"));
    ASSERT_NE(station, nullptr);
    auto proxy = tactical::makeWorldProxy(map, *station);
    proxy->getInfoText();
    // The line break after the name and health is an entry of its own here, while the entries
    // after it carry theirs at the end.
    const std::vector<std::string> expected = {"Colony " + station->getHealthText(), "\n", "Crew capacity +200\n",
                                               "Food bonus +15%\n", "Morale bonus +5.12%\n"};
    EXPECT_EQ(proxy->getInfoLines(), expected);

    Station* foreign = factories().createStation(nullptr, "theirs", "Theirs", true, hashString("colonyPlatform01"),
                                                 Ogre::Quaternion::IDENTITY, {900, 0, 0}, hashString("pirates"));
    auto theirs = tactical::makeWorldProxy(map, *foreign);
    theirs->getInfoText();
    EXPECT_EQ(theirs->getInfoLines().size(), 1u) << "another faction's platform tells nothing of itself";
}

// An asteroid base's hover text: only the player's own base reports how its crew and each stock last changed,
// a gain with its "+", a loss with its own minus; another side's base shows its crew alone.
TEST_F(WorldProxyTest, AnOwnAsteroidBaseReportsTheLastChangeOfEachStock)
{
    AsteroidBase* own =
        factories().createAsteroidBase("home", "Home", hashString("asteroidBase01"), Ogre::Quaternion::IDENTITY,
                                       Ogre::Vector3::ZERO, true, hashString("player"));
    AsteroidBase* foreign =
        factories().createAsteroidBase("far", "Far", hashString("asteroidBase01"), Ogre::Quaternion::IDENTITY,
                                       Ogre::Vector3(5000, 0, 0), true, hashString("pirates"));
    Base& base = own->getBase();
    // The step is longer than the tick timer by 1.0, so the tick is reached whatever the timer
    // holds. It has to come before the text is built, because the changes reported there are the
    // ones this tick leaves behind.
    base.update(base.getTickTimer() + 1.0f); // one economy tick
    // to_string writes the minus itself, so only a gain needs a sign added: 5 gives "+5", -3 gives
    // "-3" and 0 stays "0".
    const auto change = [](int delta) { return (delta > 0 ? "+" : "") + std::to_string(delta); };
    auto ownProxy = tactical::makeWorldProxy(map, *own);
    ownProxy->getInfoText();
    const std::vector<std::string>& lines = ownProxy->getInfoLines();
    // Five lines are needed because the stocks are read at indexes 2 to 4, after the crew line at
    // 0 and one more line.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], own->getDisplayName() + " Crew: " + std::to_string(base.getTotalCrew()) + " " +
                            change(base.getLastCrewDelta()) + "\n");
    const struct
    {
        const char* label;
        int kind;
    } stocks[] = {{"Energy: ", Base::Energy}, {"Food: ", Base::Food}, {"Ore: ", Base::Ore}};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(lines[2 + i], stocks[i].label + std::to_string(base.getResource(stocks[i].kind)) + " " +
                                    change(base.getLastDelta(stocks[i].kind)) + "\n");

    auto foreignProxy = tactical::makeWorldProxy(map, *foreign);
    foreignProxy->getInfoText();
    EXPECT_EQ(foreignProxy->getInfoLines(),
              std::vector<std::string>{foreign->getDisplayName() +
                                       " Crew: " + std::to_string(foreign->getBase().getTotalCrew()) + "\n"});
}

} // namespace
