/*
 * Pushes one snapshot of the player's status into the windows of the map's status panel.
 * updateStatusFrame drives the other methods and hands the same dilation flag to the box and to
 * the dot animation, so the two agree within a frame. Between calls only the dot countdown and the
 * index of the lit dot are kept; the rest is rewritten each time.
 */
#include "overworld/screens/MapStatusFrame.h"

#include <CEGUI/Window.h>

#include "framework/GuiHelpers.h"

namespace {

const char* const creditsWindow = "Overworld/unifiedHealthAndTime/CreditsFrame/CreditsFrame/txtCredits";
const char* const wantedFrame = "Overworld/unifiedHealthAndTime/WantedFrame";
const char* const wantedText = "Overworld/unifiedHealthAndTime/WantedFrame/txtWanted";
const char* const healthBar = "Overworld/unifiedHealthAndTime/healthBG/Health";
const char* const distressBox = "Overworld/unifiedHealthAndTime/chkDistresSignal";
const char* const distressLabel = "Overworld/unifiedHealthAndTime/chkDistresSignal/txtINACTIVE";
const char* const dilationBox = "Overworld/unifiedHealthAndTime/chkTimeDilation";
const char* const dilationLabel = "Overworld/unifiedHealthAndTime/chkTimeDilation/txtINACTIVE";
// Both labels spell INACTIVE; the active one only darkens the first two letters, so the word keeps
// its place when the state flips.
const char* const activeMarkup = "[colour='FF282828']IN[colour='FFFFFFFF']ACTIVE";
const char* const inactiveMarkup = "[colour='FFFFFFFF']INACTIVE";
const char* const unlitDot = "zlGUI_dot_1/zlGUI_dot_1";
const char* const litDotImage = "zlGUI_dot_4/zlGUI_dot_4";
const int dotCount = 10;
const float dilatedDotRate = 0.1f;

void setDotImage(int index, const char* image)
{
    getWindow(MapStatusFrame::dotPath(index))->setProperty("Image", image);
}

} // namespace

std::string MapStatusFrame::dotPath(int index)
{
    return "Overworld/unifiedHealthAndTime/imgDot" + std::to_string(index);
}

void MapStatusFrame::updateStatusFrame(const MapStatus& status, float frameSeconds)
{
    setWindowText(creditsWindow, "Credits: " + status.creditsText);
    if (status.wanted) {
        showWindow(wantedFrame);
        setWindowText(wantedText, status.wantedText);
    } else {
        hideWindow(wantedFrame);
    }
    setProgressBar(healthBar, status.healthFraction);
    updateTimeDilationBox(status.timeDilationActive);
    stepTimeDots(frameSeconds, status.timeDilationActive);
    updateDistressText();
}

void MapStatusFrame::updateTimeDilationBox(bool active)
{
    setCheckboxSelected(dilationBox, active);
    setWindowText(dilationLabel, active ? activeMarkup : inactiveMarkup);
}

void MapStatusFrame::stepTimeDots(float frameSeconds, bool timeDilationActive)
{
    // With frames of 0.016 s the countdown runs 0.05, 0.034, 0.018, 0.002, -0.014, so the light
    // moves on the fourth frame.
    const float step = timeDilationActive ? frameSeconds * dilatedDotRate : frameSeconds;
    dotTimer -= step;
    if (dotTimer > 0.0f)
        return;
    dotTimer = dotPeriod;
    // The old dot must go dark before the index moves on, or two dots would stay lit.
    setDotImage(litDot, unlitDot);
    // From dot 8 the next is 9; from dot 9 the sum 10 exceeds 9 and gives 0.
    litDot = litDot + 1 > dotCount - 1 ? 0 : litDot + 1;
    setDotImage(litDot, litDotImage);
}

void MapStatusFrame::updateDistressText()
{
    // Unlike the dilation box, this checkbox is read and not set, so the label follows whatever
    // state the box has.
    setWindowText(distressLabel, isCheckboxSelected(distressBox) ? activeMarkup : inactiveMarkup);
}
