#pragma once
// The sway of the HUD's centre window ("HUD/CenterParent") with the ship's turns: pixel offsets of its
// position (its scales kept) and a turn about the screen's normal. The values are kept, and applied to
// the window when there is one.
namespace CEGUI {
class Window;
}

class HudSway
{
public:
    void setWindow(CEGUI::Window* centreWindow);
    void setXOffset(float pixels);
    void setYOffset(float pixels);
    void setRotation(float degrees);
    // Offsets 0 and no turn.
    void reset();

    float getXOffset() const { return xOffset; }
    float getYOffset() const { return yOffset; }
    float getRotation() const { return rotation; }

private:
    void applyPosition();

    CEGUI::Window* window = nullptr;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    float rotation = 0.0f;
};
