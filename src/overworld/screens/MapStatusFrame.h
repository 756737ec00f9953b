#pragma once
// The map screen's status frame "Overworld/unifiedHealthAndTime": the player's credits, the wanted warning,
// the player ship's health, the distress and time dilation boxes with their ACTIVE / INACTIVE labels and a
// running light of ten dots that steps every 0.05 s of frame time (ten times slower while time dilation
// runs). Refreshed every map frame while no sub-screen is open; the boxes always mirror the state they show.
//
// Edge cases: a long frame still steps the light by one dot only (the dot timer restarts at the period, it
// does not carry over); after the tenth step the light is back at dot 0.
#include <string>

// What the frame shows of the player, read by the overworld each frame.
struct MapStatus
{
    std::string creditsText;
    bool wanted = false;
    std::string wantedText;
    float healthFraction = 0.0f;
    // Time dilation running or ramping, as the game state reports it.
    bool timeDilationActive = false;
};

class MapStatusFrame
{
public:
    static constexpr float dotPeriod = 0.05f;

    void updateStatusFrame(const MapStatus& status, float frameSeconds);
    void updateTimeDilationBox(bool active);
    void stepTimeDots(float frameSeconds, bool timeDilationActive);
    void updateDistressText();

    int getLitDot() const { return litDot; }
    static std::string dotPath(int index);

private:
    float dotTimer = dotPeriod;
    int litDot = 0;
};
