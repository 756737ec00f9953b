#pragma once
// One faction of the running campaign, built from a faction definition. The overworld owns the list of
// factions and advances their timers; in-space objects hold plain pointers to them. A faction carries the
// player's standing (0 to 100; friendly above 70, hostile below 40), the relation rules between faction
// types, a linked working score used during a space encounter, the ransom state (900 s paid period, 450 s
// before another payment is accepted) and the player's mission rank and highest difficulty with it.
// Edge cases: an overridden faction uses its override score and ignores every ransom operation; a faction
// read from a save with an unknown difficulty keeps the difficulty it had.

#include <ostream>
#include <string>
#include <vector>

#include <OgreColourValue.h>

#include "framework/XmlRead.h"

class Character_LibraryObject;
class DataLibrary;
class FactionOwner;
class Faction_LibraryObject;
class PhysicalObject;
class PhysicalOverworldObject;

// The "factionType" codes of the definitions.
enum class FactionType : int {
    Player = 0,
    Military = 1,
    Civilian = 2,
    Neutral = 3,
    Games = 4,
    Mining = 5,
    Corporate = 6,
    BountyHunter = 7,
    Pirate = 8,
    Alien = 9,
    EnemyToPlayer = 10,
    EnemyToAll = 11,
    FreeForAll = 12,
    NoFaction = 13,
};

// How one side regards another, in the order of the "factionRelation" name table.
enum class FactionRelation : int {
    Neutral = 0,
    Friendly = 1,
    Hostile = 2,
};

class Faction
{
public:
    // Built from a definition (not owned; its "factionType" gives the type); the owner may be null.
    Faction(const Faction_LibraryObject* definition, FactionOwner* owner);
    // A faction without a definition record, for worlds built without a campaign.
    Faction(const Faction_LibraryObject* definition, int type, unsigned int identifierHash,
            FactionOwner* owner = nullptr);
    Faction(const Faction&) = delete;
    Faction& operator=(const Faction&) = delete;

    // Advances the ransom timers by elapsed overworld seconds.
    void update(float seconds);

    const Faction_LibraryObject* getDefinition() const { return definition; }
    FactionType getType() const { return type; }
    unsigned int getIdentifierHash() const { return identifierHash; }
    bool isPirate() const { return type == FactionType::Pirate; }

    // Standing and relations.
    int getScore() const;
    FactionRelation relationFromScore(float standing) const;
    FactionRelation getPlayerRelation() const;
    FactionRelation getRelation(const Faction& other) const;
    bool isHostileTo(const Faction& other) const { return getRelation(other) == FactionRelation::Hostile; }
    bool isFriendlyTo(const Faction& other) const { return getRelation(other) == FactionRelation::Friendly; }
    static int getFriendlyThreshold() { return 70; }
    static int getHostileThreshold() { return 40; }

    // Changing the standing. The score stays within 0..100; the linked and override scores are not clamped.
    void addScore(int delta);
    void decrementScore() { addScore(-1); }
    // A hostile faction refuses 80 times in 100; true when the standing rose by one.
    bool tryImproveStanding();
    // The player destroyed an object of the victim's faction; sanctioned when it was a bounty target.
    void applyStandingChange(const Faction& victim, bool sanctioned);
    void startLinkedScore();
    void clearLinkFlags();
    void addLinkedScore(int delta) { linkedScore += delta; }
    void decrementLinkedScore() { linkedScore -= 1; }
    int getLinkedScore() const { return linkedScore; }
    void onAttackedByPlayer(int count);
    void setTruce(bool value) { truce = value; }
    void setOverride(bool value);

    // Ransom.
    void payRansom();
    // Ends a paid ransom; false when none was in force or the faction is overridden.
    bool endPaidRansom();
    bool canPayRansom() const;
    bool isRansomPaid() const { return ransomPaid && !isOverride; }
    float getPaidRansomTimer() const { return paidRansomTimer; }
    // The map objects covered by the paid ransom.
    void addPaidRansomObject(const PhysicalOverworldObject* object);
    void removePaidRansomObject(const PhysicalOverworldObject* object);
    bool hasPaidRansom(const PhysicalOverworldObject* object) const;
    // Whether a covered map object stands for that in-space object at present (asked through the owner).
    bool hasPaidRansomObject(const PhysicalObject* object) const;
    void removePaidRansomPhysical(const PhysicalObject* object);

    // Missions.
    int getMissionRank() const { return missionRank; }
    int getMaxMissionDifficulty() const { return maxMissionDifficulty; }
    int getMissionLevel() const;
    int getMaxMissionLevel(bool plusThree) const;
    float getRewardBonus() const;
    std::string getRewardBonusText() const;
    void onMissionSuccess(int missionType, int difficulty);
    bool canRaiseMaxDifficulty(int missionType, int difficulty) const;
    bool canRaiseMissionRank(int missionType, int difficulty) const;

    // Save and load: one "faction" element of the save game.
    void writePlayerStanding(std::ostream& stream) const;
    void readPlayerStanding(XmlNode* element);

    // Texts and looks from the definition (the default faction's values without one).
    std::string getFactionID() const;
    std::string getName() const;
    std::string getIconText() const;
    std::string getSkyBoxMaterialName() const;
    std::string getBareBonesMaterialName() const;
    // One of this faction's characters for the object kind, drawn at random from the library (one of its
    // characters for any kind when none is for that kind); null when it has none.
    Character_LibraryObject* getRandomCharacter(const DataLibrary& library, int objectKind) const;
    std::string getTacticalMaterial() const;
    std::string getBuildTacticalMaterial() const;
    Ogre::ColourValue getWireframeColour() const;
    Ogre::ColourValue getGlowColour() const;
    Ogre::ColourValue getHighlightColour() const;
    Ogre::ColourValue getTextColour() const;
    bool isShipRequiredForMission() const;
    std::string factionTypeName() const;

private:
    const Faction_LibraryObject& record() const;
    void resetStanding();
    // Relation rules by this faction's type, once the rules about the other's type have not decided.
    FactionRelation relationByOwnType(const Faction& other) const;
    int initialStanding() const;
    // The covered map object that stands for the in-space object at present; end() when none does or the
    // faction is overridden.
    std::vector<const PhysicalOverworldObject*>::const_iterator findCovering(const PhysicalObject* object) const;

    FactionOwner* owner = nullptr;
    const Faction_LibraryObject* definition;
    FactionType type;
    unsigned int identifierHash;
    int score = 50;
    int linkedScore = 50;
    int missionRank = 0;
    int maxMissionDifficulty = 0;
    bool isLinking = false;
    bool truce = false;
    bool isOverride = false;
    int overrideScore = 0;
    bool ransomPaid = false;
    float paidRansomTimer = -1;
    float acceptRansomOverrideTimer = 0;
    std::vector<const PhysicalOverworldObject*> paidRansomObjects;
};

// Rank range and difficulty cap of an overworld mission type.
int getMissionMinRank(int missionType);
int getMissionMaxRank(int missionType);
int getMissionDifficultyCap(int missionType);
