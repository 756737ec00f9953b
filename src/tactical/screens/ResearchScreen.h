#pragma once
// The research screen of the tactical mode (sheet "Research"): the research open to the player by
// category, the chosen item with its cost, prerequisite and what it leads to, the running research
// and the queue, the stop buttons, and one research base at a time with the share of its crew that
// researches.
// - Made only while the GUI runs with the sheet loaded (available()); every subscription is cut when
//   the object goes.
// - List rows and the item window carry the research items as user data. The items live as long as the
//   research manager; setResearchManager drops every reference when the manager changes.
// - The research lists are rebuilt every refreshPeriod seconds while the screen is open, so research
//   that became available shows up without reopening it.
// - The shown base is kept by its display name; a name shared by two bases stands for the first.
#include "data/ObjectType.h"
#include "frontend/GuiConnections.h"

#include <string>
#include <vector>

class Base;
class Research;
class ResearchManager;
class ResearchScreenHost;

class ResearchScreen
{
public:
    static constexpr float refreshPeriod = 2.5f;

    static bool available();
    explicit ResearchScreen(ResearchScreenHost& host);

    void setResearchManager(ResearchManager* manager);
    ResearchManager* getResearchManager() const { return researchManager; }

    // Shows the sheet; false (with the refusal cue) without research to show.
    bool openResearchScreen();
    // One refresh of the open screen; false when the manager is gone and the screen must be left.
    bool refreshResearchScreen(float frameSeconds);

    void clearResearchLists();
    void rebuildResearchLists();
    // Ship or Station; any other kind shows ships.
    void setResearchCategory(ObjectType category);
    void refreshResearchCategory();
    void enableResearchCategoryButtons();
    ObjectType getResearchCategory() const { return researchCategory; }

    void showResearchItemOfList(const std::string& listPath);
    void fillResearchItem(Research& item);
    void queueShownResearch();
    Research* getShownResearch() const;

    // The research bases; true when fewer than two.
    bool collectResearchBases(std::vector<Base*>& bases);
    Base* getShownResearchBase() const;
    void showResearchBase(Base* base, bool withCue);
    void fillResearchHolder(Base* base, bool withCue);
    void clearResearchHolder();
    void showFirstResearchBase();
    void showNextResearchBase();
    void showPreviousResearchBase();
    void onResearchShareChanged();

private:
    void subscribe();
    void showResearchItem(Research& item);
    void addListRow(const std::string& listPath, const std::string& text, Research* item);
    void refreshQueueList();
    // The base after (step 1) or before (step -1) the shown one, wrapping; the first when none is shown.
    void stepResearchBase(int step);

    ResearchScreenHost& host;
    ResearchManager* researchManager = nullptr;
    ObjectType researchCategory = ObjectType::Ship;
    float listRefillTimer = 0.0f;
    GuiConnections connections;
};
