#pragma once
// The interface sound cues: one play operation per cue of the menus and HUDs. Created by the first
// state that needs it and kept by the framework, which never deletes it; reachable through
// instance(). Each cue's sound is made from its sound definition on first use; cues stay silent
// while they are disabled or the framework's sound system has not started.
#include <map>
#include <string>

namespace Ogre {
class SceneManager;
}
namespace platform {
class Sound;
}

class InterfaceSoundCues
{
public:
    explicit InterfaceSoundCues(Ogre::SceneManager* sceneManager);
    ~InterfaceSoundCues();

    InterfaceSoundCues(const InterfaceSoundCues&) = delete;
    InterfaceSoundCues& operator=(const InterfaceSoundCues&) = delete;

    static InterfaceSoundCues* instance();

    // Stays off whatever the argument while the sound system has not started.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled; }
    void setVolume(float volume);

    void playGoToPoint();
    void playTacticalMenuEnter();
    void playTacticalReturn();
    void playScroll();
    void playListBoxItemSelect();
    void playNewGame();
    void playSelect();
    void playDeny00();
    void playConfirm01();
    void playResearchComplete();
    void playGameSave();

private:
    void play(const std::string& cueName);
    platform::Sound* soundFor(const std::string& cueName);

    Ogre::SceneManager* sceneManager;
    std::map<std::string, platform::Sound*> sounds;
    bool enabled = false;
    float volume = 1.0f;
};
