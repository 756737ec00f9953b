/*
 * Does the counting for one bay. Every addition ends in addTo, which limits it by the space left
 * across all counters, reduces the caller's amount and blends the price. Amounts are passed by
 * reference, so a transfer between bays needs no separate step for the remainder.
 */
#include "objects/CargoBay.h"

#include <numeric>

int CargoBay::getTotal() const
{
    return std::accumulate(counters.begin(), counters.end(), 0);
}

const int* CargoBay::getCounter(int cargoType) const
{
    return cargoType == type && isResource(type) ? &counters[static_cast<size_t>(type)] : nullptr;
}

void CargoBay::addTo(int& counter, int& amount, float price)
{
    const int old = counter;
    // With capacity 50 and a total of 45, an amount of 8 adds 5 and leaves 3 with the caller.
    const int space = capacity - getTotal();
    if (space > amount) {
        counter += amount;
        amount = 0;
    } else {
        amount -= space;
        counter += space;
    }
    // An old count below 1 cannot serve as divisor. Otherwise 5 units at 3 added to 10 at 1 give 1
    // + 2 * 5 / 10 = 2.
    if (old < 1)
        priceMultiplier = price;
    else
        priceMultiplier += (price - priceMultiplier) * static_cast<float>(counter - old) / static_cast<float>(old);
}

void CargoBay::add(int cargoType, int& amount, float price)
{
    if (cargoType == type)
        addByType(cargoType, amount, price);
}

void CargoBay::addByType(int cargoType, int& amount, float price)
{
    if (isResource(cargoType))
        addTo(counters[static_cast<size_t>(cargoType)], amount, price);
}

bool CargoBay::takeFrom(CargoBay& other)
{
    if (!isResource(type))
        return other.isEmpty();
    // A reference into the other bay: what does not fit simply stays there.
    int& offered = other.counters[static_cast<size_t>(type)];
    addByType(type, offered, other.priceMultiplier);
    return other.isEmpty();
}

int CargoBay::remove(int cargoType)
{
    if (cargoType != type || !isResource(type))
        return 0;
    const int taken = counters[static_cast<size_t>(type)];
    // The price multiplier stays, but the next addition to the emptied counter replaces it.
    counters[static_cast<size_t>(type)] = 0;
    return taken;
}

void CargoBay::fill()
{
    if (isResource(type))
        counters[static_cast<size_t>(type)] = capacity;
}

void CargoBay::clear()
{
    for (size_t i = 0; i < 4; ++i)
        counters[i] = 0;
    priceMultiplier = 1;
}

void CargoBay::read(const XmlNode* element)
{
    // The order must match the counter indexes 0 to 3.
    static const char* const names[] = {"energy", "food", "ore", "crew"};
    for (size_t i = 0; i < 4; ++i)
        if (const XmlNode* child = findChild(element, names[i]))
            counters[i] = readXmlInt(child);
    if (const XmlNode* price = findChild(element, "priceMultiplier"))
        priceMultiplier = readXmlReal(price);
}
