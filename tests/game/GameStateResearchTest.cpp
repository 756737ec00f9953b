#include "data/Faction.h"
#include "data/Research_LibraryObject.h"
#include "framework/Hash.h"
#include "game/GameFixture.h"
#include "support/XmlRecord.h"
#include "world/WorldFactory.h"

namespace {

// The player's faction is "player"; one finished ship research item stands ready.
class GameStateResearch : public GameFixture
{
protected:
    GameStateResearch()
        : player(nullptr, 3, hashString("player")),
          item(makeRecord<Research_LibraryObject>("<objectID attr1=\"scoutResearch\"/>\n"
                                                  "<researchedObjectID attr1=\"scout\"/>\n"
                                                  "<researchType attr1=\"0\"/>\n"))
    {}
    void enterSpaceAsPlayer()
    {
        game.enter();
        modes.map->playerFaction = &player;
        game.setGameMode(GameMode::Overworld);
        game.launchFromOverworld(false);
    }
    std::string economyLine() const { return game.getWorld()->getMessages().get(WorldFactory::EconomyLine).text; }

    Faction player;
    std::unique_ptr<Research_LibraryObject> item;
};

// The world's start research makes the manager for the player's faction, completes what the unlocks grant and
// announces it; the bases of that faction, and only those, get the manager as their research link.
TEST_F(GameStateResearch, CompletingTheStartResearchMakesTheManagerAndTellsTheWorld)
{
    enterSpaceAsPlayer();
    GameStateLink& link = game;
    EXPECT_EQ(link.getResearchManagerFor(player.getIdentifierHash()), nullptr);
    events.clear();
    game.completeResearch();
    ASSERT_NE(modes.research, nullptr);
    modes.research->unlocked = {item.get()};
    EXPECT_EQ(events.front(), "research made for " + std::to_string(player.getIdentifierHash()));
    EXPECT_TRUE(logged("tactical: research set"));

    link.completeResearch();
    EXPECT_EQ(game.getResearch(), modes.research) << "a second call keeps the manager";
    EXPECT_EQ(economyLine(), "Research completed...");
    EXPECT_EQ(link.getResearchManagerFor(player.getIdentifierHash()), modes.research);
    EXPECT_EQ(link.getResearchManagerFor(hashString("pirates")), nullptr);
    EXPECT_EQ(link.getCompletedResearch(player.getIdentifierHash()),
              std::vector<const Research_LibraryObject*>{item.get()});
    EXPECT_TRUE(link.getCompletedResearch(hashString("pirates")).empty());
    game.exit();
}

// Research that completes during a space frame reaches the world in that frame; a frame without completions
// announces nothing.
TEST_F(GameStateResearch, TheSpaceStepHandsNewlyCompletedResearchToTheWorld)
{
    enterSpaceAsPlayer();
    RecordingResearch* manager = static_cast<RecordingResearch*>(game.getResearchManager());
    ASSERT_NE(manager, nullptr);
    game.update(16);
    EXPECT_EQ(economyLine(), " ");
    manager->completing = {item.get()};
    game.update(16);
    EXPECT_EQ(economyLine(), "Research completed...");
    game.exit();
}

// Without a manager the world's research events change nothing; with one they are recorded.
TEST_F(GameStateResearch, NotificationsReachOnlyAnExistingManager)
{
    enterSpaceAsPlayer();
    GameStateLink& link = game;
    events.clear();
    link.notifyResearch(42, 1);
    EXPECT_EQ(game.getResearch(), nullptr);
    EXPECT_TRUE(events.empty());
    game.getResearchManager();
    link.notifyResearch(42, 1);
    EXPECT_TRUE(logged("research: notify 42 1"));
    game.exit();
}

// The research triggers' calls: given items are completed and announced, or queued, each making the manager
// first; the unlocked research is refreshed only in a manager that exists, and the world is not told.
TEST_F(GameStateResearch, TheTriggersResearchCallsMakeTheManagerWhereTheyMust)
{
    enterSpaceAsPlayer();
    GameStateLink& link = game;
    link.refreshUnlockedResearch();
    EXPECT_EQ(game.getResearch(), nullptr);

    link.addResearch({item.get(), item.get()});
    ASSERT_NE(modes.research, nullptr);
    EXPECT_TRUE(logged("research: add 2"));
    EXPECT_EQ(economyLine(), " ");

    game.deleteResearchManager();
    modes.research = nullptr;
    link.completeResearchItems({item.get()});
    ASSERT_NE(modes.research, nullptr);
    EXPECT_EQ(link.getCompletedResearch(player.getIdentifierHash()),
              std::vector<const Research_LibraryObject*>{item.get()});
    EXPECT_EQ(economyLine(), "Research completed...");

    game.getWorld()->getMessages().set(WorldFactory::EconomyLine, " ", 5);
    events.clear();
    link.refreshUnlockedResearch();
    EXPECT_TRUE(logged("research: addUnlockedResearch"));
    EXPECT_EQ(economyLine(), " ");
    game.exit();
}

// Only the quick starts' sectors get the instant-action set-up, which completes the start research first.
TEST_F(GameStateResearch, AQuickStartsSectorGetsTheInstantActionSetUp)
{
    folder.write("Data/MainGame/sector.xml", "<?xml version=\"1.0\"?>\n<sectorName attr1=\"x\"/>\n");
    const std::pair<StartKind, bool> cases[] = {{StartKind::MainGame, false},
                                                {StartKind::InstantAction, false},
                                                {StartKind::InstantActionMod, true},
                                                {StartKind::ArenaStart, true}};
    for (const auto& [kind, prepared] : cases) {
        enterSpaceAsPlayer();
        shell.startKind = static_cast<int>(kind);
        events.clear();
        EXPECT_TRUE(game.loadSectorFile("Data/MainGame", "sector"));
        EXPECT_EQ(logged("research: addUnlockedResearch"), prepared) << static_cast<int>(kind);
        game.exit();
    }
}

// A failure while the sector is built, not only a malformed file, fails the load naming the file.
TEST_F(GameStateResearch, AnyFailureWhileTheSectorIsBuiltIsReportedNamingTheFile)
{
    folder.write("Data/MainGame/sector.xml", "<?xml version=\"1.0\"?>\n<missionFile attr1=\"m\"/>\n");
    enterSpaceAsPlayer();
    modes.missionFailure = "mission manager failed";
    EXPECT_FALSE(game.loadSectorFile("Data/MainGame", "sector"));
    ASSERT_FALSE(shell.failures.empty());
    EXPECT_EQ(shell.failures.back(), "Data/MainGame/sector.xml: mission manager failed");
    modes.missionFailure.clear();
    game.exit();
}

TEST_F(GameStateResearch, ExitDeletesTheManagerBeforeLoggingIt)
{
    enterSpaceAsPlayer();
    game.getResearchManager();
    events.clear();
    game.exit();
    EXPECT_LT(indexOf("research deleted"), indexOf("Research Deleted..."));
    EXPECT_LT(indexOf("Research Deleted..."), indexOf("Command Shipe Deleted..."));
    EXPECT_EQ(game.getResearch(), nullptr);
}

// A sector's research list is read by the manager; a name that is not a plain file name is refused.
TEST_F(GameStateResearch, TheSectorFilesResearchListIsAPlainName)
{
    const std::pair<const char*, bool> cases[] = {{"techs", true}, {"../techs", false}, {"a/b", false}};
    for (const auto& [name, accepted] : cases) {
        folder.write("Data/MainGame/sector.xml",
                     std::string("<?xml version=\"1.0\"?>\n<researchFile attr1=\"") + name + "\"/>\n");
        enterSpaceAsPlayer();
        events.clear();
        EXPECT_TRUE(game.loadSectorFile("Data/MainGame", "sector"));
        EXPECT_EQ(logged(std::string("research: list ") + name), accepted) << name;
        EXPECT_EQ(logged(std::string("Not a research list name: ") + name), !accepted) << name;
        game.exit();
    }
}

// Without a research subsystem every research call is answered neutrally.
TEST_F(GameStateResearch, WithoutAManagerEveryCallIsNeutral)
{
    modes.makesResearch = false;
    enterSpaceAsPlayer();
    GameStateLink& link = game;
    link.completeResearch();
    link.notifyResearch(1, 0);
    EXPECT_EQ(link.getResearchManagerFor(player.getIdentifierHash()), nullptr);
    EXPECT_TRUE(link.getCompletedResearch(player.getIdentifierHash()).empty());
    game.update(16);
    game.exit();
}

} // namespace
