#pragma once
// LoadFailureNotice: the line on the main menu that tells the player why a game could not be loaded.
// The game state reports a missing or malformed save or sector file and returns to the menu; the notice
// waits on the menu's sheet, naming the file, until the player clicks it away or the next report
// replaces its text. Needs the GUI with the "MainMenu" layout; without it nothing is shown.
#include <string>

class LoadFailureNotice
{
public:
    static constexpr const char* windowPath = "MainMenu/txtLoadFailure";

    static void show(const std::string& message);
};
