/*
 * Fills in a mission that already has a type, a difficulty and place names: title, description
 * lines, credit reward, and the ship, mine, distance or route numbers its type needs. The names
 * are looked up once, then the mission goes down a chain of group methods until one recognises its
 * type. A group that recognises the type but lacks an object it needs leaves early and still ends
 * the chain. Results are written straight into the mission from fresh random draws, so describing
 * it twice can give different numbers. Counts such as hostileShipNumber and friendlyNumber are
 * what MissionDefence later counts down.
 */
#include "overworld/missions/MissionDescriptions.h"

#include "data/MissionDifficulty.h"
#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "framework/NameTablesMissions.h"
#include "framework/NameTablesObjects.h"
#include "framework/Random.h"
#include "overworld/MapObjectRegistry.h"
#include "overworld/MapQueries.h"
#include "overworld/missions/MissionPayout.h"
#include "overworld/objects/MapObjectKind.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/FieldOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

namespace {

using T = MissionType;
using Lines = std::vector<std::string>;
using PerDifficulty = std::array<int, 5>;

// The first tag turns the text red and the second turns it white again, so that only the word
// itself stands out and the message after it reads normally.
const std::string warning = "[colour='FFFF0000']WARNING:[colour='FFFFFFFF'] ";
constexpr int missionSpaceLocation = 12;
// Go-to points use a finer scale than the map: an arrival distance is multiplied by this before it
// becomes a spread for them.
constexpr float scaledUnit = 100.0f;

// The clamp keeps an out-of-range difficulty inside the five-entry tables, whose operator[] does
// no bounds check.
std::size_t difficultyIndex(int difficulty)
{
    return static_cast<std::size_t>(clampedMissionDifficulty(difficulty));
}

int atDifficulty(const PerDifficulty& values, int difficulty)
{
    return values[difficultyIndex(difficulty)];
}

// The reward is the type's base plus a random share of it. With a base of 2000 and a spread of
// 0.25 the draw is randomInt(500), so the spread sets the size of the bonus and the base is the
// floor.
int drawnReward(MissionType type, float spread)
{
    const int base = MissionPayout::getBaseCreditReward(type);
    return base + randomInt(static_cast<int>(static_cast<float>(base) * spread));
}

// A default stream prints six significant digits and drops trailing zeros: 1234.567 becomes
// "1234.57" and 60.0 becomes "60", where std::to_string would give "60.000000".
std::string sixDigits(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// The skill line goes in last, below whatever the caller passed, so missionDifficulty must be set
// before this runs. Lines are taken by value because that line is added to them; both texts of the
// mission are replaced, not extended.
void writeTexts(Mission_LibraryObject& mission, const std::string& title, Lines lines)
{
    mission.missionName = title;
    lines.push_back("Skill Level: " + difficultyDisplayName(mission.missionDifficulty));
    mission.missionDescriptionText = std::move(lines);
}

// Whole-number draws, each adding one when it exceeds its threshold.
int countDrawsAbove(std::initializer_list<int> thresholds)
{
    int count = 0;
    // Each threshold gets its own draw, so the bonuses are independent: with {50, 90} the second
    // can succeed when the first fails. The platform defence counts below differ, since they test
    // one draw against several thresholds.
    for (const int threshold : thresholds)
        count += randomInt(100) > threshold ? 1 : 0;
    return count;
}

// Zig-zag points around the site: x and z spread S, y a quarter of it, each point's sign flipped from the last.
std::vector<Ogre::Vector3> zigZagPoints(int count, float spread)
{
    std::vector<Ogre::Vector3> points;
    float sign = 1.0f;
    for (int index = 0; index < count; ++index) {
        // Separate statements fix the order of the draws as x, y, z. As constructor arguments
        // their order would be left to the compiler, and the same random sequence could give
        // different points.
        const auto x = static_cast<float>(randomInt(static_cast<int>(spread)));
        const auto y = static_cast<float>(randomInt(static_cast<int>(spread * 0.25f)));
        const auto z = static_cast<float>(randomInt(static_cast<int>(spread)));
        // The first point is (+x, -y, -z) and the next (-x, +y, +z), so consecutive points lie on
        // opposite sides of zero and the route crosses the middle on each leg. They are offsets:
        // no site position is added here.
        points.emplace_back(x * sign, -sign * y, -sign * z);
        sign = -sign;
    }
    return points;
}

// Four corners round the base and back to the first.
std::vector<Ogre::Vector3> cornerPoints(const MapOverworldObject& base)
{
    // One factor between 0.25 and 0.55 is drawn for the whole route, so the corners share one
    // spread. An arrival distance of 10 gives a spread from 250 to 550.
    const float spread = base.getArrivalDistance() * scaledUnit * (randomReal(0.3f) + 0.25f);
    const Ogre::Vector3 position = base.getPosition();
    const auto randomY = [spread] {
        return static_cast<float>(randomSign() * randomInt(static_cast<int>(spread * 0.25f)));
    };
    Ogre::Vector3 point(position.x - static_cast<float>(randomInt(static_cast<int>(spread))), randomY(), 0.0f);
    point.z = -static_cast<float>(randomInt(static_cast<int>(spread))) - position.z;
    std::vector<Ogre::Vector3> points{point};
    // Flipping x, then z, then x walks round the rectangle without crossing it: from (x, z) to
    // (-x, z), (-x, -z) and (x, -z). Flipping both at once would jump along the diagonal. The
    // height is drawn anew for each of these corners.
    for (const bool flipX : {true, false, true}) {
        point = flipX ? Ogre::Vector3(-point.x, randomY(), point.z) : Ogre::Vector3(point.x, randomY(), -point.z);
        points.push_back(point);
    }
    // The first point is copied, height included, so the loop closes exactly where it began and
    // the route has five entries.
    points.push_back(points.front());
    return points;
}

std::string shipClassLabel(const ShipOverworldObject& ship)
{
    return shipClassUpperText(ship.getShipDefinition().shipClass);
}

} // namespace

MissionDescriptions::MissionDescriptions(MapObjectRegistry& registry, const MapQueries& queries)
    : registry(registry), queries(queries)
{}

void MissionDescriptions::describe(Mission_LibraryObject& mission)
{
    // The location is looked up twice because it may be a base or another kind of object: types
    // that need a base test locationBase, the others test location. A name that isn't found shows
    // up as a null pointer, which the group methods check before use.
    const Objects objects{
        registry.findBaseByName(mission.missionOriginLocation), registry.findObjectByName(mission.missionLocation),
        registry.findBaseByName(mission.missionLocation), registry.findBaseByName(mission.missionDestinationLocation)};
    describeByType(mission, objects);
}

bool MissionDescriptions::describeByType(Mission_LibraryObject& mission, const Objects& objects)
{
    // The || chain stops at the first group that returns true. True means the type belongs to that
    // group, not that texts were written, so a new type must be claimed by a group here to get any
    // description at all.
    return describeTarget(mission, objects) || describeRoute(mission, objects) || describeDefence(mission, objects) ||
           describeStrike(mission) || describeScouting(mission, objects) || describeRace(mission) ||
           describeArena(mission, objects);
}

bool MissionDescriptions::describeTarget(Mission_LibraryObject& mission, const Objects& objects)
{
    if (!isMissionTypeIn(missionTypeOf(mission), {T::BountyCivilian, T::BountyPirate}))
        return false;
    describeBounty(mission, objects);
    return true;
}

void MissionDescriptions::describeBounty(Mission_LibraryObject& mission, const Objects& objects)
{
    // For a bounty, missionLocation holds the name of a ship, so it is looked up among the ships
    // here rather than taken from the resolved objects. Without the ship or the origin base the
    // mission is left as it was.
    ShipOverworldObject* target = registry.findShipByName(mission.missionLocation);
    if (!target || !objects.origin)
        return;
    const std::string label = shipClassLabel(*target);
    const std::string make = "Ship Make: " + target->getShipDefinition().displayName;
    if (missionTypeOf(mission) == T::BountyCivilian) {
        writeTexts(mission, "Bounty: Civilian Target - " + label,
                   {"Collect bounty, eliminate target.", " ",
                    "Announce bounty prior to collection to avoid interference.", " ", make, "Ship Class: " + label,
                    " "});
        mission.creditReward = drawnReward(T::BountyCivilian, 0.25f);
        mission.friendlyNumber = 0;
    } else {
        writeTexts(mission, "Bounty: Pirate Target - " + label,
                   {"Eliminate target.", " ", make, "Ship Class: " + label, " ", " "});
        mission.creditReward = drawnReward(T::BountyPirate, 0.55f);
    }
    // Marking changes the ship on the map, not just the mission. It comes after the early return,
    // so it happens only once the mission has its texts and reward.
    target->markAsBountyTarget();
}

bool MissionDescriptions::describeRoute(Mission_LibraryObject& mission, const Objects& objects)
{
    const MissionType type = missionTypeOf(mission);
    if (type == T::Courier) {
        // Each route type returns true even when a base is missing, which keeps the later groups
        // from being tried for a type that is already settled.
        if (objects.locationBase && objects.origin)
            describeCourier(mission, *objects.locationBase, *objects.origin);
        return true;
    }
    if (type == T::Escort) {
        if (objects.destination && objects.origin)
            describeEscortToBase(mission, *objects.destination, *objects.origin);
        return true;
    }
    if (type == T::ClearMineField) {
        if (objects.origin)
            describeClearMineField(mission, *objects.origin);
        return true;
    }
    return false;
}

void MissionDescriptions::describeCourier(Mission_LibraryObject& mission, const BaseOverworldObject& destination,
                                          const BaseOverworldObject& origin)
{
    const float distance = destination.getPosition().distance(origin.getPosition());
    const std::string name = destination.getDisplayName();
    writeTexts(mission, "Courier: " + name,
               {"Deliver encrypted data to base.", " ", "Dock with base to complete transfer and receive funds.", " ",
                "Destination base: " + name, "Destination distance: " + sixDigits(distance), " ", " "});
    // The two formulas meet at 1250 for a distance of 1000, so the reward has no jump there. A
    // distance of 800 pays 1000 and one of 3000 pays 1250 + 500 = 1750, before the random addition
    // of up to a quarter.
    mission.creditReward = distance < 1000.0f ? static_cast<int>(distance * 1.25f)
                                              : static_cast<int>(1250.0f + (distance - 1000.0f) * 0.25f);
    mission.creditReward += randomInt(static_cast<int>(static_cast<float>(mission.creditReward) * 0.25f));
    // The flight is measured between the edges of the two bases, while the reward and the extra
    // hostile ships use the distance between their centres.
    mission.missionDistance = distance - origin.getRadius() - destination.getRadius();
    static constexpr PerDifficulty courierShips{1, 2, 3, 4, 5};
    // A draw from randomInt(100) can't exceed 100, so the lowest difficulty never gets the extra
    // ship.
    static constexpr PerDifficulty extraShipAbove{100, 90, 50, 50, 50};
    int hostile = atDifficulty(courierShips, mission.missionDifficulty);
    hostile += randomInt(100) > atDifficulty(extraShipAbove, mission.missionDifficulty) ? 1 : 0;
    // Long routes add ships: one from 3000, two from 4500. The max stops short routes from taking
    // ships away, since a distance near zero would give -1.
    hostile += std::max(0, static_cast<int>(distance / 1500.0f - 1.0f));
    mission.hostileShipNumber = hostile;
    mission.attackWaves = static_cast<int>(mission.missionDistance / 2500.0f);
    if (mission.attackWaves > 1) {
        // With several waves, hostileShipNumber changes from the total to the size of one wave.
        // Seven ships over two waves give 7 / 2 + 1 = 4 each; the added one makes up for the
        // integer division, so the waves together never fall short of the total.
        mission.waveShipNumber = hostile / mission.attackWaves + 1;
        mission.hostileShipNumber = mission.waveShipNumber;
        return;
    }
    // A route too short for two full stretches of 2500 still gets one wave. In that case
    // hostileShipNumber stays the total and waveShipNumber isn't written.
    mission.attackWaves = 1;
}

void MissionDescriptions::describeEscortToBase(Mission_LibraryObject& mission, const BaseOverworldObject& destination,
                                               const BaseOverworldObject& origin)
{
    const float distance = destination.getPosition().distance(origin.getPosition());
    const std::string name = destination.getDisplayName();
    writeTexts(mission, "Escort: " + name,
               {"Escort ship to base.", " ", "Destination base: " + name,
                "Destination distance: " + sixDigits(distance), " ", " "});
    mission.missionDistance = distance;
    // This has the same shape as the courier reward at higher rates, and both formulas give 1750
    // at 1000. A distance of 3000 pays 1750 + 1500 = 3250 before the random addition.
    mission.creditReward = distance < 1000.0f ? static_cast<int>(distance * 1.75f)
                                              : static_cast<int>(1750.0f + (distance - 1000.0f) * 0.75f);
    mission.creditReward += randomInt(static_cast<int>(static_cast<float>(mission.creditReward) * 0.25f));
    int hostile = 0;
    switch (clampedMissionDifficulty(mission.missionDifficulty)) {
    case MissionDifficulty::Novice:
        hostile = 3 - (randomInt(100) > 90 ? 1 : 0);
        break;
    case MissionDifficulty::Beginner:
        // The two draws are independent and may cancel out, so this level gives 3, 4 or 5 ships
        // before the distance is counted.
        hostile = 4 + (randomInt(100) < 20 ? 1 : 0);
        hostile -= randomInt(100) > 90 ? 1 : 0;
        break;
    case MissionDifficulty::Competent:
        hostile = 5 + (randomInt(100) < 20 ? 1 : 0);
        hostile += randomInt(100) > 90 ? 1 : 0;
        break;
    default:
        hostile = mission.missionDifficulty >= 4 ? 7 : 6;
        break;
    }
    // Each further 1000 of distance adds a ship from 2000 on: 2000 adds one and 5000 adds four. At
    // 5000 the lowest level thus reaches 3 + 4 = 7, which the wave split below turns into two
    // waves of 4.
    hostile += std::max(0, static_cast<int>(distance / 1000.0f - 1.0f));
    mission.hostileShipNumber = hostile;
    mission.attackWaves = static_cast<int>(distance / 2000.0f);
    if (mission.attackWaves > 1) {
        mission.waveShipNumber = hostile / mission.attackWaves + 1;
        mission.hostileShipNumber = mission.waveShipNumber;
        // With several waves the attack distance is a fixed range starting at 1000, independent of
        // the route's length. A split needs a route of at least 4000, so the value always fits
        // well inside it.
        mission.attackDistance = 1000.0f + static_cast<float>(randomInt(500));
        return;
    }
    mission.attackWaves = 1;
    const int sign = randomSign();
    // A single wave is placed around the middle of the route, up to a fifth of its length to
    // either side: on a route of 3000 that is between 900 and 2100.
    mission.attackDistance = distance * 0.5f + static_cast<float>(sign * randomInt(static_cast<int>(distance * 0.2f)));
}

void MissionDescriptions::describeClearMineField(Mission_LibraryObject& mission, const BaseOverworldObject& origin)
{
    writeTexts(mission, "Clear Mine Field",
               {"During the MU rebellion, mines were used to hold territory and slow TSF advances. As part of the "
                "official cease fire the MU has to destroy any unexploded ordinence that is discovered.",
                "Travel to the designated area and clear any mines.", " ",
                warning + "Rebel MU mines tend to focus on larger class ships.",
                warning + "Mines will explode on collision, regardless of ship class.",
                warning + "Rebel MU mine fields may contain defenses and other hazards.", " "});
    // This is only the first part of the reward. The distance bonus is added further down, because
    // the site has to be chosen first.
    mission.creditReward = drawnReward(T::ClearMineField, 0.25f);
    int mines = 0;
    int platforms = 0;
    switch (clampedMissionDifficulty(mission.missionDifficulty)) {
    case MissionDifficulty::Novice:
        mines = 10 + randomInt(7);
        platforms = 1;
        break;
    case MissionDifficulty::Beginner:
        mines = 15 + randomInt(7);
        platforms = 2 + countDrawsAbove({75});
        break;
    case MissionDifficulty::Competent:
        mines = 15 + randomInt(10);
        // The count is 3 to 5: each of the two thresholds has its own draw and can add one
        // platform.
        platforms = 3 + countDrawsAbove({50, 90});
        break;
    default:
        mines = 15 + randomInt(15);
        // The switch has merged the upper levels, so the starting number is told apart here. Up to
        // three draws then add to it, giving 4 to 7 or 5 to 8 platforms.
        platforms = (mission.missionDifficulty >= 4 ? 5 : 4) + countDrawsAbove({35, 65, 90});
        break;
    }
    // Up to a fifth more mines are added and the fraction is cut off: 15 mines become 15 to 18.
    mission.hostileMineNumber =
        static_cast<int>(static_cast<float>(mines) + randomReal(static_cast<float>(mines) * 0.2f));
    mission.hostilePlatformNumber = platforms;
    const Ogre::Vector3 site = findMissionSite(origin, 5.5f);
    // Each four map units between the base and the site add one credit, so a site 400 away adds
    // 100. The sum is made in float and cut to whole credits at the end.
    mission.creditReward =
        static_cast<int>(static_cast<float>(mission.creditReward) + origin.getPosition().distance(site) * 0.25f);
    // No map object stands for this target, so the mission carries a position and a location type
    // instead of relying on a name.
    mission.missionLocationPosition = site;
    mission.missionLocationType = missionSpaceLocation;
}

// Picks a random point around the base at the base's own height, retrying while the point is
// within reach of something on the map. The tries are limited so that a crowded map can't hang the
// game; when they run out, the last point drawn is returned.
Ogre::Vector3 MissionDescriptions::findMissionSite(const BaseOverworldObject& origin, float factor) const
{
    Ogre::Vector3 site = Ogre::Vector3::ZERO;
    for (int attempt = 0; attempt < maxSiteAttempts; ++attempt) {
        // Both axes are pushed out by factor to factor + 2 radii, each with its own sign, so the
        // site lies diagonally from the base. A factor of 5.5 gives 5.5 to 7.5 radii per axis, or
        // about 7.8 to 10.6 in a straight line.
        const float x = static_cast<float>(randomSign()) * origin.getRadius() * (randomReal(2.0f) + factor);
        const float z = static_cast<float>(randomSign()) * origin.getRadius() * (randomReal(2.0f) + factor);
        site = origin.getPosition() + Ogre::Vector3(x, 0.0f, z);
        if (!queries.isWithinReach(site, 1.5f))
            break;
    }
    return site;
}

bool MissionDescriptions::describeDefence(Mission_LibraryObject& mission, const Objects& objects)
{
    const MissionType type = missionTypeOf(mission);
    const int difficulty = mission.missionDifficulty;
    if (type == T::ClearAsteroidField) {
        // dynamic_cast returns null for a null pointer as well as for another kind of object, so
        // this one test covers both a location that wasn't found and one that is no field.
        const auto* field = dynamic_cast<const FieldOverworldObject*>(objects.location);
        if (!field)
            return true;
        // The estimate is the number of ships the field holds now, shown as at least one. The same
        // number feeds the reward at 1000 credits a ship, so the text and the pay agree.
        const int ships = std::max(1, static_cast<int>(field->getFieldShips().size()));
        writeTexts(mission, "Clear Field: " + field->getDisplayName(),
                   {"Eliminate pirate presence.", " ", "Field: " + field->getDisplayName(), " ",
                    "Estimated enemy ships: " + std::to_string(ships), " "});
        mission.creditReward = drawnReward(type, 0.45f) + ships * 1000;
        mission.friendlyNumber = atDifficulty({3, 2, 0, 0, 0}, difficulty);
        return true;
    }
    if (type == T::DefendBase) {
        if (!objects.locationBase)
            return true;
        writeTexts(mission, "Defend Base: " + objects.locationBase->getDisplayName(),
                   {"Defend base, eliminate attackers.", " ", " "});
        mission.creditReward = drawnReward(type, 0.25f);
        // Attackers rise while helpers fall with the difficulty: 3 against 4 at the lowest level,
        // 10 against 2 at the highest. MissionDefence uses up both counts one ship at a time.
        mission.hostileShipNumber = atDifficulty({3, 4, 6, 8, 10}, difficulty);
        mission.friendlyNumber = atDifficulty({4, 4, 3, 3, 2}, difficulty);
        return true;
    }
    if (type != T::DefendPlatform)
        return false;
    if (!objects.location)
        return true;
    writeTexts(mission, "Defend Platform: " + objects.location->getDisplayName(),
               {"Defend platform, eliminate attackers.", " ", " "});
    mission.creditReward = drawnReward(type, 0.25f);
    // Unlike in the other defence missions, the number of helpers is the same at each difficulty;
    // only the attackers and corvettes grow.
    mission.friendlyNumber = 5;
    mission.hostileCorvetteNumber = atDifficulty({1, 2, 3, 4, 5}, difficulty);
    switch (clampedMissionDifficulty(difficulty)) {
    case MissionDifficulty::Novice: {
        const int draw = randomInt(100);
        // One draw is tested against both thresholds, so the bonuses stack in order: 20 gives 10
        // ships, 50 gives 12 and 80 gives 14.
        mission.hostileShipNumber = 10 + (draw > 25 ? 2 : 0) + (draw > 75 ? 2 : 0);
        break;
    }
    case MissionDifficulty::Beginner: {
        const int draw = randomInt(100);
        // Again a single draw climbs through the steps: 20 gives 15 ships, 40 gives 18, 60 gives
        // 20 and 80 gives 22.
        mission.hostileShipNumber = 15 + (draw > 25 ? 3 : 0) + (draw > 50 ? 2 : 0) + (draw > 75 ? 2 : 0);
        break;
    }
    default:
        // The first two entries are zero because the cases above handle those levels; they only
        // keep the table aligned with the difficulty.
        mission.hostileShipNumber = atDifficulty({0, 0, 20, 25, 30}, difficulty);
        break;
    }
    return true;
}

// These types need no object from the map, so the method takes no resolved objects and fills in
// the mission whenever the type matches. The default case passes any other type on to the next
// group.
bool MissionDescriptions::describeStrike(Mission_LibraryObject& mission)
{
    const MissionType type = missionTypeOf(mission);
    const int difficulty = mission.missionDifficulty;
    switch (type) {
    case T::DestroyDefensePlatformSpawned:
        writeTexts(mission, "Destroy Platform",
                   {"A hostile platform has been discovered in the nearby area. Destroy it.", " "});
        mission.creditReward = drawnReward(type, 0.25f);
        mission.friendlyNumber = atDifficulty({6, 5, 4, 2, 2}, difficulty);
        mission.hostileShipNumber = atDifficulty({2, 3, 4, 5, 6}, difficulty);
        return true;
    case T::DestroyOldPlatformSpawned:
        writeTexts(mission, "Destroy Rebel Platform",
                   {"A old platform of the MU rebellion has been discovered in the nearby area. Destroy it.", " ",
                    "Its weapon systems are operational and it may have stationary defenses.", " "});
        mission.creditReward = drawnReward(type, 0.25f);
        mission.hostilePlatformNumber = atDifficulty({2, 3, 4, 5, 6}, difficulty);
        mission.hostileMineNumber = atDifficulty({20, 30, 35, 40, 50}, difficulty);
        return true;
    case T::DestroyDebris:
        writeTexts(
            mission, "Destroy Debris",
            {"A large piece of debris is on a potential collision course with valuable asset, destroy it.", " "});
        mission.creditReward = drawnReward(type, 0.25f);
        return true;
    case T::DestroyMilitaryDebris:
        writeTexts(mission, "Destroy Military Debris",
                   {"A large piece of military debris has been spotted, destroy it.", " ",
                    "It may still have active weapon systems or be surrounded by unexploded ordenance.", " "});
        mission.creditReward = drawnReward(type, 0.25f);
        return true;
    case T::DestroyAsteroid:
        writeTexts(mission, "Destroy Asteroid",
                   {"A large asteroid is on a potential collision course with valuable asset, destroy it.", " "});
        mission.creditReward = drawnReward(type, 0.25f);
        return true;
    case T::KillCourier:
        writeTexts(mission, "Kill Courier",
                   {"A courier that is delivering some unfotunate facts needs to be dealt with.", " "});
        mission.creditReward = drawnReward(type, 0.35f);
        mission.hostileShipNumber = 1;
        return true;
    case T::KillTransport:
    // Both transports share this case because their hostile count follows the same rule. The text
    // and the spread of the reward differ, and the base reward is looked up by the actual type.
    case T::KillMilitaryTransport:
        if (type == T::KillTransport)
            writeTexts(
                mission, "Destroy Civilian Transport",
                {"A transport pilot hasn't paid their monthly protection dues, deliver the final message.", " "});
        else
            writeTexts(mission, "Destroy Military Transport",
                       {"A military transport carrying some witnesses needs to be taken care off.", " "});
        mission.creditReward = drawnReward(type, type == T::KillTransport ? 0.35f : 0.75f);
        // The count starts at one ship at difficulty 0 and grows by one with each level.
        mission.hostileShipNumber = difficulty + 1;
        return true;
    default:
        return false;
    }
}

bool MissionDescriptions::describeScouting(Mission_LibraryObject& mission, const Objects& objects)
{
    const MissionType type = missionTypeOf(mission);
    if (!isMissionTypeIn(type, {T::ScoutField, T::ScoutBase, T::KillScout}))
        return false;
    if (!objects.origin || !objects.location)
        return true;
    const MapOverworldObject& site = *objects.location;
    const int difficulty = mission.missionDifficulty;
    const float siteDistance = objects.origin->getPosition().distance(site.getPosition());
    // The old route is dropped before a new one is built. It happens after the object check, so a
    // mission whose objects are missing keeps the route it had.
    mission.goToPosition.clear();
    if (type == T::ScoutBase) {
        writeTexts(mission,
                   "Scout Base: " + site.getDisplayName() + " (" +
                       factionTypeDisplayName(static_cast<int>(site.getFactionType())) + ")",
                   {"Updated intel is required of base and surroundings.  Visit designated go to points. No combat "
                    "is necessary, fast ship recommended, expect response from base ships and defenses.",
                    " "});
        // The whole distance from the origin base is added as credits, one per map unit, on top of
        // the drawn reward.
        mission.creditReward = drawnReward(type, 0.25f) + static_cast<int>(siteDistance);
        mission.hostileShipNumber = atDifficulty({2, 3, 4, 5, 6}, difficulty);
        mission.goToPosition = cornerPoints(site);
        return true;
    }
    static constexpr std::array<float, 5> scoutFactors{0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
    const std::size_t index = difficultyIndex(difficulty);
    // The kill scout's route shortens as the difficulty rises; the scouting route lengthens.
    const std::size_t row = type == T::KillScout ? 4 - index : index;
    // The number of points follows the same split as the spread: at difficulty 1 a kill scout gets
    // 4 points and factor 0.7, a field scout 3 points and factor 0.5.
    const int count =
        type == T::KillScout ? atDifficulty({5, 4, 3, 2, 2}, difficulty) : atDifficulty({2, 3, 4, 5, 5}, difficulty);
    // With an arrival distance of 10 and a factor of 0.5 the spread is 10 * 100 * 0.5 = 500, so x
    // and z reach up to 500 and y up to 125.
    mission.goToPosition = zigZagPoints(count, site.getArrivalDistance() * scaledUnit * scoutFactors[row]);
    mission.creditReward = drawnReward(type, 0.25f);
    if (type == T::ScoutField) {
        writeTexts(mission, "Scout Field",
                   {"Updated intel is required of field. Visit designated go to points. No combat is necessary, fast "
                    "ship recommended.",
                    " ", "Go to points: " + std::to_string(count), " "});
        mission.creditReward += static_cast<int>(siteDistance);
        return true;
    }
    writeTexts(mission, "Kill Scout",
               {"We've gotten word that a scout is headed to one of our fields. Take it out before it completes its "
                "scans.",
                " "});
    mission.creditReward += static_cast<int>(objects.origin->getPosition().distance(site.getPosition() * 0.5f));
    return true;
}

bool MissionDescriptions::describeRace(Mission_LibraryObject& mission)
{
    const MissionType type = missionTypeOf(mission);
    if (!isMissionTypeIn(type, {T::RaceTrack00, T::RaceTrack01, T::RaceTrack02}))
        return false;
    static constexpr std::array<float, 3> limits{60.0f, 50.0f, 40.0f};
    // There are three limits for five levels, so the index is capped at 2 and the upper levels
    // share 40 seconds. The template argument is spelled out because the two values have different
    // types.
    mission.raceTimeLimit = limits[std::min<std::size_t>(difficultyIndex(mission.missionDifficulty), 2)];
    mission.bSoloEnforced = true;
    static const std::array<std::string, 3> titles{"Race Track - 00", "Race Track - 01", "Race Track - 02"};
    static const std::array<std::string, 3> openings{
        "A simple race track designed for beginner racers, but with a small payout.",
        "A more advanced race track, requiring more skill but with a bigger purse.",
        "A expert level race track, loss of life is a likely outcome."};
    // The type's code is turned into an index from 0 to 2. This relies on the three race types
    // having consecutive codes in this order, and on the type check above, since the arrays aren't
    // bounds-checked.
    const auto track = static_cast<std::size_t>(missionTypeCode(type) - missionTypeCode(T::RaceTrack00));
    Lines lines{openings[track]};
    lines.insert(lines.end(), {" ", "Time limit: " + sixDigits(mission.raceTimeLimit),
                               "Bonus awarded for expert performance.", " "});
    if (type == T::RaceTrack02)
        lines.insert(lines.end(), {warning + "Races include live ammo.", warning + "Races include live mines."});
    else
        lines.push_back(warning + "Higher difficulty races may include live ammo.");
    lines.push_back(" ");
    writeTexts(mission, titles[track], lines);
    mission.creditReward = drawnReward(type, type == T::RaceTrack02 ? 0.35f : 0.25f);
    return true;
}

// Covers the free-for-all and the one-against-several fights. They are solo missions held at a
// point in space near the origin base, so that base must exist before anything is written.
bool MissionDescriptions::describeArena(Mission_LibraryObject& mission, const Objects& objects)
{
    const MissionType type = missionTypeOf(mission);
    if (!isArenaMissionType(type))
        return false;
    if (!objects.origin)
        return true;
    mission.bSoloEnforced = true;
    mission.missionLocationType = missionSpaceLocation;
    const std::string danger =
        warning + (type == T::FreeForAll ? "Unlike the one versus missions - this is to the death."
                                         : "Although precautions will be taken to prevent lethal outcomes, loss of "
                                           "life is a possibility.");
    if (type == T::FreeForAll) {
        // The count is set before the texts because the description quotes it. It leaves out the
        // player, so the line adds one: 4 hostile ships are shown as 5 participating.
        mission.hostileShipNumber = atDifficulty({4, 9, 14, 19, 24}, mission.missionDifficulty);
        writeTexts(mission, "Free For All",
                   {"Travel to the designated area and prove your combat prowess by being the last ship standing.",
                    "Fame and fortune await!", " ", danger, " ",
                    "Ships participating: " + std::to_string(mission.hostileShipNumber + 1)});
        mission.creditReward = drawnReward(type, 0.35f);
    } else {
        static const std::array<std::string, 3> counts{"two", "three", "four"};
        static const std::array<std::string, 3> titles{"Versus - Two", "Versus - Three", "Versus - Four"};
        // OneOnTwo gives index 0, "two" and 2 opponents, and the next codes follow on. The arena
        // types other than FreeForAll must therefore keep consecutive codes starting at OneOnTwo,
        // or the title and the number of ships no longer match.
        const auto index = static_cast<std::size_t>(missionTypeCode(type) - missionTypeCode(T::OneOnTwo));
        mission.hostileShipNumber = static_cast<int>(index) + 2;
        writeTexts(mission, titles[index],
                   {"Travel to the designated area and prove your combat prowess by facing " + counts[index] +
                        " opponents, simultaneously.",
                    "Fame and fortune await!", " ", danger, " "});
        mission.creditReward = drawnReward(type, 0.25f);
    }
    // The arena lies nearer than a mine field, 2.5 to 4.5 base radii out on each axis, and its
    // distance doesn't change the reward.
    mission.missionLocationPosition = findMissionSite(*objects.origin, 2.5f);
    return true;
}
