#pragma once
// The base management screen of the tactical mode (sheet "Base"): one of the player's bases with its
// crew, yields, stocks and the changes of the last cycle; the three linked sliders that divide the
// workers between energy, food and ore (one share lockable; a kind the base cannot produce stays locked),
// the research share, the platforms' upkeep and the colony bonuses, and the requests for deliveries
// from another of the player's bases.
// - Made only while the GUI runs with the sheet loaded (available()); every subscription is cut when
//   the object goes.
// - Shares, the lock and the requests live in the base; the screen keeps only the request target, as
//   the user data of "Base/Main/frmRequestResources/txtBase". A base that leaves the world is dropped
//   from there through onBaseRemoved; a new screen starts with no target, as the sheet outlives the
//   world of the screen before.
// - Writing a slider or a lock box fires its handler again; the handlers find nothing to change then.
// - Colony bonuses are shown rounded to the nearest hundredth of a percent, so 0.15 reads 15.
#include "frontend/GuiConnections.h"
#include "stations/Base.h"
#include "tactical/screens/BaseScreenHost.h"

#include <string>
#include <vector>

class BaseScreen
{
public:
    // What a slider's move did to the shares.
    enum class ShareMove { Unchanged, Refused, Moved };

    static bool available();
    explicit BaseScreen(BaseScreenHost& host);

    // Shows the sheet for the selection base, choosing the one nearest the camera when none is
    // selected; false (with the refusal cue) when the player has no base. The caller then gives the screen
    // the input (mouse mode, mouse-over window, screen code, the selection brought in line).
    bool openBaseScreen();
    // One refresh of the open screen; false (after leaving for the main screen) without a selection base.
    bool refreshBaseScreen();
    void onBaseListClicked();

    // Moves one of the three work shares (Energy, Food or Ore) to the position by the lock rules.
    static ShareMove moveShare(Base& base, Base::Resource kind, float position);
    void onShareChanged(Base::Resource kind);
    void onResearchShareChanged();
    void onLockChanged(Base::Resource kind);
    void refreshLockBoxes(bool cue);
    void refreshShareSliders(bool cue);
    bool isAnyLockBoxChecked() const;

    Base* getRequestTarget() const;
    void setRequestTarget(Base* target);
    void clearRequestTarget();
    void initRequestTarget();
    // The candidates for the request target; true when the choice is settled already (none, or one
    // that becomes the target).
    bool collectRequestTargets(std::vector<Base*>& candidates);
    void previousRequestTarget();
    void nextRequestTarget();
    void refreshRequestPanel();
    // "s " and the count of the target's open requests of the kind, when there are any.
    static std::string requestButtonSuffix(Base::Resource kind, const Base& target);
    void requestResource(Base::Resource kind);
    void clearRequests();
    void onBaseRemoved(const Base* base);

private:
    void subscribe();
    void subscribeShares();
    void subscribeRequests();
    std::vector<Base*> requestCandidates();
    void stepRequestTarget(int step);
    void refreshProduction(const Base& base);
    void refreshStations(const Base& base);
    void refreshResearch(const Base& base);

    BaseScreenHost& host;
    GuiConnections connections;
};
