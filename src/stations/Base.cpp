#include "stations/Base.h"

#include <algorithm>

int Base::getResource(int type) const
{
    return type >= Energy && type <= Crew ? stocks[static_cast<size_t>(type)] : 0;
}

void Base::addResourceByType(int type, int amount)
{
    if (type >= Energy && type <= Crew)
        stocks[static_cast<size_t>(type)] += amount;
}

void Base::takeResource(int type, int& amount)
{
    if (type < Energy || type > Crew)
        return;
    int& stock = stocks[static_cast<size_t>(type)];
    if (type != Crew) {
        const int taken = std::min(stock, amount);
        stock -= taken;
        amount = taken;
        return;
    }
    int needed = amount;
    const int fromReserve = std::min(std::max(crewReserve, 0), needed);
    crewReserve -= fromReserve;
    needed -= fromReserve;
    if (stock < needed) {
        amount -= needed - stock;
        stock = 0;
        return;
    }
    stock -= needed;
}
