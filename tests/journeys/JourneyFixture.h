#pragma once
// The fixture of the journeys through the whole game (JourneyGame): start maps made from the shipped one, the
// save text of the player's ship, and the moves a journey makes as a player does (into space and back, targeting,
// guns, comms, docking at Fort Halden).
#include <gtest/gtest.h>

#include <OgreCamera.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <utility>

#include "data/Faction.h"
#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "flight/ShipController.h"
#include "framework/Hash.h"
#include "game/GameMode.h"
#include "game/GameState.h"
#include "journeys/JourneyGame.h"
#include "objects/CargoPod.h"
#include "objects/PhysicalObject.h"
#include "overworld/MapObjectRegistry.h"
#include "overworld/MapUnits.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldMode.h"
#include "overworld/commands/OverworldCommandType.h"
#include "overworld/missions/GeneratedMissions.h"
#include "overworld/missions/PlayerMissions.h"
#include "overworld/objects/MapOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"
#include "overworld/screens/MapSelection.h"
#include "ships/Ship.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

// How far ahead of the player's guns a target is put before each burst: close enough that a shot cannot miss.
constexpr float pointBlank = 60.0F;
// How far out along a turret's barrel its target is put: well inside a pulse turret's reach, clear of the hull.
constexpr float turretRange = 120.0F;
// The shipped start map's purse.
constexpr int startCredits = 1500;
// Steps (of 50 ms) for the game to reach space or the map after the command that asks for it.
constexpr int modeChangeSteps = 600;
// Steps between two strokes of the overworld key.
constexpr int leaveKeySteps = 20;
// Steps for the ship that arrives at Fort Halden from the start to fly on at its cruise speed into the fort's bay.
constexpr int flyInSteps = 1200;
// A spot on the start map in open space, clear of every place's radius, for journeys whose encounter is the ships
// put there.
constexpr int openSpaceX = 1250;
constexpr int openSpaceZ = 150;
// How far out on a base's docking axis the player's ship is put before it flies in under its own thrust.
constexpr float dockApproach = 450.0F;

// Where the player's ship element lies in a map or save text: from its top-level opening line to its closing line
// (the ships of its fleet are nested inside it); npos when there is none.
inline std::pair<std::size_t, std::size_t> playerElement(const std::string& text)
{
    const std::size_t flag = text.find("<bPlayer attr1=\"1\"/>");
    if (flag == std::string::npos)
        return {std::string::npos, 0};
    const std::size_t open = text.rfind("\n<ship_Object>", flag);
    const std::size_t close = text.find("\n</ship_Object>", flag);
    if (open == std::string::npos || close == std::string::npos)
        return {std::string::npos, 0};
    const std::size_t end = close + std::string("\n</ship_Object>").size();
    return {open + 1, end - open - 1};
}

// A start map made from the shipped one: the map's own ships are left out, the player's ship stands at a place
// and carries extra elements, and the bases keep their ships in, so that only the journey changes the map.
class StartMap
{
public:
    StartMap() : text(JourneyGame::shippedStartMap()) { keepOnlyThePlayersShip(); }

    StartMap& playerAt(float x, float z)
    {
        replaceInPlayer(std::regex("<position [^>]*/>"),
                        "<position x=\"" + number(x) + "\" y=\"0\" z=\"" + number(z) + "\"/>");
        return *this;
    }
    // The player's ship is of that hull.
    StartMap& playerFlies(const std::string& hull)
    {
        replaceInPlayer(std::regex("<objectID attr1=\"[^\"]*\"/>"), "<objectID attr1=\"" + hull + "\"/>");
        return *this;
    }
    // Elements inside the player's ship element, after its credits.
    StartMap& playerHolds(const std::string& elements)
    {
        replaceInPlayer(std::regex("(<credits attr1=\"[0-9]+\"/>)"), "$1\n" + elements);
        return *this;
    }
    // Top-level elements after the others.
    StartMap& add(const std::string& elements)
    {
        text += elements;
        return *this;
    }
    std::string str() const { return text; }

private:
    static std::string number(float value) { return std::to_string(static_cast<int>(value)); }

    void keepOnlyThePlayersShip()
    {
        static const std::regex ship("<ship_Object>[\\s\\S]*?</ship_Object>\\n?");
        std::string kept;
        std::sregex_iterator at(text.begin(), text.end(), ship);
        std::size_t last = 0;
        for (; at != std::sregex_iterator(); ++at) {
            kept += text.substr(last, static_cast<std::size_t>(at->position()) - last);
            if (at->str().find("<bPlayer attr1=\"1\"/>") != std::string::npos)
                kept += at->str();
            last = static_cast<std::size_t>(at->position() + at->length());
        }
        text = kept + text.substr(last);
        text = std::regex_replace(text, std::regex("</base_Object>"),
                                  "     <basePrimaryShipTimer attr1=\"86400\"/>\n"
                                  "     <baseSecondaryShipTimer attr1=\"86400\"/>\n</base_Object>");
    }
    void replaceInPlayer(const std::regex& pattern, const std::string& replacement)
    {
        const auto [at, length] = playerElement(text);
        if (at == std::string::npos)
            return;
        const std::string changed =
            std::regex_replace(text.substr(at, length), pattern, replacement, std::regex_constants::format_first_only);
        text.replace(at, length, changed);
    }

    std::string text;
};

// A saved value of the player's ship element ("credits" gives the purse as saved).
inline std::string savedPlayerValue(const std::string& save, const std::string& key)
{
    const auto [at, length] = playerElement(save);
    if (at == std::string::npos)
        return "";
    const std::string element = save.substr(at, length);
    std::smatch value;
    return std::regex_search(element, value, std::regex("<" + key + " attr1=\"([^\"]*)\"/>")) ? value[1].str() : "";
}

// The map with the player's ship a hauler (two pod docks).
inline std::string withHauler(std::string map)
{
    const auto [at, length] = playerElement(map);
    const std::string player = std::regex_replace(map.substr(at, length), std::regex("\"hornet\""), "\"hauler01\"",
                                                  std::regex_constants::format_first_only);
    return map.replace(at, length, player);
}

class Journeys : public testing::Test
{
protected:
    void SetUp() override
    {
        game = JourneyGame::get();
        if (!game)
            GTEST_SKIP() << "the whole game needs a display";
    }

    // The overworld command on the map: space is built around the player's ship.
    void intoSpace()
    {
        game->command(CommonCommand::Overworld);
        ASSERT_TRUE(game->stepUntil([this] { return game->isInSpace(); }, modeChangeSteps)) << "no space was built";
    }
    // The overworld key (shift+Return) in space, again while the leave countdown refuses it, until the map shows.
    // Each stroke is given time to be taken before the next, as a stroke taken on the map would launch again.
    // With a spot, the player's ship is held there with what it carries while it asks to leave (the flight out of
    // a place's arrival distance is not the journey's business).
    void backOnMap(const std::optional<Ogre::Vector3>& spot = std::nullopt)
    {
        ASSERT_TRUE(game->stepUntil(
            [this, &spot] {
                if (game->isOnMap())
                    return true;
                if (spot)
                    holdPlayerAt(*spot);
                EXPECT_TRUE(game->strokeKeys("shift+Return"));
                game->step(leaveKeySteps);
                return game->isOnMap();
            },
            modeChangeSteps / leaveKeySteps))
            << "space could not be left";
        game->step(5);
    }
    // A spot in space just beyond the arrival distance of the encounter's place (which stands at the space origin,
    // 100 space units a map unit within its radius), where the map lets space be left.
    Ogre::Vector3 clearOfThePlace()
    {
        auto& mode = dynamic_cast<OverworldMode&>(*game->map());
        const PlayerOverworldObject* mapPlayer = mode.map().getPlayerShip();
        const MapOverworldObject* place = mapPlayer ? mapPlayer->getEncounterLink() : nullptr;
        EXPECT_NE(place, nullptr) << "the encounter has no place";
        return {0, 0, place ? (place->getArrivalDistance() + 5.0F) * MapUnits::scaledUnit : 0.0F};
    }
    // The player's ship put at the spot, still, with the pods at its docks moved along.
    void holdPlayerAt(const Ogre::Vector3& spot)
    {
        Ship* player = game->game().getWorld()->getQueries().getPlayerShip();
        if (!player)
            return;
        const Ogre::Vector3 shift = spot - player->getPosition();
        for (CargoPod* pod : game->game().getWorld()->getCargoPods())
            if (pod->isAttachedObject(player))
                pod->setPosition(pod->getPosition() + shift);
        player->setPosition(spot);
        player->setLinearVelocity(Ogre::Vector3::ZERO);
    }
    // backOnMap with the player's ship held at the spot (its hop into the encounter would carry it on).
    void backOnMapFrom(const Ogre::Vector3& spot)
    {
        ASSERT_TRUE(game->stepUntil(
            [this, &spot] {
                if (game->isOnMap())
                    return true;
                holdPlayerAt(spot);
                game->command(CommonCommand::Overworld);
                return false;
            },
            modeChangeSteps))
            << "space could not be left: " << game->windowText("HUD/txtGui");
        game->step(5);
    }
    // The player's ship hops ahead into an encounter, its gravity drive at the helm; a player waits for the hop to
    // end before flying or working the ship's controls. True once it has.
    bool hopIsOver()
    {
        return game->stepUntil(
            [this] {
                const Ship* player = game->game().getWorld()->getQueries().getPlayerShip();
                return player && !player->isGravityDriveActive();
            },
            modeChangeSteps);
    }
    PhysicalObject* spaceObject(const std::string& name) const
    {
        WorldFactory* world = game->game().getWorld();
        return world ? world->getQueries().findObjectByName(name) : nullptr;
    }
    // Round after round the named ship is put square in front of the player's ship, and the guns fire (the right
    // button held on the game's window) until it is gone, or for at most that many rounds (a sturdier hull takes
    // a few dozen). True once it is.
    bool destroyWithGuns(const std::string& name, int rounds = 20)
    {
        return game->stepUntil(
            [this, &name] {
                PhysicalObject* target = spaceObject(name);
                Ship* player = game->game().getWorld()->getQueries().getPlayerShip();
                if (!target || !player)
                    return target == nullptr;
                // The player's ship is held still (its hop into the encounter would carry it away from the target).
                player->setLinearVelocity(Ogre::Vector3::ZERO);
                target->setPosition(player->getPosition() +
                                    player->getOrientation() * Ogre::Vector3(0, 0, -pointBlank));
                target->setOrientation(player->getOrientation());
                // A fast target that flew off at full thrust would be out of the guns' line after a step or two.
                target->setLinearVelocity(Ogre::Vector3::ZERO);
                game->holdMouseButton(3, true);
                game->step(4);
                game->holdMouseButton(3, false);
                return spaceObject(name) == nullptr;
            },
            rounds);
    }
    // The flight HUD's mission line while it shows.
    std::string hudMissionText() const
    {
        const std::string line = "HUD/txtMissionHUDText";
        return game->isWindowShown(line) ? game->windowText(line) : "";
    }

    // The pod is put just ahead of the player's ship, which thrusts into it, until the ship holds it.
    bool thrustIntoPod(const std::string& podName)
    {
        return game->stepUntil(
            [&] {
                PhysicalObject* pod = spaceObject(podName);
                const PhysicalObject* player = game->game().getWorld()->getQueries().getPlayerShip();
                if (pod && player && !pod->isAttachedObject(player)) {
                    pod->setPosition(player->getPosition() + player->getOrientation() * Ogre::Vector3(0, 0, -30));
                    game->holdKey("w", true);
                    game->step(5);
                    game->holdKey("w", false);
                }
                return pod && player && pod->isAttachedObject(player);
            },
            40);
    }

    // Comms: the flight HUD's target chosen with the keys, a line said through the comms window.
    // The next-target key until the flight HUD's target is the named object.
    bool targetByKey(const std::string& name)
    {
        return game->stepUntil(
            [&] {
                const ShipController* controller = game->game().getShipController();
                const PhysicalObject* target = controller ? controller->getHudTarget() : nullptr;
                if (target && target->getName() == name)
                    return true;
                game->pressKey(OIS::KC_COMMA);
                return false;
            },
            30);
    }
    // Hails the named object with the comms command and says the line of the button; the amount of credits the
    // conversation shows as changing hands ("(Credits: +N)" or "(Credits: -N)", signed), 0 when none shows.
    int sayTo(const std::string& name, const std::string& button)
    {
        if (!targetByKey(name)) {
            ADD_FAILURE() << name << " cannot be targeted";
            return 0;
        }
        game->command(CommonCommand::Comms);
        if (!game->stepUntil([&] { return game->isWindowShown("Comms/PlayerCommsFrame/" + button); }, 100)) {
            ADD_FAILURE() << "no comms window with " << button << " for " << name;
            return 0;
        }
        // The player's line can be said once the contact's line is out; the button is pressed again until it is.
        int amount = 0;
        game->stepUntil(
            [&] {
                if ((amount = shownCreditChange()) != 0)
                    return true;
                game->click("Comms/PlayerCommsFrame/" + button);
                game->step(4);
                return false;
            },
            100);
        // The conversation ends; the player closes the window.
        game->stepUntil(
            [&] {
                game->click("Comms/RightFrame/btnClose");
                return game->game().getGameMode() == GameMode::Ship;
            },
            100);
        return amount;
    }
    int shownCreditChange() const
    {
        static const std::regex change("\\(Credits: ([+-][0-9]+)\\)");
        for (const char* window : {"Comms/MainFrame/leftText", "Comms/MainFrame/rightText"}) {
            const std::string text = game->windowText(window);
            std::smatch found;
            if (std::regex_search(text, found, change))
                return std::stoi(found[1].str());
        }
        return 0;
    }

    // The player targets Fort Halden with the keys and flies into its docking area from a point out on the fort's
    // docking axis (the approach itself is not the journey's business) until the docked screens show.
    void dockAtTheFort()
    {
        ASSERT_TRUE(targetByKey("Fort Halden")) << "the fort cannot be targeted";
        PhysicalObject* fort = spaceObject("Fort Halden");
        Ship* player = game->game().getWorld()->getQueries().getPlayerShip();
        ASSERT_TRUE(fort && player);
        ASSERT_TRUE(hopIsOver()) << "the hop into the encounter did not end";
        player->setLinearVelocity(Ogre::Vector3::ZERO);
        // The bay lies on the fort's front side, where its docking arms and arrows are: the ship comes in facing
        // the fort's back.
        const Ogre::Quaternion facingTheFort =
            fort->getOrientation() * Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_Y);
        player->setOrientation(facingTheFort);
        player->setPosition(fort->getPosition() + fort->getOrientation() * Ogre::Vector3(0, 0, -dockApproach));
        const bool docked = game->stepUntil(
            [this] {
                game->holdKey("w", !game->isDocked());
                return game->isDocked();
            },
            modeChangeSteps);
        game->holdKey("w", false);
        ASSERT_TRUE(docked) << "the player's ship did not dock";
        dockedScreensShow();
    }
    void dockedScreensShow()
    {
        ASSERT_TRUE(game->stepUntil([this] { return game->isWindowShown("DockedMain"); }, modeChangeSteps))
            << "the docked screens did not show";
    }
    // The purse as the docked screen's credits frame shows it, once it shows the amount.
    bool dockedScreenShows(int credits)
    {
        const std::string shown = "DockedMain/UnifiedFrame/CreditsFrame/txtCredits";
        return game->stepUntil([&] { return game->windowText(shown) == "Credits: " + std::to_string(credits); }, 100);
    }

    // The Guide: its page's title once it shows, and its close button until it has gone.
    std::string guideHeader() const { return game->windowText("GuideMain/TopicsList/txtHeader"); }
    bool guideShows(const std::string& title)
    {
        return game->stepUntil([&] { return game->isSheetShown("GuideMain") && guideHeader() == title; }, 100);
    }
    void closeGuide()
    {
        ASSERT_TRUE(game->stepUntil([this] { return game->click("GuideMain/btnExitGuide"); }, 100));
        ASSERT_TRUE(game->stepUntil([this] { return !game->isSheetShown("GuideMain"); }, 100))
            << "the Guide did not close";
    }

    // Whether one of the docked main screen's mission rows names the mission.
    bool missionRowsShow(const std::string& name) const
    {
        for (int row = 1; row <= 3; ++row) {
            const std::string path = "DockedMain/txtMission" + std::to_string(row);
            if (game->isWindowShown(path) && game->windowText(path).find(name) != std::string::npos)
                return true;
        }
        return false;
    }

    JourneyGame* game = nullptr;
};
