#pragma once
// What the game state asks of the research manager of the player's faction (which comes with the
// progression code). The player's bases feed the same object through ResearchLink. Owned by the game
// state from the first research call of a game, or the sector file's research list, to the end of that game.
#include <cstdint>
#include <string>
#include <vector>

#include "stations/ResearchLink.h"

class Research_LibraryObject;
class ResearchManager;

class ResearchControl : public ResearchLink
{
public:
    // The identifier hash of the faction the manager serves.
    virtual std::uint32_t getFactionHash() const = 0;
    // Advances the research by the scaled frame time; true when something completed.
    virtual bool update(float scaledSeconds) = 0;
    // Reads a research list (a plain file name of the research folder).
    virtual void loadResearchList(const std::string& name) = 0;
    // Completes the research that the unlock progress already grants.
    virtual void addUnlockedResearch() = 0;
    // The items become research to do, each once.
    virtual void addResearch(const std::vector<const Research_LibraryObject*>& items) = 0;
    // The items are completed at once.
    virtual void completeItems(const std::vector<const Research_LibraryObject*>& items) = 0;
    // The ship (0) or station (1) definition of that identifier hash is recorded as researched.
    virtual void notifyResearch(std::uint32_t definitionHash, int kind) = 0;
    // Every completed item, in the manager's list order.
    virtual std::vector<const Research_LibraryObject*> getCompletedResearch() const = 0;
    // The items completed since the last call; each is handed out once.
    virtual std::vector<const Research_LibraryObject*> takeCompletedResearch() = 0;
    // The items themselves, for the research screen; null when there are none to show.
    virtual ResearchManager* getManager() = 0;
};
