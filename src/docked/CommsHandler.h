#pragma once
// The comms dialog: the full-screen comms window ("Comms.layout", game mode 6) with a mission's dialog or
// a conversation with a contact, and the flight HUD's comms strip ("HUD/Comms") for the remarks of ships
// and the player's wingman commands in ship mode. The window's text is a CommsTranscript, the strip a
// CommsHudStrip and the conversation a CommsConversation; this class draws them into their windows, plays
// their cues and takes the windows' clicks. Made by the game state when it is entered and deleted when it
// exits; the typing sound switch is kept for that whole time.
//
// Edge cases: the window's buttons are bound once and cut on destruction; a character without an image set
// leaves the previous portrait; a HUD message outside ship mode, while one shows, or (unless the player's
// own) in the two seconds after one, is dropped.
#include <memory>

#include "docked/CommsConversation.h"
#include "docked/CommsHudStrip.h"
#include "docked/CommsTranscript.h"
#include "docked/DockedEvents.h"
#include "game/CommsDialog.h"
#include "game/CommsHost.h"

class DataLibrary;

class CommsHandler : public CommsDialog
{
public:
    // The definitions the lines and characters come from (may be null: no lines) and the draw of random
    // numbers (0 to n - 1).
    struct Services
    {
        const DataLibrary* library;
        CommsConversation::Random random;
    };

    CommsHandler(CommsHost& host, Services services);
    ~CommsHandler() override;
    CommsHandler(const CommsHandler&) = delete;
    CommsHandler& operator=(const CommsHandler&) = delete;

    // CommsDialog.
    void update(float seconds) override;
    void openWith(MissionDialog& dialog) override;
    void close() override;
    bool canCommunicateWith(const PhysicalObject* object) const override;
    void openForStation(PhysicalObject* contact, DialogType opening) override;
    void showHudMessage(PhysicalObject* contact, DialogType type, bool fromPlayer) override;

    // The window's buttons.
    void nextEntry();
    void onSoundToggle();

    bool isSoundOn() const { return soundOn; }
    const CommsTranscript& transcript() const { return text; }
    CommsConversation& conversation() { return talk; }

private:
    void subscribeEvents();
    void subscribeChoice(const char* button, DialogType type);
    void subscribePrice(const char* button, const char* caption, std::function<std::string()> price);
    void resetWindow();
    void clearWindow();
    void showPortrait(const Character_LibraryObject* character);
    // The portrait, and the speaker's name as a line of the text.
    void showSpeaker(const Character_LibraryObject* character);
    void updateWindow(float seconds);
    void typeStep(float seconds);
    bool isDialogFinished();
    void animateSoundBars(float seconds);
    void refreshColumns();
    void refreshChoices();
    void choose(DialogType type);
    void fadeOutTypingCues();
    const std::vector<std::string>* dialogLines(DialogType type, std::uint32_t factionHash) const;
    std::string randomLine(DialogType type, std::uint32_t factionHash) const;
    CommsPlayerFacts playerFacts(const CommsContact& contact) const;
    void updateHudStrip(float seconds);
    void showHudContactLine(PhysicalObject* contact, DialogType type);
    void showHudPlayerLine(PhysicalObject* contact, DialogType type);

    CommsHost& host;
    Services services;
    CommsTranscript text;
    CommsHudStrip strip;
    CommsConversation talk;
    std::unique_ptr<CommsContact> contact;
    MissionDialog* mission = nullptr;
    bool soundOn = true;
    float barTimer = 0.0f;
    DockedEvents events;
};
