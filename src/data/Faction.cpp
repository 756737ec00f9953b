/*
 * Keeps the player's standing with a faction and derives from it relations, mission levels and
 * reward bonuses. Kills, attacks and missions feed the score and rank, and the relation methods
 * turn the score into friendly, neutral or hostile, with truce and a paid ransom taking
 * precedence. Three scores exist side by side: the lasting one, a linked one for an encounter and
 * an override one, and getScore picks which is current. The ransom state runs on two timers that
 * move only when update is called. The save methods store the lasting values; the linked and
 * override scores and the truce are not written.
 */
#include "data/Faction.h"

#include "data/DataLibrary.h"
#include "data/Faction_LibraryObject.h"
#include "framework/FactionOwner.h"
#include "framework/NameTablesMissions.h"
#include "framework/Random.h"
#include "framework/XmlWrite.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr float paidRansomPeriod = 900;
constexpr float acceptRansomOverridePeriod = 450;
constexpr int lowestScore = 0;
constexpr int highestScore = 100;
constexpr int neutralStanding = 50;
constexpr int missionRankCap = 10;
constexpr int missionDifficultyCap = 4;
constexpr int ownLossChange = -10;
constexpr int sanctionedOwnLossChange = -5;
constexpr int attackedByPlayerPenalty = 25;
constexpr int hostileRefusalChance = 80;

// The standing change of a faction when the player destroys an object of another: by this faction's type
// (rows) and the victim's (columns), unsanctioned and sanctioned. Pairs not listed change nothing.
struct StandingChange
{
    FactionType own;
    FactionType victim;
    int change;
    int sanctionedChange;
};

// Being sanctioned removes every penalty in this table, and also the gains in the Pirate rows,
// while gains for destroying pirates and aliens stay. For example, a Military faction loses 2 for
// a Civilian victim, or 0 when sanctioned, but gains 1 for a Pirate either way. Losses within the
// same faction object do not come here; applyStandingChange handles them first.
constexpr StandingChange standingChanges[] = {
    {FactionType::Military, FactionType::Civilian, -2, 0},
    {FactionType::Military, FactionType::Mining, -2, 0},
    {FactionType::Military, FactionType::Corporate, -3, 0},
    {FactionType::Military, FactionType::Pirate, 1, 1},
    {FactionType::Military, FactionType::Alien, 2, 2},
    {FactionType::Civilian, FactionType::Civilian, -1, 0},
    {FactionType::Civilian, FactionType::Pirate, 1, 1},
    {FactionType::Civilian, FactionType::Alien, 1, 1},
    {FactionType::Mining, FactionType::Military, -1, 0},
    {FactionType::Mining, FactionType::Mining, -2, 0},
    {FactionType::Mining, FactionType::Pirate, 1, 1},
    {FactionType::Mining, FactionType::Alien, 2, 2},
    {FactionType::Corporate, FactionType::Military, -1, 0},
    {FactionType::Corporate, FactionType::Civilian, -1, 0},
    {FactionType::Corporate, FactionType::Mining, -1, 0},
    {FactionType::Corporate, FactionType::Pirate, 1, 1},
    {FactionType::BountyHunter, FactionType::BountyHunter, -2, 0},
    {FactionType::BountyHunter, FactionType::Pirate, 1, 1},
    {FactionType::Pirate, FactionType::Military, 3, 0},
    {FactionType::Pirate, FactionType::Civilian, 1, 0},
    {FactionType::Pirate, FactionType::Mining, 1, 0},
    {FactionType::Pirate, FactionType::Corporate, 1, 0},
    {FactionType::Pirate, FactionType::BountyHunter, 2, 0},
};

int standingChangeFor(FactionType own, FactionType victim, bool sanctioned)
{
    for (const StandingChange& entry : standingChanges)
        if (entry.own == own && entry.victim == victim)
            return sanctioned ? entry.sanctionedChange : entry.change;
    return 0;
}

// Lowest rank, highest rank and difficulty cap of each overworld mission type, by its code.
struct MissionTypeRanks
{
    int minRank;
    int maxRank;
    int difficultyCap;
};

// The position in this array is the mission type code, from 0 to 36, so inserting or reordering
// entries changes the ranks of every type after that point. Code 3, for example, is {0, 3, 4}:
// ranks 0 to 3 with difficulty cap 4.
constexpr MissionTypeRanks missionTypeRanks[] = {
    {10, 10, 4}, {10, 10, 4}, {10, 10, 4}, {0, 3, 4},   {2, 4, 4},   {0, 2, 2}, {2, 4, 4}, {2, 4, 4},
    {4, 6, 4},   {0, 4, 4},   {8, 10, 4},  {5, 7, 4},   {5, 7, 4},   {3, 8, 4}, {3, 8, 4}, {3, 5, 4},
    {3, 5, 4},   {3, 5, 4},   {0, 2, 2},   {0, 3, 2},   {0, 2, 2},   {3, 5, 4}, {5, 6, 4}, {0, 2, 2},
    {0, 3, 4},   {0, 4, 4},   {3, 5, 4},   {10, 10, 4}, {0, 1, 2},   {1, 2, 2}, {2, 3, 2}, {10, 10, 4},
    {1, 3, 4},   {3, 5, 4},   {5, 7, 4},   {3, 6, 4},   {10, 10, 4},
};
constexpr MissionTypeRanks unlistedMissionType{10, 10, 4};

// A code outside the table, negative ones included, gets the 10 to 10 range. Such a mission can
// never raise the rank, because canRaiseMissionRank needs a rank below the maximum and at least
// the minimum.
const MissionTypeRanks& ranksOf(int missionType)
{
    if (missionType < 0 || missionType >= static_cast<int>(std::size(missionTypeRanks)))
        return unlistedMissionType;
    return missionTypeRanks[missionType];
}

const Faction_LibraryObject& defaultFactionRecord()
{
    // Built on first use and kept until the program ends, so the references that record() hands
    // out stay valid.
    static const Faction_LibraryObject record;
    return record;
}

// EnemyToPlayer is left out because its hostility depends on who is facing it; relationByOwnType
// deals with it.
bool isAlwaysHostileType(FactionType type)
{
    return type == FactionType::Alien || type == FactionType::EnemyToAll || type == FactionType::FreeForAll;
}

} // namespace

int getMissionMinRank(int missionType)
{
    return ranksOf(missionType).minRank;
}

int getMissionMaxRank(int missionType)
{
    return ranksOf(missionType).maxRank;
}

int getMissionDifficultyCap(int missionType)
{
    return ranksOf(missionType).difficultyCap;
}

// Without a definition the faction becomes NoFaction with identifier hash 0. The body runs after
// type is set, which resetStanding needs to choose the starting score.
Faction::Faction(const Faction_LibraryObject* definition, FactionOwner* owner)
    : owner(owner), definition(definition),
      type(static_cast<FactionType>(definition ? definition->factionType : Faction_LibraryObject::noFactionType)),
      identifierHash(definition ? definition->objectIDHash : 0)
{
    resetStanding();
}

// The type comes from the argument even if a definition is given. It is cast without a range
// check; a number outside the enum ends in the default branches of relationByOwnType and
// factionTypeName.
Faction::Faction(const Faction_LibraryObject* definition, int type, unsigned int identifierHash, FactionOwner* owner)
    : owner(owner), definition(definition), type(static_cast<FactionType>(type)), identifierHash(identifierHash)
{
    resetStanding();
}

void Faction::resetStanding()
{
    ransomPaid = false;
    // A negative timer means that no paid period is running.
    paidRansomTimer = -1;
    score = linkedScore = initialStanding();
}

// A start at 0 lies below the hostile threshold of 40, so pirates and aliens begin hostile to the
// player; 50 lies between the thresholds and is neutral.
int Faction::initialStanding() const
{
    return type == FactionType::Pirate || type == FactionType::Alien ? lowestScore : neutralStanding;
}

void Faction::update(float seconds)
{
    // The flag is cleared one call after the timer falls below zero. With 0.5 s left, update(1)
    // leaves -0.5 and the ransom still counts as paid; the next call ends it. Anything that sets
    // ransomPaid must therefore also set a timer of at least 0, or the next update undoes it.
    if (paidRansomTimer < 0)
        ransomPaid = false;
    else
        paidRansomTimer -= seconds;
    if (acceptRansomOverrideTimer > 0)
        acceptRansomOverrideTimer -= seconds;
}

// The override hides the other two scores, and the linked score hides the lasting one during
// linking.
int Faction::getScore() const
{
    if (isOverride)
        return overrideScore;
    return isLinking ? linkedScore : score;
}

// A paid ransom makes the faction friendly whatever the score. Both comparisons are strict, so 40
// and 70 are still neutral, 39 is hostile and 71 is friendly.
FactionRelation Faction::relationFromScore(float standing) const
{
    if (ransomPaid)
        return FactionRelation::Friendly;
    if (standing > static_cast<float>(getFriendlyThreshold()))
        return FactionRelation::Friendly;
    if (standing < static_cast<float>(getHostileThreshold()))
        return FactionRelation::Hostile;
    return FactionRelation::Neutral;
}

FactionRelation Faction::getPlayerRelation() const
{
    // Truce is tested first, so it also turns a friendship bought by ransom into neutrality.
    if (truce)
        return FactionRelation::Neutral;
    return relationFromScore(static_cast<float>(isLinking ? linkedScore : score));
}

// The order of the tests matters. Identity comes first, so an Alien faction is friendly to itself
// although its type is hostile to others, and only FreeForAll fights its own. The other's type
// comes next, so a truce held by this faction does not soften its view of an Alien. The result
// need not be symmetric: Mining is neutral towards Pirate, while Pirate is hostile towards Mining
// unless it holds a truce.
FactionRelation Faction::getRelation(const Faction& other) const
{
    if (&other == this)
        return other.type == FactionType::FreeForAll ? FactionRelation::Hostile : FactionRelation::Friendly;
    if (isAlwaysHostileType(other.type))
        return FactionRelation::Hostile;
    if (other.type == FactionType::NoFaction)
        return FactionRelation::Neutral;
    return relationByOwnType(other);
}

FactionRelation Faction::relationByOwnType(const Faction& other) const
{
    const bool towardPlayer = other.type == FactionType::Player;
    switch (type) {
    case FactionType::Player:
        // The player has no opinion of its own: it takes over how the other faction regards it,
        // except that EnemyToPlayer is hostile at any score.
        return other.type == FactionType::EnemyToPlayer ? FactionRelation::Hostile : other.getPlayerRelation();
    case FactionType::Military:
    case FactionType::BountyHunter:
        if (truce)
            return FactionRelation::Neutral;
        if (towardPlayer)
            return getPlayerRelation();
        return other.type == FactionType::Pirate ? FactionRelation::Hostile : FactionRelation::Neutral;
    case FactionType::Civilian:
        if (truce)
            return FactionRelation::Neutral;
        if (towardPlayer)
            return getPlayerRelation();
        // Civilians mirror the pirate's attitude, so a truce set on the pirate faction makes both
        // sides neutral. The call cannot loop, because the Pirate case never asks back.
        return other.type == FactionType::Pirate ? other.getRelation(*this) : FactionRelation::Neutral;
    case FactionType::Games:
        return towardPlayer ? getPlayerRelation() : FactionRelation::Neutral;
    case FactionType::Mining:
    case FactionType::Corporate:
        if (truce)
            return FactionRelation::Neutral;
        return towardPlayer ? getPlayerRelation() : FactionRelation::Neutral;
    case FactionType::Pirate:
        if (truce)
            return FactionRelation::Neutral;
        return towardPlayer ? getPlayerRelation() : FactionRelation::Hostile;
    case FactionType::Alien:
    case FactionType::EnemyToAll:
    case FactionType::FreeForAll:
        return FactionRelation::Hostile;
    case FactionType::EnemyToPlayer:
        return towardPlayer ? FactionRelation::Hostile : FactionRelation::Neutral;
    default:
        return FactionRelation::Neutral;
    }
}

// Under an override only overrideScore moves, so the lasting score is unchanged when the override
// ends.
void Faction::addScore(int delta)
{
    if (isOverride) {
        overrideScore += delta;
        return;
    }
    score += delta;
    // The linked score takes the full delta, before the clamp below. With both at 95, adding 10
    // gives a score of 100 and a linked score of 105.
    if (isLinking)
        linkedScore += delta;
    score = std::clamp(score, lowestScore, highestScore);
}

bool Faction::tryImproveStanding()
{
    // The random number is drawn only for a hostile faction; neutral and friendly ones always
    // accept.
    if (getPlayerRelation() == FactionRelation::Hostile && randomInt(100) < hostileRefusalChance)
        return false;
    addScore(1);
    return true;
}

void Faction::applyStandingChange(const Faction& victim, bool sanctioned)
{
    int change = 0;
    if (&victim == this) {
        change = ownLossChange;
        // A sanctioned loss is waived if it would make the faction hostile. At 45 the result would
        // be 40, which is not below the threshold, so 5 is taken; at 44 it would be 39, so nothing
        // is.
        if (sanctioned)
            change = getScore() + sanctionedOwnLossChange < getHostileThreshold() ? 0 : sanctionedOwnLossChange;
    } else {
        change = standingChangeFor(type, victim.type, sanctioned);
    }
    addScore(change);
}

// Starts from the lasting score and discards what an earlier link left behind. From here addScore
// moves both scores, while addLinkedScore and onAttackedByPlayer move only the linked one.
void Faction::startLinkedScore()
{
    linkedScore = score;
    isLinking = true;
}

// Changes made only to linkedScore stop counting here, since getScore and getPlayerRelation go
// back to the lasting score. Any truce ends as well.
void Faction::clearLinkFlags()
{
    isLinking = false;
    truce = false;
}

// The penalty is a flat 25 however large count is. From a linked score of 50 it leaves 25, which
// is hostile while linking lasts; the lasting score is not touched.
void Faction::onAttackedByPlayer(int count)
{
    if (count > 0 && (type == FactionType::Military || type == FactionType::BountyHunter))
        linkedScore -= attackedByPlayerPenalty;
}

void Faction::setOverride(bool value)
{
    isOverride = value;
    // Reset on switching off as well as on, so each override starts afresh at 0 or 50.
    overrideScore = initialStanding();
}

// This does not consult canPayRansom, so callers have to ask first. Paying again restarts both
// periods in full.
void Faction::payRansom()
{
    if (isOverride)
        return;
    ransomPaid = true;
    paidRansomTimer = paidRansomPeriod;
    // The flag and the paid timer are set before the owner is told, so the owner already sees the
    // ransom in force.
    if (owner)
        owner->onRansomPaid(*this);
    acceptRansomOverrideTimer = acceptRansomOverridePeriod;
}

// Ends the ransom at once instead of waiting for update. The acceptance timer keeps running and
// the list of covered objects is kept.
bool Faction::endPaidRansom()
{
    if (isOverride || !ransomPaid)
        return false;
    paidRansomTimer = -1;
    ransomPaid = false;
    return true;
}

bool Faction::canPayRansom() const
{
    if (isOverride)
        return false;
    // While a ransom is in force another payment is accepted, whatever the second timer says. If
    // it is ended 100 s after payment, the remaining 350 s must pass first.
    return ransomPaid || acceptRansomOverrideTimer <= 0;
}

void Faction::addPaidRansomObject(const PhysicalOverworldObject* object)
{
    // Refusing duplicates keeps each object in the list once, which is why the removing methods
    // can stop at the first match. The list does not own the objects.
    if (isOverride || hasPaidRansom(object))
        return;
    paidRansomObjects.push_back(object);
}

void Faction::removePaidRansomObject(const PhysicalOverworldObject* object)
{
    if (isOverride)
        return;
    const auto found = std::find(paidRansomObjects.begin(), paidRansomObjects.end(), object);
    if (found != paidRansomObjects.end())
        paidRansomObjects.erase(found);
}

bool Faction::hasPaidRansom(const PhysicalOverworldObject* object) const
{
    if (isOverride)
        return false;
    return std::find(paidRansomObjects.begin(), paidRansomObjects.end(), object) != paidRansomObjects.end();
}

std::vector<const PhysicalOverworldObject*>::const_iterator Faction::findCovering(const PhysicalObject* object) const
{
    // A null object is turned away early, as it would otherwise match a listed object for which
    // the owner answers null.
    if (isOverride || !owner || !object)
        return paidRansomObjects.end();
    // The owner is asked afresh on every search, because the in-space object for a map object can
    // change. The iterator returned is valid only until the list is next modified.
    return std::find_if(paidRansomObjects.begin(), paidRansomObjects.end(),
                        [&](const PhysicalOverworldObject* listed) { return owner->getSpaceObject(listed) == object; });
}

bool Faction::hasPaidRansomObject(const PhysicalObject* object) const
{
    return findCovering(object) != paidRansomObjects.end();
}

void Faction::removePaidRansomPhysical(const PhysicalObject* object)
{
    const auto found = findCovering(object);
    if (found != paidRansomObjects.end())
        paidRansomObjects.erase(found);
}

// Takes the better of rank and standing. A score of 75 gives 25 * 0.1 + 1 = 3.5, cut to 3; with
// rank 0 the level is 3, with rank 4 it is 5. Scores under 50 can give negative values, but the
// rank keeps the level at 1 or more.
int Faction::getMissionLevel() const
{
    const int byStanding = static_cast<int>(static_cast<float>(getScore() - neutralStanding) * 0.1f + 1.0f);
    return std::max(missionRank + 1, byStanding);
}

int Faction::getMaxMissionLevel(bool plusThree) const
{
    // The cap applies after the addition, so level 8 plus three gives 10, not 11.
    return std::min(getMissionLevel() + (plusThree ? 3 : 0), missionRankCap);
}

// Each rank is worth 1 percent and each point above 50 a tenth of a percent. Rank 2 with a score
// of 75 gives 0.02 + 0.025 = 0.045, which getRewardBonusText rounds up to 5.
float Faction::getRewardBonus() const
{
    const int standing = getScore();
    const float fromStanding =
        standing > neutralStanding ? static_cast<float>(standing - neutralStanding) * 0.001f : 0.0f;
    return static_cast<float>(missionRank) * 0.01f + fromStanding;
}

std::string Faction::getRewardBonusText() const
{
    return formatReal(std::ceil(getRewardBonus() * 100.0f)) + "%";
}

// The difficulty rises by one step at most, however hard the mission was, and so cannot pass the
// difficulty just played. With rank 1, highest difficulty 1 and mission type 3, a success at
// difficulty 3 raises the highest difficulty to 2 and the rank to 2.
void Faction::onMissionSuccess(int missionType, int difficulty)
{
    if (canRaiseMaxDifficulty(missionType, difficulty))
        ++maxMissionDifficulty;
    if (canRaiseMissionRank(missionType, difficulty))
        ++missionRank;
}

bool Faction::canRaiseMaxDifficulty(int missionType, int difficulty) const
{
    if (maxMissionDifficulty == missionDifficultyCap)
        return false;
    // The top rank is still allowed here, unlike in canRaiseMissionRank. At rank 3, mission type 3
    // can raise the difficulty but no longer the rank.
    if (missionRank < getMissionMinRank(missionType) || missionRank > getMissionMaxRank(missionType))
        return false;
    return difficulty > maxMissionDifficulty;
}

bool Faction::canRaiseMissionRank(int missionType, int difficulty) const
{
    if (missionRank == missionRankCap)
        return false;
    if (missionRank < getMissionMinRank(missionType) || missionRank >= getMissionMaxRank(missionType))
        return false;
    // Matching the highest difficulty is enough for a rank, whereas raising that difficulty takes
    // a harder mission.
    return difficulty >= maxMissionDifficulty;
}

void Faction::writePlayerStanding(std::ostream& stream) const
{
    writeXmlOpenTag(stream, "faction", 0);
    writeXmlString(stream, "factionID", getFactionID(), 1);
    writeXmlInt(stream, "playerFactionScore", score, 1);
    if (paidRansomTimer > 0)
        writeXmlReal(stream, "playerFactionPaidRansomTimer", paidRansomTimer, 1);
    // Pointers mean nothing in a later run, so covered objects are saved under the names the owner
    // gives them; without an owner none are written.
    if (owner)
        for (const PhysicalOverworldObject* object : paidRansomObjects)
            writeXmlString(stream, "paidRansomObject", owner->getMapObjectName(object), 1);
    if (acceptRansomOverrideTimer > 0)
        writeXmlReal(stream, "acceptRansomOverrideTimer", acceptRansomOverrideTimer, 1);
    if (missionRank > 0)
        writeXmlInt(stream, "playerMissionRank", missionRank, 1);
    if (maxMissionDifficulty > 0)
        writeXmlString(stream, "playerMissionMaxDifficulty", difficultyToText(maxMissionDifficulty), 1);
    writeXmlOpenTag(stream, "/faction", 0);
}

// An absent child leaves the current value alone, which matches the writer leaving out timers and
// ranks that are not above zero.
void Faction::readPlayerStanding(XmlNode* element)
{
    if (!element)
        return;
    // A hand-edited or damaged save may hold any number; the standing never leaves its range.
    if (const XmlNode* child = findChild(element, "playerFactionScore"))
        score = std::clamp(readXmlInt(child), lowestScore, highestScore);
    if (const XmlNode* child = findChild(element, "playerFactionPaidRansomTimer")) {
        paidRansomTimer = readXmlReal(child);
        // The presence of the timer is what marks the ransom as paid; no separate flag is saved.
        ransomPaid = true;
    }
    // Names are resolved through the owner, so the map objects must exist before this runs. A name
    // it cannot find is dropped.
    for (const std::string& name : readChildXmlStringList(element, "paidRansomObject"))
        if (const PhysicalOverworldObject* object = owner ? owner->findPhysicalMapObject(name) : nullptr)
            addPaidRansomObject(object);
    if (const XmlNode* child = findChild(element, "acceptRansomOverrideTimer"))
        acceptRansomOverrideTimer = readXmlReal(child);
    if (const XmlNode* child = findChild(element, "playerMissionRank"))
        missionRank = readXmlInt(child);
    // An unknown difficulty would block every later raise of rank and difficulty for good, and could not be
    // written back; the difficulty reached so far is kept instead.
    if (const XmlNode* child = findChild(element, "playerMissionMaxDifficulty")) {
        const int difficulty = difficultyFromText(readXmlString(child));
        if (difficultyNames.holds(difficulty))
            maxMissionDifficulty = difficulty;
    }
}

// The getters below read through this, so they work on a faction without a definition.
const Faction_LibraryObject& Faction::record() const
{
    return definition ? *definition : defaultFactionRecord();
}

std::string Faction::getFactionID() const
{
    return record().objectID;
}

std::string Faction::getName() const
{
    return record().factionName;
}

std::string Faction::getIconText() const
{
    return record().factionIconText;
}

std::string Faction::getSkyBoxMaterialName() const
{
    return record().factionSkyBoxMaterialName;
}

std::string Faction::getBareBonesMaterialName() const
{
    return record().bareBonesMaterialName;
}

Character_LibraryObject* Faction::getRandomCharacter(const DataLibrary& library, int objectKind) const
{
    // Uses the stored hash rather than the record, so a faction built without a definition can
    // still find its characters.
    return library.randomCharacter(identifierHash, objectKind);
}

std::string Faction::getTacticalMaterial() const
{
    return record().tacticalMaterial;
}

std::string Faction::getBuildTacticalMaterial() const
{
    return record().buildTacticalMaterial;
}

Ogre::ColourValue Faction::getWireframeColour() const
{
    return record().wireframeColor;
}

Ogre::ColourValue Faction::getGlowColour() const
{
    return record().glowColor;
}

Ogre::ColourValue Faction::getHighlightColour() const
{
    return record().highlightOutlineColor;
}

Ogre::ColourValue Faction::getTextColour() const
{
    return record().textColor;
}

bool Faction::isShipRequiredForMission() const
{
    return record().bFactionShipRequiredForMission;
}

// Not a unique key: three types share one text, and Neutral and NoFaction both give the fallback.
std::string Faction::factionTypeName() const
{
    switch (type) {
    case FactionType::Player:
        return "Alliance";
    case FactionType::Military:
        return "Military";
    case FactionType::Civilian:
        return "Civilian";
    case FactionType::Games:
        return "Games";
    case FactionType::Mining:
        return "Mining";
    case FactionType::Corporate:
        return "Corporate";
    case FactionType::BountyHunter:
        return "Bounty Hunter";
    case FactionType::Pirate:
        return "Pirate";
    case FactionType::Alien:
        return "Alien";
    case FactionType::EnemyToPlayer:
    case FactionType::EnemyToAll:
    case FactionType::FreeForAll:
        return "Hostile";
    default:
        return "N/A";
    }
}
