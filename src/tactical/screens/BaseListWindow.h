#pragma once
// The list of the player's bases that the base and build screens show in their "Bases" frame. With one
// base or none the frame is hidden and the list left empty; otherwise one row per base (its display
// name, the base as user data). A refill chooses the row at the position chosen before, when the new
// list is that long.
#include <string>
#include <vector>

class Base;

class BaseListWindow
{
public:
    static void fill(const std::string& listPath, const std::string& framePath, const std::vector<Base*>& bases);
    // The base of the chosen row, or null.
    static Base* chosenBase(const std::string& listPath);
    static void choose(const std::string& listPath, Base* base);
};
