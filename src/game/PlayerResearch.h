#pragma once
// The research of the player's faction as the game state and the bases see it: owns the research
// manager of the game and answers the game state's research calls with the manager's operations,
// handing definitions across (the world unlocks by definition). The completion cue goes to the
// interface cues of the mode host.
#include "data/ResearchCue.h"
#include "data/ResearchManager.h"
#include "game/ResearchControl.h"

class ModeHost;

class PlayerResearch : public ResearchControl, private ResearchCue
{
public:
    struct Services
    {
        const DataLibrary& library;
        UnlockManager& unlocks;
        int startKind;
    };

    PlayerResearch(ModeHost& host, std::uint32_t factionHash, const Services& services);

    bool isResearching() const override;
    void addResearchPoints(float points) override;
    std::string getCurrentResearchName() const override;
    int getCurrentResearchPercent() const override;
    std::string getFirstQueuedResearchName() const override;

    std::uint32_t getFactionHash() const override;
    bool update(float scaledSeconds) override;
    void loadResearchList(const std::string& name) override;
    void addUnlockedResearch() override;
    void addResearch(const std::vector<const Research_LibraryObject*>& items) override;
    void completeItems(const std::vector<const Research_LibraryObject*>& items) override;
    void notifyResearch(std::uint32_t definitionHash, int kind) override;
    std::vector<const Research_LibraryObject*> getCompletedResearch() const override;
    std::vector<const Research_LibraryObject*> takeCompletedResearch() override;
    ResearchManager* getManager() override { return &manager; }

private:
    void playResearchComplete() override;

    ModeHost& host;
    ResearchManager manager;
};
