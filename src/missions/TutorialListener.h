#pragma once
// TutorialListener: feeds the held keyboard input to the missions every rendered frame, so that tutorial
// objectives can wait for a key or a bound command. An engine frame listener, registered with the engine's
// root for its life; nothing is reported while the world is paused.
#include <OgreFrameListener.h>

#include "game/TutorialControl.h"
#include "game/TutorialHost.h"

namespace Ogre {
class Root;
}

class TutorialListener : public TutorialControl, public Ogre::FrameListener
{
public:
    // The root may be null (no engine): the listener then only reports when called.
    TutorialListener(TutorialHost& host, Ogre::Root* root);
    ~TutorialListener() override;
    TutorialListener(const TutorialListener&) = delete;
    TutorialListener& operator=(const TutorialListener&) = delete;

    bool frameStarted(const Ogre::FrameEvent& event) override;
    void reportInput(const TutorialHost::HeldInput& input);

private:
    TutorialHost& host;
    Ogre::Root* root;
};
