#pragma once
// The base information sheet ("OverworldBaseInfo"), opened over the map for the selected base: the ships the base
// keeps (its defence and mining crews, then the ships it has sent onto the map) and the missions on its board,
// for reading only. The map never builds a board for the sheet: a board belongs to the player's stay at the base,
// so the sheet lists the one the player last saw there, and none once the player has launched.
//
// Edge cases: a base without ships or without a board shows an empty list; the sheet's layout missing leaves the
// GUI as it was and reports false.
#include <string>
#include <vector>

class BaseOverworldObject;

class BaseInfoSheet
{
public:
    static std::vector<std::string> shipRows(const BaseOverworldObject& base);
    static std::vector<std::string> missionRows(const BaseOverworldObject& base);
    // Fills both lists with the base's rows and makes the sheet the GUI's sheet.
    static bool show(const BaseOverworldObject& base);
    // Makes the sheet the GUI's sheet again as it was last filled (the map resumed with the sheet open).
    static bool showAgain();
};
