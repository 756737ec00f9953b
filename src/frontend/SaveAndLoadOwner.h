#pragma once
// What the load-game screen asks of the app state that opened it (the main menu or the running
// game): start the save that the framework's pending fields name, and leave the screen by the
// state's own back action. Only the game makes quick saves.
#include <string>

class SaveAndLoadOwner
{
public:
    virtual ~SaveAndLoadOwner() = default;
    // The menu pushes the game state, which loads the pending save; the game loads it in place.
    virtual void loadPendingSave() = 0;
    // Cancel on the load screen: the owner calls SaveAndLoad::back and leaves when it answers false.
    virtual void back() = 0;
    virtual void quickSave(const std::string&) {}
};
