// Each objective type over a hand-made sector: what it reads, what its activation marks and resolves, which
// events complete it, how its check decides, and what its finish takes down.
#include "data/Faction.h"
#include "data/ObjectType.h"
#include "framework/NameTablesControls.h"
#include "framework/NameTablesObjects.h"
#include "missions/MissionFixture.h"
#include "missions/ObjectiveFactory.h"
#include "world/WorldFactory.h"

#include <OIS/OISKeyboard.h>

namespace {

// Builds single objectives outside a mission and calls their event and check methods directly, so
// a test can send them events in whatever order it needs.
class ObjectiveTypesTest : public MissionFixture
{
protected:
    // The objectives are created against the fixture's manager, so it has to exist even though
    // there is no mission to run.
    ObjectiveTypesTest() { load(""); }

    // The XML document is local and gone when this returns, so the factory has to read all
    // settings during create(). Returns null for a type it does not build.
    std::unique_ptr<Objective> make(const std::string& kind, const std::string& settings = "")
    {
        XmlDocument document;
        document.parse(objectiveXml(kind, settings), "objective");
        return ObjectiveFactory::create(*manager, document.document().first_node());
    }

    std::unique_ptr<Objective> activated(const std::string& kind, const std::string& settings = "", bool silent = false)
    {
        std::unique_ptr<Objective> objective = make(kind, settings);
        // A fatal ASSERT works only in functions that return void, so this one records the failure
        // and the check below keeps the null pointer from being used.
        EXPECT_NE(objective, nullptr) << kind;
        if (objective)
            objective->activate(silent);
        return objective;
    }
};

} // namespace

TEST_F(ObjectiveTypesTest, TypesWithoutAClassAndElementsWithoutATypeBuildNothing)
{
    for (const std::string kind : {"away_from_object", "escort", "none", "no_such_type"})
        EXPECT_EQ(make(kind), nullptr) << kind;
    // Parsed by hand, since make() always passes a kind.
    XmlDocument document;
    document.parse("<objective><targetName attr1=\"a\"/></objective>", "objective");
    EXPECT_EQ(ObjectiveFactory::create(*manager, document.document().first_node()), nullptr);
    // The message objective counts as completed without being activated, and the next check shows
    // that it ignores the fail flag.
    EXPECT_TRUE(make("message", "<bIsFailObjective attr1=\"1\"/>")->isCompleted());
    EXPECT_FALSE(make("message", "<bIsFailObjective attr1=\"1\"/>")->isFailObjective());
}

TEST_F(ObjectiveTypesTest, DestroyTargetMarksTheTargetsAndCompletesWhenAllAreDestroyed)
{
    Ship* a = ship("a");
    Ship* b = ship("b");
    // The name without an object stands between the two real ones: it is skipped, and it does not
    // keep the objective open later.
    std::unique_ptr<Objective> objective =
        activated("destroy_target", "<targetName attr1=\"a\"/><targetName attr1=\"ghost\"/><targetName attr1=\"b\"/>");
    EXPECT_TRUE(logged("mark a"));
    EXPECT_TRUE(logged("mark b"));
    EXPECT_EQ(a->getObjectiveType(), static_cast<int>(ObjectiveType::DestroyTarget));
    EXPECT_TRUE(objective->references(a));
    EXPECT_FALSE(objective->onDestroyed(ObjectiveType::FactionKillCount, a)) << "a kill is not a destruction";
    // The result says whether the objective is now complete, not whether the ship was a target; b
    // is still open here.
    EXPECT_FALSE(objective->onDestroyed(ObjectiveType::DestroyTarget, a));
    EXPECT_TRUE(objective->onDestroyed(ObjectiveType::DestroyTarget, b));
    // A destroyed target is let go, so the objective holds no pointer to an object that is going
    // away.
    EXPECT_FALSE(objective->references(b));

    EXPECT_TRUE(activated("destroy_target", "<targetName attr1=\"ghost\"/>")->isCompleted())
        << "names that match no object complete it at activation";
    // The events above told only the objective of a destruction. Both ships are still in the world
    // and can be targets again.
    std::unique_ptr<Objective> single = activated("destroy_target", "<targetName attr1=\"a\"/><targetName attr1=\"b\"/>"
                                                                    "<bSingleCompletesObjective attr1=\"1\"/>");
    EXPECT_TRUE(single->onDestroyed(ObjectiveType::DestroyTarget, b));
}

TEST_F(ObjectiveTypesTest, GoToPositionNeedsEveryTravellerUnlessSingleCompletes)
{
    Ship* near = ship("near", {0, 0, 0});
    Ship* far = ship("far", {5000, 0, 0});
    const std::string settings = "<traveler attr1=\"near\"/><traveler attr1=\"far\"/>"
                                 "<goToPosition attr1=\"100\" attr2=\"0\" attr3=\"0\"/>";
    std::unique_ptr<Objective> both = activated("go_to_position", settings);
    // Markers are numbered in the order they are asked for, so here the tactical marker is 1 and
    // the point marker 2; finish() must give back the same numbers.
    EXPECT_TRUE(logged("tacticalMarker 1 (100 0 0)"));
    EXPECT_TRUE(logged("pointMarker 2 (100 0 0)"));
    // The near ship is 100 from the place, well inside the default distance, so the far one alone
    // holds this back.
    EXPECT_FALSE(both->check(0.5f));
    far->setPosition({300, 0, 0});
    EXPECT_FALSE(both->check(0.5f)) << "200 is the default distance, strictly closer";
    // 299 is 199 from the place at 100, just under the 200 allowed; 300 was exactly 200 and did
    // not count.
    far->setPosition({299, 0, 0});
    EXPECT_TRUE(both->check(0.5f));
    both->finish();
    EXPECT_TRUE(logged("removeTacticalMarker 1"));
    EXPECT_TRUE(logged("removePointMarker 2"));

    // Sent away again, so that the near ship alone has to satisfy the single option.
    far->setPosition({5000, 0, 0});
    EXPECT_TRUE(activated("go_to_position", settings + "<bSingleCompletesObjective attr1=\"1\"/>")->check(0.5f));
    EXPECT_TRUE(activated("go_to_position", "<traveler attr1=\"ghost\"/>")->check(0.5f))
        << "no traveller completes it at the first poll";
    (void)near;
}

TEST_F(ObjectiveTypesTest, GoToPositionFailsOnlyWhenATravellerIsRemoved)
{
    Ship* traveller = ship("traveller", {5000, 0, 0});
    Ship* bystander = ship("bystander");
    std::unique_ptr<Objective> objective = activated("go_to_position", "<traveler attr1=\"traveller\"/>");
    objective->onObjectRemoved(bystander);
    EXPECT_FALSE(objective->isFailed());
    objective->onObjectRemoved(traveller);
    EXPECT_TRUE(objective->isFailed());
    // The removed traveller is forgotten as well, so later checks cannot reach for it.
    EXPECT_FALSE(objective->references(traveller));
}

TEST_F(ObjectiveTypesTest, GoToPositionRelativeToAnObjectFollowsOriginShifts)
{
    ship("anchor", {1000, 0, 0});
    ship("pilot", {0, 0, 0});
    // The place is worked out at activation as (1000, 0, 0) + (0, 50, 0), about 1001 from the
    // pilot.
    std::unique_ptr<Objective> objective =
        activated("go_to_position", "<traveler attr1=\"pilot\"/><reletiveObject attr1=\"anchor\"/>"
                                    "<goToPosition attr1=\"0\" attr2=\"50\" attr3=\"0\"/>");
    EXPECT_FALSE(objective->check(0.5f)) << "the place is beside the anchor, far from the pilot";
    // No ship is moved here; the objective shifts its stored place to (0, 50, 0), which is 50 from
    // the pilot and within the default 200. A place left unshifted would stay about 1001 away.
    objective->shiftOrigin({-1000, 0, 0});
    EXPECT_TRUE(objective->check(0.5f)) << "the shift brings the place beside the pilot";
}

TEST_F(ObjectiveTypesTest, GoToObjectMeasuresToItsMarkedTargetAndFailsWhenTheTargetGoes)
{
    Ship* pilot = ship("pilot", {0, 0, 0});
    Ship* beacon = ship("beacon", {1000, 0, 0});
    std::unique_ptr<Objective> objective =
        activated("go_to_object", "<traveler attr1=\"pilot\"/><goToObject attr1=\"beacon\"/>"
                                  "<goToDistance attr1=\"300\"/>");
    EXPECT_TRUE(logged("mark beacon"));
    EXPECT_FALSE(objective->check(0.5f));
    // The distance is now 1000 - 750 = 250, under the 300 asked for.
    pilot->setPosition({750, 0, 0});
    EXPECT_TRUE(objective->check(0.5f));
    objective->finish();
    // Finishing takes the mark off the target again, so it does not outlast the objective.
    EXPECT_EQ(beacon->getObjectiveType(), static_cast<int>(ObjectiveType::None));

    std::unique_ptr<Objective> lost =
        activated("go_to_object", "<traveler attr1=\"pilot\"/><goToObject attr1=\"beacon\"/>");
    pilot->setPosition({0, 0, 0});
    lost->onObjectRemoved(beacon);
    EXPECT_TRUE(lost->isFailed());
    // A lost target makes the check answer false instead of measuring to an object that is gone.
    EXPECT_FALSE(lost->check(0.5f));
    lost->finish(); // the target is gone: nothing to unmark

    // A target that was never there completes the objective at activation, whereas one that is
    // removed later fails it.
    EXPECT_TRUE(activated("go_to_object", "<traveler attr1=\"pilot\"/><goToObject attr1=\"ghost\"/>")->isCompleted());
}

TEST_F(ObjectiveTypesTest, AwayFromPositionCompletesWhenTheTravellerIsFartherThanTheDistance)
{
    Ship* pilot = ship("pilot", {0, 0, 0});
    // No position is given, so the distance is measured from (0, 0, 0). Exactly 500 is not enough
    // and 501 is.
    std::unique_ptr<Objective> objective =
        activated("away_from_position", "<traveler attr1=\"pilot\"/><awayDistance attr1=\"500\"/>");
    EXPECT_FALSE(logged("pointMarker 1 (0 0 0)")) << "no markers of its own";
    EXPECT_FALSE(objective->check(0.5f));
    pilot->setPosition({500, 0, 0});
    EXPECT_FALSE(objective->check(0.5f));
    pilot->setPosition({501, 0, 0});
    EXPECT_TRUE(objective->check(0.5f));
}

TEST_F(ObjectiveTypesTest, KeyNeedsItsKeyModifiersAndModeOrCompletesAfterThirtySeconds)
{
    // 57 is the key code OIS::KC_SPACE. Ship mode is switched off and shift is required, so each
    // call below that is refused has one thing wrong: the missing shift, the mode, or the type of
    // event.
    std::unique_ptr<Objective> objective =
        activated("key", "<keyID attr1=\"57\"/><bShipMode attr1=\"0\"/><bRequiresShift attr1=\"1\"/>");
    EXPECT_FALSE(objective->onKey(ObjectiveType::Key, OIS::KC_SPACE, GameMode::Tactical, false, false, false));
    EXPECT_FALSE(objective->onKey(ObjectiveType::Key, OIS::KC_SPACE, GameMode::Ship, true, false, false));
    EXPECT_FALSE(objective->onKey(ObjectiveType::Build, OIS::KC_SPACE, GameMode::Tactical, true, false, false));
    EXPECT_TRUE(objective->onKey(ObjectiveType::Key, OIS::KC_SPACE, GameMode::Tactical, true, false, false));

    // With no key set the objective completes by time. The time adds up over the checks: 29.9 +
    // 0.2 passes 30 s.
    std::unique_ptr<Objective> timed = activated("key");
    EXPECT_FALSE(timed->check(29.9f));
    EXPECT_TRUE(timed->check(0.2f));
}

TEST_F(ObjectiveTypesTest, PlayerCommandMatchesCommandAndSetOrCompletesAfterFortyFiveSeconds)
{
    std::unique_ptr<Objective> objective = activated("player_command", "<playerCommandType attr1=\"tactical_command\"/>"
                                                                       "<playerCommandID attr1=\"ship_mode\"/>");
    const int command = tacticalCommandFromText("ship_mode");
    // The command is right but the set is not: tactical_command is set 2, and the same command
    // number in set 1 must not count.
    EXPECT_FALSE(objective->onPlayerCommand(ObjectiveType::PlayerCommand, command, 1));
    EXPECT_TRUE(objective->onPlayerCommand(ObjectiveType::PlayerCommand, command, 2));
    std::unique_ptr<Objective> timed = activated("player_command");
    EXPECT_FALSE(timed->check(44.9f));
    // 44.9 + 0.2 passes the 45 s after which an objective without a command completes.
    EXPECT_TRUE(timed->check(0.2f));
}

TEST_F(ObjectiveTypesTest, BuildCaptureAndGateStatusCompareEveryField)
{
    std::unique_ptr<Objective> build =
        activated("build", "<objectTypeToBuild attr1=\"ship\"/><objectToBuild attr1=\"hull\"/>"
                           "<faction attr1=\"pirates\"/>");
    const int shipKind = static_cast<int>(ObjectType::Ship);
    // Kind and object match here; the faction alone is wrong.
    EXPECT_FALSE(build->onBuilt(ObjectiveType::Build, shipKind, hashString("hull"), hashString("player")));
    EXPECT_TRUE(build->onBuilt(ObjectiveType::Build, shipKind, hashString("hull"), hashString("pirates")));

    Ship* base = ship("base");
    // No faction is given, so the capture has to be made by the player's faction.
    std::unique_ptr<Objective> capture = activated("capture", "<target attr1=\"base\"/>");
    EXPECT_FALSE(capture->onCaptured(ObjectiveType::Capture, base, hashString("pirates")));
    EXPECT_TRUE(capture->onCaptured(ObjectiveType::Capture, base, hashString("player")));
    std::unique_ptr<Objective> lostCapture = activated("capture", "<target attr1=\"base\"/>");
    lostCapture->onObjectRemoved(base);
    // A target removed before its capture can no longer be captured, so the objective fails.
    EXPECT_TRUE(lostCapture->isFailed());

    std::unique_ptr<Objective> gate =
        activated("gate_de_activated", "<gateName attr1=\"north\"/><gateStatus attr1=\"travelers\"/>");
    // The name and the status are right but the event is an activation. The next call has the
    // right event with the wrong status, 2, since travelers stands for 3.
    EXPECT_FALSE(gate->onGateStatus(ObjectiveType::GateActivated, "north", 3));
    EXPECT_FALSE(gate->onGateStatus(ObjectiveType::GateDeactivated, "north", 2));
    EXPECT_TRUE(gate->onGateStatus(ObjectiveType::GateDeactivated, "north", 3));
    // A status text that is not known is read as 0, so it matches a gate reporting 0.
    EXPECT_TRUE(activated("gate_activated", "<gateName attr1=\"g\"/><gateStatus attr1=\"bogus\"/>")
                    ->onGateStatus(ObjectiveType::GateActivated, "g", 0));
}

TEST_F(ObjectiveTypesTest, PickUpByAnotherShipFailsButNeverCompletes)
{
    Ship* pod = ship("pod");
    Ship* hauler = ship("hauler");
    Ship* thief = ship("thief");
    std::unique_ptr<Objective> objective =
        activated("pick_up", "<objectName attr1=\"pod\"/><pickerName attr1=\"hauler\"/>");
    // The return value speaks of completion alone. The wrong picker gets false, just like an event
    // that does not matter, and the failure has to be asked for with isFailed().
    EXPECT_FALSE(objective->onObjectPair(ObjectiveType::PickUp, pod, thief));
    EXPECT_TRUE(objective->isFailed());
    EXPECT_FALSE(objective->isCompleted());

    // A new objective is needed, since the first one has already failed.
    std::unique_ptr<Objective> right =
        activated("pick_up", "<objectName attr1=\"pod\"/><pickerName attr1=\"hauler\"/>");
    EXPECT_TRUE(right->onObjectPair(ObjectiveType::PickUp, pod, hauler));

    // The world removes the object before anyone picks it up: the objective lets go of it.
    std::unique_ptr<Objective> gone = activated("pick_up", "<objectName attr1=\"pod\"/>");
    gone->onObjectRemoved(pod);
    // No picker is named, so the hauler would be accepted; false shows that the objective no
    // longer knows the pod.
    EXPECT_FALSE(gone->onObjectPair(ObjectiveType::PickUp, pod, hauler));
    // Finishing has to cope with the missing object, as there is no mark left to take off.
    gone->finish();
}

TEST_F(ObjectiveTypesTest, RepairAndDamageCompareHealthWithTheBar)
{
    Ship* a = ship("a");
    Ship* b = ship("b");
    a->setHealthFraction(0.5f);
    std::unique_ptr<Objective> repair = activated("repair", "<objectName attr1=\"a\"/><objectName attr1=\"b\"/>");
    // Without a bar in the settings a at half health is too low, and one ship below the bar holds
    // back the whole objective.
    EXPECT_FALSE(repair->check(0.5f));
    a->setHealthFraction(1.0f);
    EXPECT_TRUE(repair->check(0.5f));

    std::unique_ptr<Objective> damage = activated("damage", "<objectName attr1=\"a\"/><objectName attr1=\"b\"/>");
    // 0.98 is already below the default bar for damage, so b counts as damaged and a at full
    // health is what keeps the objective open.
    b->setHealthFraction(0.98f);
    EXPECT_FALSE(damage->check(0.5f)) << "a is whole";
    a->setHealthFraction(0.5f);
    EXPECT_TRUE(damage->check(0.5f));
    EXPECT_FALSE(damage->isFailed());
    damage->finish();
    EXPECT_EQ(b->getObjectiveType(), static_cast<int>(ObjectiveType::None));
}

TEST_F(ObjectiveTypesTest, TimeNewNamedObjectCollisionAndGateTravel)
{
    std::unique_ptr<Objective> time = activated("time", "<timer attr1=\"1\"/>");
    EXPECT_FALSE(time->check(0.6f));
    // The checks add up: 0.6 + 0.6 = 1.2 s passes the timer of 1 s.
    EXPECT_TRUE(time->check(0.6f));

    ship("here");
    // The ship called here exists before activation and is counted then, so the name later is the
    // one still awaited.
    std::unique_ptr<Objective> named =
        activated("new_named_object", "<objectName attr1=\"here\"/><objectName attr1=\"later\"/>");
    EXPECT_FALSE(named->onNamedObject(ObjectiveType::NewNamedObject, "other"));
    EXPECT_TRUE(named->onNamedObject(ObjectiveType::NewNamedObject, "later"));

    Ship* watched = ship("watched");
    Ship* rock = ship("rock");
    std::unique_ptr<Objective> collision =
        activated("collision_with_type", "<watchedObjectName attr1=\"watched\"/>"
                                         "<watchedCollidedWithType attr1=\"ship\"/><minimumImpulse attr1=\"5\"/>");
    // The watched ship comes second in the pair and is still recognised. The other ship has the
    // right type, so the impulse is what is lacking.
    EXPECT_FALSE(collision->onObjectPair(ObjectiveType::CollisionWithType, rock, watched)) << "too soft";
    // The impulse is not part of the event but read from the watched ship, so the impact has to be
    // recorded before the pair is reported. 6 is above the minimum of 5.
    watched->onImpact(6.0f);
    EXPECT_TRUE(collision->onObjectPair(ObjectiveType::CollisionWithType, rock, watched));

    Ship* gate = ship("gate");
    Ship* fighter = ship("fighter");
    std::unique_ptr<Objective> travel =
        activated("ship_class_gate_travel", "<gateName attr1=\"gate\"/>"
                                            "<shipClass attr1=\"fighter\"/><shipClass attr1=\"fighter\"/>");
    const int fighterClass = shipClassFromText("fighter");
    // The class of a test ship is decided by the fixture, so the checks run only when it really is
    // a fighter.
    if (fighter->getShipClass() == fighterClass) {
        // Each passage uses up one entry of the list. The same ship goes through twice here, and
        // each time counts.
        EXPECT_FALSE(travel->onObjectPair(ObjectiveType::ShipClassGateTravel, gate, fighter));
        EXPECT_TRUE(travel->onObjectPair(ObjectiveType::ShipClassGateTravel, gate, fighter))
            << "a class listed twice needs two ships";
    }
}

TEST_F(ObjectiveTypesTest, FactionKillCountSkipsMunitionsAndOtherFactions)
{
    Ship* pirate = ship("pirate", {0, 0, 0}, "pirates");
    Ship* friendly = ship("friendly", {0, 0, 0}, "player");
    std::unique_ptr<Objective> objective =
        activated("faction_kill_count", "<faction attr1=\"pirates\"/><killCount attr1=\"2\"/>");
    EXPECT_FALSE(objective->onDestroyed(ObjectiveType::FactionKillCount, friendly));
    // The ship is of the right faction, but this event reports a destroyed target and not a kill.
    // Counting both kinds would reach 2 one call too early.
    EXPECT_FALSE(objective->onDestroyed(ObjectiveType::DestroyTarget, pirate));
    EXPECT_FALSE(objective->onDestroyed(ObjectiveType::FactionKillCount, pirate));
    // Kill events are counted, not ships: the same pirate reported twice makes the 2.
    EXPECT_TRUE(objective->onDestroyed(ObjectiveType::FactionKillCount, pirate));
}

TEST_F(ObjectiveTypesTest, CheckExistsAndCheckRewardDecideAtActivation)
{
    ship("present");
    std::unique_ptr<Objective> present = activated("object_check_exists", "<objectName attr1=\"present\"/>");
    EXPECT_TRUE(present->isCompleted());
    EXPECT_FALSE(present->isFailed());
    std::unique_ptr<Objective> missing = activated("object_check_exists", "<objectName attr1=\"missing\"/>");
    // Completed here means that the question is decided; isFailed() carries the answer. A caller
    // that looks at completion alone would take a missing object for a success.
    EXPECT_TRUE(missing->isCompleted());
    EXPECT_TRUE(missing->isFailed());

    Reward mercs;
    mercs.type = RewardType::Mercs;
    mercs.faction = "pirates";
    // The rewards have to be applied before the objectives below are activated, because activation
    // is when they look through the applied ones.
    world.getMissionRewards().applyMissionReward(mercs);
    Reward credits;
    credits.type = RewardType::Credit;
    credits.credits = 5;
    world.getMissionRewards().applyMissionReward(credits);
    // For mercs the rewardID is compared with the faction of the applied reward.
    EXPECT_TRUE(
        activated("check_reward_exists", "<rewardType attr1=\"mercs\"/><rewardID attr1=\"pirates\"/>")->isCompleted());
    // A credit reward of 5 has been applied, yet the ID 5 does not find it, so the amount is not
    // what is compared.
    std::unique_ptr<Objective> other =
        activated("check_reward_exists", "<rewardType attr1=\"credit\"/><rewardID attr1=\"5\"/>");
    // Unlike the check for an object, a reward that is not found leaves the objective failed
    // without being completed.
    EXPECT_FALSE(other->isCompleted());
    EXPECT_TRUE(other->isFailed());
}

TEST_F(ObjectiveTypesTest, CommonMarkersSilentActivationAndNoMarkerOption)
{
    ship("anchor", {100, 0, 0});
    ship("flag");
    const std::string markers = "<markObject attr1=\"flag\"/><markObjectType attr1=\"capture\"/>"
                                "<markPosition attr1=\"0\" attr2=\"0\" attr3=\"10\"/>"
                                "<reletiveMarkPositionObject attr1=\"anchor\"/>";
    // The time type places no markers of its own, so the marks seen here come from the common
    // settings.
    std::unique_ptr<Objective> marked = activated("time", markers);
    EXPECT_TRUE(logged("mark flag"));
    EXPECT_EQ(world.getQueries().findObjectByName("flag")->getObjectiveType(),
              static_cast<int>(ObjectiveType::Capture));
    // The place is relative to the anchor: (100, 0, 0) + (0, 0, 10). The point marker is asked for
    // first here and gets 1, the reverse of the order go_to_position uses for its own markers.
    EXPECT_TRUE(logged("pointMarker 1 (100 0 10)"));
    marked->finish();
    EXPECT_TRUE(logged("removePointMarker 1"));
    EXPECT_TRUE(logged("removeTacticalMarker 2"));

    // The log is emptied so that the check at the end sees the two quiet objectives alone.
    calls.clear();
    std::unique_ptr<Objective> silent = activated("time", markers, true);
    // Finishing must not try to remove marks that the silent activation never made, since that
    // would show up in the log too.
    silent->finish();
    // The option holds back both the common markers and the ones go_to_position sets itself.
    std::unique_ptr<Objective> none = activated("go_to_position", markers + "<bNoObjectiveMarker attr1=\"1\"/>");
    none->finish();
    // The message after the check is built only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(calls.empty()) << calls.front();
}
