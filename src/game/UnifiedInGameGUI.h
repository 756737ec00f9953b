#pragma once
// UnifiedInGameGUI: the status panel that the space modes share ("unifiedHealthAndTime" on the "HUD",
// "ShipSwitch", "Tactical" and "FormationManager" sheets) and the five-slot list of watched objects on the
// "HUD" and "Tactical" sheets.
// - Owned by the game state, made when first needed; the game state hands it the tactical and ship
//   controllers, the current ship, the command ship's ability handler and every removed object, and steps it
//   in ship and tactical mode with the scaled frame time.
// - The panel is written on the sheet that is shown (see updateSheetPrefix); the watched list on the
//   "Tactical" sheet in tactical mode and on "HUD" otherwise. Both watched sheets always hold the same slots.
// - Edge cases: without a player ship the credits and health stay as they were; slot 5 is filled only by
//   its own watch button; the same object may fill several slots.
#include <CEGUI/Event.h>

#include <array>
#include <string>
#include <vector>

class FlightTargetLink;
class PanelHost;
class PhysicalObject;
class Ship;
class ShipActiveUpgradeHandler;
class TacticalMode;

class UnifiedInGameGUI
{
public:
    static constexpr int slotCount = 5;
    static constexpr float dotPeriod = 0.05f;
    static constexpr float watchPeriod = 0.2f;
    static constexpr float dilationLength = 2.0f;
    static constexpr const char* litDot = "zlGUI_dot_4/zlGUI_dot_4";
    static constexpr const char* unlitDot = "zlGUI_dot_1/zlGUI_dot_1";

    UnifiedInGameGUI(PanelHost& host, TacticalMode* tactical);
    ~UnifiedInGameGUI();
    UnifiedInGameGUI(const UnifiedInGameGUI&) = delete;
    UnifiedInGameGUI& operator=(const UnifiedInGameGUI&) = delete;

    void setTactical(TacticalMode* controller) { tactical = controller; }
    void setShipController(FlightTargetLink* controller) { shipController = controller; }
    void setCurrentShip(Ship* ship);
    void setAbilityHandler(ShipActiveUpgradeHandler* handler) { abilityHandler = handler; }

    void update(float seconds);
    // Fills the first empty one of slots 1 to 4; nothing when they are all full.
    void watchObject(PhysicalObject* object);
    void onObjectRemoved(PhysicalObject* object);
    void clearAllWatched();
    void reset() { clearAllWatched(); }
    void showOverworldFrame();
    void hideOverworldFrame();

    // The GUI handlers (slots numbered 1 to 5).
    void toggleWatchSlot(int slot);
    void focusWatched(int slot);
    void onTimeDilationClicked();

    const std::string& getSheetPrefix() const { return sheetPrefix; }
    PhysicalObject* getWatched(int slot) const { return watched[slot - 1]; }
    unsigned getDotIndex() const { return dotIndex; }

private:
    void bindEvents();
    void subscribe(const std::string& path, const CEGUI::String& event, void (UnifiedInGameGUI::*handler)(int),
                   int slot);
    void updateSheetPrefix();
    void refreshCommandIcon();
    void refreshCreditsAndHealth();
    void refreshWanted();
    void stepRunningLight();
    void refreshTimeDilation();
    void stepWatchedList();
    void refreshSlot(const PhysicalObject* object, const std::string& path);
    void setWatched(PhysicalObject* object, int slot);
    void clearWatchedSlot(int slot);
    std::string panelPath(const std::string& child) const;
    PhysicalObject* watchCandidate() const;

    PanelHost& host;
    TacticalMode* tactical;
    FlightTargetLink* shipController = nullptr;
    Ship* currentShip = nullptr;
    ShipActiveUpgradeHandler* abilityHandler = nullptr;
    float dotTimer = dotPeriod;
    unsigned dotIndex = 0;
    float frameTime = 0.0f;
    std::string sheetPrefix = "HUD";
    float watchTimer = watchPeriod;
    std::array<PhysicalObject*, slotCount> watched{};
    bool overworldFrameHidden = false;
    std::vector<CEGUI::Event::Connection> connections;
};
