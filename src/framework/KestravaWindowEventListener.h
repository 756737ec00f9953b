#pragma once
// Refreshes the GUI and the keyboard state when the render window gains or loses the focus, and
// makes the viewport, the GUI's display size and the mouse area follow the window's size.
// Created at the end of the framework's start-up, which owns it; registers itself with the
// framework's render window and unregisters on destruction.
#include <OgreWindowEventUtilities.h>

class KestravaWindowEventListener : public OgreBites::WindowEventListener
{
public:
    KestravaWindowEventListener();
    ~KestravaWindowEventListener() override;

    KestravaWindowEventListener(const KestravaWindowEventListener&) = delete;
    KestravaWindowEventListener& operator=(const KestravaWindowEventListener&) = delete;

    void windowFocusChange(Ogre::RenderWindow* renderWindow) override;
    void windowResized(Ogre::RenderWindow* renderWindow) override;
};
