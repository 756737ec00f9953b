/*
 * Registers itself for the render window's events on construction and removes itself on
 * destruction, so the framework singleton and its render window must exist at both moments. The
 * event handlers keep no state and pass the work on to the framework.
 */
#include "framework/KestravaWindowEventListener.h"

#include "framework/OgreFramework.h"

KestravaWindowEventListener::KestravaWindowEventListener()
{
    OgreBites::WindowEventUtilities::addWindowEventListener(OgreFramework::getSingleton().renderWindow, this);
}

KestravaWindowEventListener::~KestravaWindowEventListener()
{
    OgreBites::WindowEventUtilities::removeWindowEventListener(OgreFramework::getSingleton().renderWindow, this);
}

void KestravaWindowEventListener::windowFocusChange(Ogre::RenderWindow*)
{
    OgreFramework& framework = OgreFramework::getSingleton();
    framework.invalidateGui();
    // Key states changed while the focus was elsewhere.
    framework.keyboard->capture();
}

void KestravaWindowEventListener::windowResized(Ogre::RenderWindow*)
{
    OgreFramework::getSingleton().followWindowSize();
}
