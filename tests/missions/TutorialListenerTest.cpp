// The tutorial listener's frame report: the held key with its modifiers as a key event and as a command input,
// every frame (also with no key), and nothing while the world is paused.
#include "missions/TutorialListener.h"
#include "game/TutorialHost.h"

#include <OIS/OISKeyboard.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands in for the game and writes the two kinds of report into one list, so their order can be
// checked as well as their content. The other methods do nothing or return a fixed answer.
class RecordingTutorialHost : public TutorialHost
{
public:
    void requestTransition(PendingTransition) override {}
    void returnToMainMenu() override {}
    bool saveNamed(const std::string&, bool) override { return false; }
    void playCue(InterfaceSoundCues::Cue) override {}
    void fadeOutCue(InterfaceSoundCues::Cue, float) override {}
    const OptionSettings* settings() const override { return nullptr; }
    GameMode getGameMode() const override { return GameMode::Ship; }

    bool isPaused() const override { return paused; }
    HeldInput readHeldInput() const override { return held; }
    void notifyMissionsKey(int key, bool shift, bool ctrl, bool alt) override
    {
        // Modifiers are added only when held and always in the order shift, ctrl, alt, which the
        // expected texts must follow.
        calls.push_back("key " + std::to_string(key) + (shift ? " shift" : "") + (ctrl ? " ctrl" : "") +
                        (alt ? " alt" : ""));
    }
    void notifyMissionsCommand(int input, int modifier) override
    {
        calls.push_back("command " + std::to_string(input) + " " + std::to_string(modifier));
    }

    // The test changes these two fields between frames, and the listener reads them through
    // isPaused() and readHeldInput().
    bool paused = false;
    HeldInput held;
    std::vector<std::string> calls;
};

} // namespace

TEST(TutorialListenerTest, ReportsTheHeldInputEveryFrameUnlessTheWorldIsPaused)
{
    RecordingTutorialHost host;
    TutorialListener listener(host, nullptr);
    const Ogre::FrameEvent frame{};
    EXPECT_TRUE(listener.frameStarted(frame));
    host.held = {OIS::KC_SPACE, 1, true, true, false};
    listener.frameStarted(frame);
    host.paused = true;
    listener.frameStarted(frame);
    // Three frames give four entries: the first reports key 0 because nothing is held, the second
    // reports space, which is 57 in OIS, and the paused third adds nothing. In each frame the key
    // comes before the command.
    const std::vector<std::string> expected = {"key 0", "command 0 0", "key 57 shift ctrl", "command 57 1"};
    EXPECT_EQ(host.calls, expected);
}
