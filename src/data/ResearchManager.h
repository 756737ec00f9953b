#pragma once
// The research of the player's faction in one running game: the known items, the one in progress, a
// queue of items waiting to start, and the items completed since the completions were last taken.
// - Items are owned, kept in order of addition, at most one per research ID, and live as long as the
//   manager; the queue, the completed list and the current item only refer to them.
// - Nothing here unlocks the researched ships and stations: the owner takes the completions
//   (takeCompleted) after update() reports one and after the completing operations, and hands them on.
// - Items whose definition asks to be kept for instant action are recorded with the unlock manager as
//   they are added; addUnlockedResearch() brings them back, completed, in a later game.
// - A research list is a plain file name under the research folder of the start kind; any other
//   name, a missing file or a malformed one adds nothing.
// Costs: lookups walk the items, which a game holds by the dozen.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "data/Research.h"

class DataLibrary;
class Research_LibraryObject;
class ResearchCue;
class UnlockManager;

class ResearchManager
{
public:
    struct Services
    {
        const DataLibrary& library;
        UnlockManager& unlocks;
        ResearchCue& cue;
        // The start kind of the game, which chooses the folder of research lists.
        int startKind;
    };

    ResearchManager(std::uint32_t owner, const Services& services);
    ~ResearchManager();
    ResearchManager(const ResearchManager&) = delete;
    ResearchManager& operator=(const ResearchManager&) = delete;

    std::uint32_t getOwner() const { return owner; }

    // Idle: the queue's first item becomes current, and false (no completion test in that call).
    // Researching: finishes the current item with the cue when it is complete; true then.
    bool update(float seconds);
    void addPoints(float amount);
    // A complete item is ignored; idle, the item becomes current; else it is queued once.
    void startResearch(Research& item);
    // Drops the last queued item; with an empty queue the current research stops instead.
    void dropLastQueued();
    // Empties the queue and stops the current research; the items keep their points.
    void clearQueue();

    bool isResearching() const { return current_ != nullptr; }
    Research* current() const { return current_; }
    std::string currentName() const;
    int currentPercent() const;
    bool isEmpty() const { return items.empty(); }
    const std::list<Research*>& queued() const { return queue; }

    Research* findResearch(std::uint32_t researchId) const;
    // The item of that definition, made when missing; none without a definition.
    Research* addResearch(const Research_LibraryObject* definition);
    void loadResearchList(const std::string& name);
    // Adds the research the unlock progress holds, then passes every complete item to the completed
    // list again (earlier completions included) and leaves no research current.
    void addUnlockedResearch();
    void completeMatching(std::uint32_t objectId, ResearchType type);
    void completeInstantly(Research& item);
    std::vector<Research*> takeCompleted();

    // True for hash 0, or when a complete item researches that object.
    bool isObjectResearched(std::uint32_t objectId) const;
    std::vector<Research*> availableResearch() const;
    // Name of the first item that requires that object ("Unlocks:"); "N/A" when none.
    std::string nameForRequiredObject(std::uint32_t objectId) const;
    // Name of the item with that research ID; "N/A" when none.
    std::string nameForResearchId(std::uint32_t researchId) const;
    // Name of the first item that researches that object ("Requires:"), else of the item whose research
    // ID is that hash; "N/A" when neither exists.
    std::string nameForResearchedObject(std::uint32_t objectId) const;
    // Every complete item, in the order of addition.
    std::vector<Research*> completedItems() const;
    const std::vector<std::unique_ptr<Research>>& getItems() const { return items; }

private:
    void finishCurrent(bool withCue);

    std::uint32_t owner;
    Services services;
    std::vector<std::unique_ptr<Research>> items;
    std::list<Research*> queue;
    std::vector<Research*> completed;
    Research* current_ = nullptr;
};
