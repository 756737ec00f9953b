#pragma once
// What the screen effect manager needs of the program's screen besides the viewport: hiding the GUI
// sheet under a fade and rendering a frame at once. FrameworkScreenServices answers it in the game.

class ScreenServices
{
public:
    virtual ~ScreenServices() = default;

    // Hides the GUI sheet when it is visible; true when it was.
    virtual bool hideGuiSheet() = 0;
    virtual void renderOneFrame() = 0;
};
