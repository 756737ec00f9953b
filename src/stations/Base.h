#pragma once
// The economy of one faction base, shared by the asteroid base and the out-of-sector base, which forward
// their per-frame update to it. It keeps three stocks (energy, food, ore), crew in two pools (the base's own
// housing and the extra housing of colony platforms), the stations it has built with their upkeep, the
// work shares and a list of delivery requests.
// Resource kinds are the integers 0 energy, 1 food, 2 ore, 3 crew; other kinds are not stocked.
// Everything runs on a fixed 6 s tick; definition rates are per minute and each tick applies a tenth.
// Promises: the stocks lie in 0..20000 after every tick and every delivery or refund, crew in 0..crew
// capacity and extra crew in 0..extra capacity; paying what cannot be afforded changes nothing.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class PhysicalObject;
class ResearchLink;
class Station;
class Station_LibraryObject;

class Base
{
public:
    enum Resource { Energy = 0, Food = 1, Ore = 2, Crew = 3 };
    enum class ShareLock : int { None = 0, Energy = 1, Food = 2, Ore = 3 };

    static constexpr int stockCap = 20000;
    static constexpr int softCap = 10000;
    static constexpr float tickPeriod = 6.0f;
    static constexpr float ticksPerMinute = 60.0f / tickPeriod;

    struct StationRecord
    {
        const Station_LibraryObject* definition;
        int count;
    };
    struct DeliveryRequest
    {
        int kind;
        PhysicalObject* requester;
    };

    explicit Base(const std::string& name, const std::string& displayName = std::string());
    // Tells every station still attached that its base is gone, so none keeps pointing at it.
    virtual ~Base();
    Base(const Base&) = delete;
    Base& operator=(const Base&) = delete;

    // Crew lost after a shortage of the given fraction.
    virtual void loseCrew(float fraction);
    // Told after each station-upkeep payment whether the stocks covered it.
    virtual void onUpkeepPaid(bool paid);

    // Copies the names, stocks, crew and capacity, base rates and tick timer; shares, stations, bonuses
    // and requests stay. The copy is alive when it has crew.
    void copyFrom(const Base& other);

    const std::string& getName() const { return name; }
    const std::string& getDisplayName() const { return displayName; }
    void setDisplayName(const std::string& value) { displayName = value; }
    bool isAlive() const { return alive; }
    void setAlive(bool value) { alive = value; }

    // Stocks for 0..2, crew plus extra crew for 3, 0 for any other kind.
    int getResource(int kind) const;
    int getTotalCrew() const { return crew + extraCrew; }
    int getCrew() const { return crew; }
    int getExtraCrew() const { return extraCrew; }
    int getCrewInStations() const { return crewInStations; }
    int getCrewCapacity() const { return crewCapacity + extraCapacity; }
    int getExtraCapacity() const { return extraCapacity; }
    // What the colony platforms add: to the food rate, and to the crew's growth rate.
    float getColonyFoodBonus() const { return externalBonus[Food]; }
    float getColonyGrowthBonus() const { return growthBonus; }
    void setCrewCapacity(int value) { crewCapacity = value; }
    // Crew = n up to the capacity; below 1 gives 0.
    void setCrewClamped(int n);

    // The float yield of one tick for kind 0..2, and the same truncated.
    float getProduction(int kind) const;
    int getProductionPerTick(int kind) const;
    float getModifiedRate(int kind) const;
    void setBaseRates(float energyRate, float foodRate, float oreRate);
    // Kinds that cannot produce (base rate below 0.01) give their share to the first kind that can.
    void redistributeShares();
    bool cannotProduce(int kind) const;
    float getShare(int kind) const;
    void setShare(int kind, float value);
    float getResearchShare() const { return researchShare; }
    // The work share that the base screen's sliders keep fixed.
    ShareLock getShareLock() const { return shareLock; }
    void setShareLock(ShareLock value) { shareLock = value; }
    // Each kind's specialisation bonus from its share: none below a quarter, else 0.15 times the share.
    // Every tick renews them; the base screen renews them at once when the player moves a share.
    void updateShareBonuses();
    void setResearchShare(float value) { researchShare = value; }

    bool canAfford(int energyCost, int foodCost, int oreCost, int crewCost) const;
    // Pays when affordable and answers true; otherwise changes nothing and answers false.
    bool spend(int energyCost, int foodCost, int oreCost, int crewCost);
    void addResources(int energyGain, int foodGain, int oreGain, int crewGain);
    void addResourceByType(int kind, int amount);
    // Stocks: at most what is stocked is taken and amount is lowered to it. Crew: removeCrew.
    void takeResource(int kind, int& amount);
    // Crew above the base's capacity moves to the extra housing; what does not fit there is lost.
    void addCrew(int n);
    // Takes from the extra crew first, then the crew; n is lowered by what could not be taken.
    void removeCrew(int& n);

    // The stations that name this base as theirs, built or not; each attaches and detaches itself.
    void attachStation(Station* station);
    void detachStation(Station* station);

    void registerStation(const Station_LibraryObject* definition);
    // Does nothing when no built station of that definition is counted.
    void unregisterStation(const Station_LibraryObject* definition);
    int countStationsOf(const Station_LibraryObject* definition) const;
    bool hasStations() const;
    bool hasColonyPlatform() const;
    // Add the upkeep of one definition's built stations, or of all of them, to ore and energy.
    void stationUpkeepOf(const Station_LibraryObject* definition, int& oreCost, int& energyCost) const;
    void sumStationUpkeep(int& oreCost, int& energyCost) const;

    void addDeliveryRequest(PhysicalObject* requester, int kind);
    void removeDeliveryRequestsOf(const PhysicalObject* requester);
    int countDeliveryRequests(int kind) const;
    float getRequestTimer() const { return requestTimer; }
    const std::vector<DeliveryRequest>& getDeliveryRequests() const { return deliveryRequests; }
    // Counts the request timer down by dt; once it has run out with requests waiting it starts again at period
    // and, when canSend allows, the first request leaves the list and is answered. Otherwise nothing is.
    std::optional<DeliveryRequest> takeDueRequest(float dt, float period, const std::function<bool()>& canSend);

    void setResearchManager(ResearchLink* value) { researchManager = value; }
    ResearchLink* getResearchManager() const { return researchManager; }
    bool canResearch() const { return bCanResearch; }
    void setCanResearch(bool value) { bCanResearch = value; }
    // Three research lines while a research manager is set; nothing otherwise.
    void getStatusText(std::vector<std::string>& lines) const;

    bool isGrowthSuspended() const { return growthSuspended; }
    void suspendGrowth(float seconds);
    void resumeGrowth() { growthSuspended = false; }
    float getTickTimer() const { return tickTimer; }
    int getLastCrewDelta() const { return lastCrewDelta; }
    int getLastDelta(int kind) const;

    // Freezes a crewless base; otherwise counts down to the next economy tick.
    void update(float dt);

private:
    bool isResearchRunning() const;
    int getWorkers() const;
    void tick();
    void payStationUpkeep();
    static void addUpkeep(const Station_LibraryObject& definition, int count, int& oreCost, int& energyCost);
    bool consume(int kind);
    void grow();
    void applyColonyBonus(const Station_LibraryObject& definition, float sign);
    void applySoftCap(int kind, const std::array<int, 3>& before);
    void clampAfterTick();
    // Deliveries and refunds: the stock stays within 0..stockCap.
    void addToStock(int kind, int amount);

    bool alive = false;
    bool growthSuspended = false;
    float growthSuspendTimer = 0;
    std::string name;
    std::string displayName;
    std::array<int, 3> stocks{};
    int crewCapacity = 0;
    int crew = 0;
    int crewInStations = 0;
    int extraCapacity = 0;
    int extraCrew = 0;
    std::vector<StationRecord> builtStations;
    std::vector<Station*> attachedStations;
    std::array<float, 3> baseRate{};
    std::array<float, 3> share{0.3333333f, 0.3333333f, 0.3333333f};
    float energyUse = 1.0f;
    float foodUse = 1.0f;
    float researchShare = 0;
    ShareLock shareLock = ShareLock::None;
    std::array<float, 3> specialisationBonus{};
    std::array<float, 3> externalBonus{};
    float growthBonus = 0;
    float tickTimer = tickPeriod;
    int lastCrewDelta = 0;
    std::array<int, 3> lastDelta{};
    std::array<bool, 3> bCannotProduce{};
    ResearchLink* researchManager = nullptr;
    bool bCanResearch = false;
    float requestTimer = 0;
    std::vector<DeliveryRequest> deliveryRequests;
};
