/*
 * Runs the comms window and the HUD message strip: it turns clicks into conversation moves,
 * advances the text according to the game mode and copies the result into the GUI. The
 * conversation and this handler share one transcript: the conversation adds its lines there,
 * typeStep and nextEntry bring them out, and refreshColumns copies them to the window.
 * isDialogFinished decides between animating the speaker's sound bars and letting a pending reply
 * be said. The window serves either a mission dialog or a contact, so opening for one drops the
 * other. The strip keeps its own text and timing.
 */
#include "docked/CommsHandler.h"

#include <CEGUI/CEGUI.h>

#include "data/Character_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Dialog_LibraryObject.h"
#include "docked/ObjectCommsContact.h"
#include "framework/GuiHelpers.h"
#include "game/MissionDialog.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"

namespace {

const char* const leftText = "Comms/MainFrame/leftText";
const char* const rightText = "Comms/MainFrame/rightText";
const char* const portrait = "Comms/Portrait/Portrait";
const char* const portraitName = "Comms/Portrait/txtName";
const char* const portraitTitle = "Comms/Portrait/txtTitle";
const char* const soundUpper = "Comms/LeftFrame/imgSoundUpper";
const char* const soundLower = "Comms/LeftFrame/imgSoundLower";
const char* const nextButton = "Comms/RightFrame/btnNext";
const char* const soundOnButton = "Comms/RightFrame/btnSoundOn";
const char* const soundOffButton = "Comms/RightFrame/btnSoundOff";
const char* const hudStripWindow = "HUD/Comms";
const char* const hudText = "HUD/Comms/leftText";
const char* const hudPortraitFrame = "HUD/Comms/PortraitFrame";
const char* const hudPortrait = "HUD/Comms/PortraitFrame/imgPortrait";
const char* const hudName = "HUD/Comms/PortraitFrame/txtName";
// A GUI text tag with alpha first, then red, green and blue; the text joined on after it is drawn
// in that colour.
const char* const yellow = "[colour='FFFFFF00']";

// Seconds put on the transcript's timer when the window opens; once text has run out,
// isDialogFinished sets the timer to the typing interval instead.
constexpr float openingDelay = 0.5f;
constexpr float barFrameSeconds = 0.075f;
constexpr int barFrames = 8;
constexpr float textCueFadeSeconds = 0.2f;

// The choice buttons with their dialog types; the blanks are never enabled.
struct Choice
{
    const char* button;
    DialogType type;
};
// One table drives both the click bindings and the enabling, so a new choice needs just one row
// here. A row with type None gets no click handler.
const Choice choiceButtons[] = {
    {"Comms/PlayerCommsFrame/btnInsult", DialogType::Insult},
    {"Comms/PlayerCommsFrame/btnCompliment", DialogType::Compliment},
    {"Comms/PlayerCommsFrame/btnDemandPayment", DialogType::DemandPayment},
    {"Comms/PlayerCommsFrame/btnGivePayment", DialogType::GivePayment},
    {"Comms/PlayerCommsFrame/btnDemandCargo", DialogType::DemandCargo},
    {"Comms/PlayerCommsFrame/btnGiveCargo", DialogType::GiveCargo},
    {"Comms/PlayerCommsFrame/btnOfferProtection", DialogType::OfferProtection},
    {"Comms/PlayerCommsFrame/btnRequestProtection", DialogType::RequestProtection},
    {"Comms/PlayerCommsFrame/btnOfferRepair", DialogType::OfferRepair},
    {"Comms/PlayerCommsFrame/btnRequestRepair", DialogType::RequestRepair},
    {"Comms/PlayerCommsFrame/btnDockRequest", DialogType::RequestDock},
    {"Comms/PlayerCommsFrame/btnBlank1", DialogType::None},
    {"Comms/PlayerCommsFrame/btnBlank2", DialogType::None},
};

// The GUI library names an image by its imageset and its name within it.
std::string imageName(const std::string& imageset, const std::string& image)
{
    return imageset + "/" + image;
}

std::string imageOf(const Character_LibraryObject& character)
{
    return imageName(character.imageSetName, character.imageName);
}

// An image the GUI does not know (a character naming art that is missing) leaves the window as it was.
void setImage(const std::string& path, const std::string& image)
{
    // An empty name skips the check and is set as it is, which is how callers clear a picture.
    if (!image.empty() && !isImageDefined(image))
        return;
    getWindow(path)->setProperty("Image", image);
}

Ship* asShip(PhysicalObject* object)
{
    // The type check is what makes the static_cast below valid; null and objects of other types
    // give null.
    if (!object || object->getObjectType() != ObjectType::Ship)
        return nullptr;
    return static_cast<Ship*>(object);
}

} // namespace

// Members are built in the order the header declares them, so host, services and text exist before
// talk takes them. The parameter has been moved from by then, hence this->services.random. The
// callbacks hold this, which stays valid because the handler cannot be copied.
CommsHandler::CommsHandler(CommsHost& host, Services services)
    : host(host), services(std::move(services)),
      talk({host, text, [this](DialogType type, std::uint32_t faction) { return dialogLines(type, faction); },
            this->services.random, [this](const Character_LibraryObject* c) { showSpeaker(c); },
            [this](const CommsContact& c) { return playerFacts(c); }})
{
    subscribeEvents();
}

CommsHandler::~CommsHandler()
{
    // The bound handlers capture this, so they are cut before the members they use are destroyed.
    events.disconnectAll();
}

// ---- Buttons -----------------------------------------------------------------------------------

void CommsHandler::subscribeEvents()
{
    for (const Choice& choice : choiceButtons) {
        if (choice.type != DialogType::None)
            subscribeChoice(choice.button, choice.type);
    }
    // The price functions run when the mouse enters, not at binding time, so they show the amounts
    // of that moment. They are bound before a contact exists and must cope with having none.
    subscribePrice("Comms/PlayerCommsFrame/btnDemandPayment", "DEMAND PAYMENT",
                   [this] { return "+" + std::to_string(host.ransomAmount(contact ? contact->object() : nullptr)); });
    subscribePrice("Comms/PlayerCommsFrame/btnGivePayment", "GIVE PAYMENT",
                   [this] { return "-" + std::to_string(contact ? playerFacts(*contact).creditValue : 0); });
    // Without a price function the caption stays under the mouse as well.
    subscribePrice("Comms/PlayerCommsFrame/btnOfferProtection", "OFFER PROTECTION", nullptr);
    subscribePrice("Comms/PlayerCommsFrame/btnRequestProtection", "REQUEST PROTECTION",
                   [this] { return "-" + std::to_string(contact ? contact->facts().protectionPrice : 0); });
    events.subscribe("Comms/RightFrame/btnClose", CEGUI::PushButton::EventClicked, [this] { host.closeComms(); });
    events.subscribe(soundOnButton, CEGUI::PushButton::EventClicked, [this] { onSoundToggle(); });
    events.subscribe(soundOffButton, CEGUI::PushButton::EventClicked, [this] { onSoundToggle(); });
    events.subscribe(nextButton, CEGUI::PushButton::EventClicked, [this] { nextEntry(); });
}

void CommsHandler::subscribeChoice(const char* button, DialogType type)
{
    events.subscribe(button, CEGUI::PushButton::EventClicked, [this, type] { choose(type); });
}

// While the mouse is over an enabled button it shows the price; otherwise its caption.
void CommsHandler::subscribePrice(const char* button, const char* caption, std::function<std::string()> price)
{
    const std::string path = button;
    const std::string restored = caption;
    // Path, caption and price are captured by value because the handlers outlive this call's
    // parameters.
    events.subscribe(path, CEGUI::Window::EventMouseEntersArea, [path, restored, price] {
        // Calling an empty std::function would throw, so a button without a price stops here.
        if (!price)
            return;
        getWindow(path)->setText(isWindowDisabled(path) ? restored : price());
    });
    events.subscribe(path, CEGUI::Window::EventMouseLeavesArea,
                     [path, restored] { getWindow(path)->setText(restored); });
}

void CommsHandler::choose(DialogType type)
{
    // This puts out the player's side alone; the contact's reply comes from a later updateWindow,
    // once the text has run out.
    talk.sayPlayerLine(type);
    refreshColumns();
}

void CommsHandler::refreshChoices()
{
    // The conversation owns the set of allowed choices and does not announce changes, so this has
    // to be called after each step that may alter it: opening and the termination line.
    const std::set<DialogType>& enabled = talk.getChoices();
    for (const Choice& choice : choiceButtons) {
        if (enabled.count(choice.type))
            enableWindow(choice.button);
        else
            disableWindow(choice.button);
    }
}

void CommsHandler::onSoundToggle()
{
    soundOn = !soundOn;
    getWindow(soundOnButton)->setVisible(soundOn);
    getWindow(soundOffButton)->setVisible(!soundOn);
    // Switching off also silences a cue that is already playing; switching on starts nothing until
    // the next line is taken.
    if (!soundOn)
        fadeOutTypingCues();
}

void CommsHandler::fadeOutTypingCues()
{
    for (InterfaceCue cue : {InterfaceCue::TextSound00, InterfaceCue::TextSound01, InterfaceCue::TextSound02})
        host.fadeOutCue(cue, textCueFadeSeconds);
}

// ---- Opening and closing -----------------------------------------------------------------------

void CommsHandler::resetWindow()
{
    text.reset();
    host.showCommsSheet();
    text.setTimer(openingDelay);
    clearWindow();
}

void CommsHandler::clearWindow()
{
    // The transcript is emptied first, so that refreshColumns copies empty columns over the old
    // text.
    text.clearColumns();
    refreshColumns();
    for (const char* path : {portraitName, portraitTitle})
        getWindow(path)->setText("");
    for (const char* path : {portrait, soundLower, soundUpper})
        setImage(path, "");
}

void CommsHandler::openWith(MissionDialog& dialog)
{
    contact.reset();
    talk.openForMission();
    resetWindow();
    mission = &dialog;
    refreshChoices();
    // The entries go in after resetWindow, which would otherwise reset the transcript they were
    // put into.
    text.setEntries(dialog.getDialog());
    if (text.takeNextEntry())
        showSpeaker(text.currentEntry().character);
    refreshColumns();
}

void CommsHandler::openForStation(PhysicalObject* object, DialogType opening)
{
    if (!object)
        return;
    mission = nullptr;
    resetWindow();
    // The handler owns the contact and the conversation keeps a plain pointer to it, so talk.open
    // must follow to replace the pointer to an earlier one.
    contact = std::make_unique<ObjectCommsContact>(*object, host.getControlledShip());
    // Must come before refreshChoices and showPortrait, which read the choices and the character
    // from the conversation.
    talk.open(*contact, opening);
    refreshChoices();
    showPortrait(talk.getContactCharacter());
    refreshColumns();
}

void CommsHandler::close()
{
    fadeOutTypingCues();
    // The mission is told on every close, even after its last line, and before the pointer to it
    // is dropped.
    if (mission)
        mission->skipDialog();
    text.reset();
    // The conversation lets go of the contact before the contact is destroyed on the next line.
    talk.close();
    contact.reset();
    mission = nullptr;
}

bool CommsHandler::canCommunicateWith(const PhysicalObject* object) const
{
    // Builds just the facts and no contact, so asking does not disturb a conversation that is
    // open.
    return object && CommsRules::canCommunicateWith(ObjectCommsContact::factsOf(*object, nullptr));
}

void CommsHandler::showPortrait(const Character_LibraryObject* character)
{
    showWindow(portrait);
    // Without a character the window is shown, but the earlier picture, name and title stay in it.
    if (!character)
        return;
    if (!character->imageSetName.empty())
        setImage(portrait, imageOf(*character));
    getWindow(portraitName)->setText(yellow + character->displayName);
    getWindow(portraitTitle)->setText(yellow + character->title);
}

void CommsHandler::showSpeaker(const Character_LibraryObject* character)
{
    showPortrait(character);
    if (character && !character->displayName.empty())
        text.appendLine(character->displayName + ":");
}

// ---- The window's step -------------------------------------------------------------------------

void CommsHandler::update(float seconds)
{
    switch (host.getGameMode()) {
    case GameMode::Comms:
        // Asked before the text is advanced, so a termination line queued here can take part in
        // this same step.
        if (talk.showTermination())
            refreshChoices();
        updateWindow(seconds);
        break;
    case GameMode::Ship:
    // Tactical mode is included so that a message begun in ship mode can finish there, although
    // showHudMessage starts new ones in ship mode alone.
    case GameMode::Tactical:
        updateHudStrip(seconds);
        break;
    default:
        break;
    }
}

void CommsHandler::updateWindow(float seconds)
{
    // Typing goes first, so a line that completes in this step is already seen by the check below
    // and the pending reply can follow at once.
    typeStep(seconds);
    if (isDialogFinished())
        talk.sayPendingReply();
    else
        animateSoundBars(seconds);
    refreshColumns();
}

void CommsHandler::typeStep(float seconds)
{
    // The transcript call has to stay on the left of the ||: with the sound switch tested first,
    // muting would also stop the typing. The cue starts when a line is taken, not for each
    // character.
    if (text.typeStep(seconds) != CommsTranscript::Step::LineTaken || !soundOn)
        return;
    host.playCue(text.speaker() == CommsTranscript::contactSpeaker ? InterfaceCue::TextSound01
                                                                   : InterfaceCue::TextSound00);
}

bool CommsHandler::isDialogFinished()
{
    // Finished needs both parts. With the current text out but one entry still waiting, the cues
    // fade and the bars clear, yet the result is false and the Next button stays enabled.
    const bool finished = text.allTextOut() && !text.hasEntriesLeft();
    if (text.allTextOut()) {
        text.setTimer(CommsTranscript::typingInterval);
        fadeOutTypingCues();
        setImage(soundUpper, "");
        setImage(soundLower, "");
    }
    // A mission dialog has no player choices to end it, so running out of entries ends it here; a
    // later update can then show the termination line.
    if (finished && mission)
        talk.setEnded();
    // The ended test keeps Next disabled while the termination line itself is being typed, when
    // finished is false again.
    if (finished || talk.isEnded())
        disableWindow(nextButton);
    else
        enableWindow(nextButton);
    return finished;
}

void CommsHandler::animateSoundBars(float seconds)
{
    // The timer starts at zero, so the first call draws at once. With steps of 0.016 s it goes
    // from 0.075 to 0.011 in four steps and below zero on the fifth, which draws the next frame.
    barTimer -= seconds;
    if (barTimer > 0.0f)
        return;
    barTimer = barFrameSeconds;
    // The draw gives 0 to 7, so one fixed zero makes names from frame00 to frame07; ten or more
    // frames would need real padding.
    const std::string frame = "frame0" + std::to_string(services.random(barFrames));
    if (text.speaker() == CommsTranscript::contactSpeaker)
        setImage(soundUpper, imageName("twSoundUpper", frame));
    else
        setImage(soundLower, imageName("twSoundLower", frame));
}

void CommsHandler::refreshColumns()
{
    // This runs on every window update, so the text is compared first and the GUI is not made to
    // process an unchanged one.
    if (getWindowText(leftText) != text.leftColumn())
        getWindow(leftText)->setText(text.leftColumn());
    if (getWindowText(rightText) != text.rightColumn())
        getWindow(rightText)->setText(text.rightColumn());
}

void CommsHandler::nextEntry()
{
    // Puts out the rest of the current entry at once, so a click in the middle of a line loses
    // none of it.
    text.flush();
    if (isDialogFinished()) {
        refreshColumns();
        return;
    }
    text.appendLine(" ");
    if (text.takeNextEntry())
        showSpeaker(text.currentEntry().character);
    // An entry without lines would leave the player clicking for nothing, so it is passed over.
    // With A being typed, B empty and C after it, one click completes A, shows B's speaker and
    // goes on to C. Each round takes an entry, and the finished check ends the recursion.
    if (!isDialogFinished() && text.currentEntry().lines.empty())
        nextEntry();
    refreshColumns();
}

// ---- Lines and facts ---------------------------------------------------------------------------

const std::vector<std::string>* CommsHandler::dialogLines(DialogType type, std::uint32_t factionHash) const
{
    if (!services.library)
        return nullptr;
    const Dialog_LibraryObject* dialog = services.library->randomDialog(static_cast<int>(type), factionHash);
    // Points into the library's own definition, so the lines are not copied and must not be used
    // after the library is gone.
    return dialog ? &dialog->lines : nullptr;
}

std::string CommsHandler::randomLine(DialogType type, std::uint32_t factionHash) const
{
    const std::vector<std::string>* lines = dialogLines(type, factionHash);
    // The empty case has to be caught before the draw: a draw from zero gives 0, which would index
    // past the end of an empty list.
    if (!lines || lines->empty())
        return {};
    return (*lines)[static_cast<std::size_t>(services.random(static_cast<int>(lines->size())))];
}

CommsPlayerFacts CommsHandler::playerFacts(const CommsContact& talkedTo) const
{
    CommsPlayerFacts facts;
    PhysicalObject* ship = host.getControlledShip();
    // Without a ship these facts keep their defaults, while the player's credits, wanted level and
    // reputation below are still filled in.
    if (ship) {
        facts.healthFraction = ship->getHealthFraction();
        facts.creditValue = ship->getCreditValue();
    }
    // The controlled object need not be a ship; another type supplies health and value but none of
    // these.
    if (const Ship* flown = asShip(ship)) {
        facts.combatShip = flown->isCombatShip();
        facts.shipClass = static_cast<ShipClass>(flown->getShipClass());
        facts.sizeClass = static_cast<ShipClass>(flown->getSizeClass());
        facts.carriesPods = flown->isCarryingPods();
    }
    facts.credits = host.getPlayerCredits();
    facts.escortMissionForContact = host.hasEscortMissionFor(talkedTo.object());
    facts.wantedLevel = host.getPlayerWantedLevel();
    facts.pirateReputation = host.getPlayerPirateReputation();
    return facts;
}

// ---- The HUD strip -----------------------------------------------------------------------------

void CommsHandler::showHudMessage(PhysicalObject* from, DialogType type, bool fromPlayer)
{
    if (host.getGameMode() != GameMode::Ship || !strip.accepts(fromPlayer))
        return;
    showWindow(hudStripWindow);
    // Clears the previous message now, because a player's line writes nothing to the window until
    // its first character is typed.
    getWindow(hudText)->setText("");
    if (fromPlayer)
        showHudPlayerLine(from, type);
    else
        showHudContactLine(from, type);
    host.playCue(InterfaceCue::CommsOn);
}

void CommsHandler::showHudContactLine(PhysicalObject* from, DialogType type)
{
    const Character_LibraryObject* character = from ? from->getFactionLook() : nullptr;
    showWindow(hudPortraitFrame);
    const bool withImage = character && !character->imageSetName.empty();
    // An empty name is passed on purpose here: it clears the last sender's picture, where
    // showPortrait would keep it.
    setImage(hudPortrait, withImage ? imageOf(*character) : std::string());
    const std::string name = character ? character->displayName : "Unknown";
    getWindow(hudName)->setText(yellow + name);
    const std::string header = yellow + (name.empty() ? std::string() : name + ":\n");
    std::string line;
    // Without a sender the strip shows the name Unknown and an empty line, since there is no
    // faction to draw a line for.
    if (from) {
        line = randomLine(type, from->getFactionIdHash());
        if (type == DialogType::DyingFriendly || type == DialogType::DyingHostile)
            host.playCue(InterfaceCue::CommsDying);
    }
    strip.show(header, line);
    getWindow(hudText)->setText(strip.text());
}

// The player's own line; a taunt at a contact in space draws the contact's reaction, as in the window.
void CommsHandler::showHudPlayerLine(PhysicalObject* to, DialogType type)
{
    hideWindow(hudPortraitFrame);
    PhysicalObject* ship = host.getControlledShip();
    if (type == DialogType::Insult && to) {
        // This contact lives just for the block, so the reaction must be complete when
        // reactToTaunt returns. With no target the taunt is still spoken but draws no reaction.
        ObjectCommsContact taunted(*to, ship);
        talk.reactToTaunt(taunted);
    }
    strip.show("", ship ? randomLine(type, ship->getFactionIdHash()) : std::string());
}

void CommsHandler::updateHudStrip(float seconds)
{
    switch (strip.step(seconds)) {
    case CommsHudStrip::Step::Character:
        getWindow(hudText)->setText(strip.text());
        // The sound switch covers the typing cue alone; the cues for the strip opening and closing
        // play regardless.
        if (soundOn)
            host.playCue(InterfaceCue::TextSound01);
        break;
    case CommsHudStrip::Step::Waiting:
        fadeOutTypingCues();
        break;
    case CommsHudStrip::Step::Hidden:
        fadeOutTypingCues();
        host.playCue(InterfaceCue::CommsOff);
        hideWindow(hudStripWindow);
        break;
    case CommsHudStrip::Step::Nothing:
        break;
    }
}
