#pragma once
// The economy of a base: its name and its stocks of energy, food, ore and crew (with a crew reserve).
// Resource types: 0 energy, 1 food, 2 ore, 3 crew; other types are not stocked.

#include <array>
#include <string>

class Base
{
public:
    enum Resource { Energy = 0, Food = 1, Ore = 2, Crew = 3 };

    explicit Base(const std::string& name) : name(name) {}

    const std::string& getName() const { return name; }
    int getResource(int type) const;
    int getCrewReserve() const { return crewReserve; }
    void setCrewReserve(int value) { crewReserve = value; }
    // Energy, food and ore add to their stock; crew to the crew stock; other types do nothing.
    void addResourceByType(int type, int amount);
    // Energy, food and ore: at most the stock is taken (the amount is lowered to it). Crew draws on the
    // reserve first, then the main stock; a shortfall lowers the amount. Other types take nothing.
    void takeResource(int type, int& amount);

private:
    std::string name;
    std::array<int, 4> stocks{};
    int crewReserve = 0;
};
