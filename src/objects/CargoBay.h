#pragma once
// A cargo bay: counters of the six trade resources (0 energy, 1 food, 2 ore, 3 crew, 4 weapons, 5 narcotics)
// up to one capacity, and one price multiplier that remembers what the stored goods were worth. The bay has
// one resource type: the operations that name a type act only when it is the bay's own, except addByType.
// Adding never takes the total past the capacity; what does not fit stays in the caller's amount. The price
// multiplier blends towards the offered one by the share added to the OLD count of that resource (10 units at
// 2 added to 10 at 1 give 2; 20 give 3); an empty counter simply takes the offered multiplier.

#include "framework/XmlRead.h"

#include <array>

class CargoBay
{
public:
    static constexpr int resourceTypes = 6;

    CargoBay(int type, int capacity) : type(type), capacity(capacity) {}

    int getType() const { return type; }
    int getCapacity() const { return capacity; }
    int getTotal() const;
    bool isEmpty() const { return getTotal() < 1; }
    bool isFull() const { return getTotal() >= capacity; }
    // The counter of that type when it is the bay's type; null otherwise.
    const int* getCounter(int cargoType) const;
    // The amount of the bay's own type.
    int getAmount() const { return isResource(type) ? counters[static_cast<size_t>(type)] : 0; }
    float getPriceMultiplier(int cargoType) const { return cargoType == type ? priceMultiplier : 1; }

    // Adds to the bay's own type only; another type leaves bay and amount alone.
    void add(int cargoType, int& amount, float price);
    // Adds to the counter of any type 0 to 5.
    void addByType(int cargoType, int& amount, float price);
    // Moves what fits of the other bay's goods of this bay's type in; true when the other bay is then empty.
    bool takeFrom(CargoBay& other);
    // The held amount of that type, which becomes 0; 0 when the type is not the bay's.
    int remove(int cargoType);
    void fill();
    // Energy, food, ore and crew to 0 and the price multiplier to 1; weapons and narcotics stay.
    void clear();
    // "energy", "food", "ore", "crew" and "priceMultiplier" children, each only when present.
    void read(const XmlNode* element);

private:
    static bool isResource(int cargoType) { return cargoType >= 0 && cargoType < resourceTypes; }
    void addTo(int& counter, int& amount, float price);

    int type;
    int capacity;
    std::array<int, resourceTypes> counters{};
    float priceMultiplier = 1;
};
