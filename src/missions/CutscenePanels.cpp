/*
 * Reads and writes the cutscene windows, finding each by its path on every call. No window pointer
 * or text is kept here, so the windows themselves hold the state that callers share. Writers skip
 * a window that is not found, and readers return an empty string for it.
 */
#include "missions/CutscenePanels.h"

#include "framework/WindowPath.h"

#include "framework/GuiHelpers.h"
#include <CEGUI/Window.h>

namespace {

const char* panelPath(CutscenePanels::Panel panel)
{
    switch (panel) {
    case CutscenePanels::Panel::Heading:
        return "Cutscene/winHeading/txtHeading";
    case CutscenePanels::Panel::Body:
        return "Cutscene/winBody/txtBody";
    case CutscenePanels::Panel::Footer:
        return "Cutscene/winFooter/txtFooter";
    }
    // The switch covers the whole enum, so only a value outside it gets here.
    return "";
}

constexpr const char* imagePath = "Cutscene/imgFullScreen";

void setShown(const char* path, bool shown)
{
    if (CEGUI::Window* window = findWindowByPath(path))
        window->setVisible(shown);
}

} // namespace

void CutscenePanels::setText(Panel panel, const std::string& text)
{
    if (CEGUI::Window* window = findWindowByPath(panelPath(panel)))
        window->setText(text);
}

void CutscenePanels::append(Panel panel, const std::string& text)
{
    // Adds behind what is already there, so after blank, appending "Go" gives " Go" with the blank
    // still in front.
    if (CEGUI::Window* window = findWindowByPath(panelPath(panel)))
        window->appendText(text);
}

std::string CutscenePanels::text(Panel panel)
{
    const CEGUI::Window* window = findWindowByPath(panelPath(panel));
    return window ? window->getText().c_str() : "";
}

void CutscenePanels::show(Panel panel)
{
    setShown(panelPath(panel), true);
}

void CutscenePanels::setImage(const std::string& image)
{
    CEGUI::Window* window = findWindowByPath(imagePath);
    if (!window)
        return;
    // The GUI throws for an image it does not know, so a blank or unknown name removes the picture.
    window->setProperty("Image", isImageDefined(image) ? image : "");
}

std::string CutscenePanels::image()
{
    const CEGUI::Window* window = findWindowByPath(imagePath);
    // The string returned by getProperty lives until the result has been built from its
    // characters.
    return window ? window->getProperty("Image").c_str() : "";
}

void CutscenePanels::showPaused(bool shown)
{
    setShown("Cutscene/txtPaused", shown);
}

void CutscenePanels::showEscape(bool shown)
{
    setShown("Cutscene/txtEscape", shown);
}

void CutscenePanels::blank()
{
    // Only the contents are cleared; a panel that was shown stays visible.
    for (const Panel panel : {Panel::Heading, Panel::Body, Panel::Footer})
        setText(panel, " ");
    setImage(" ");
}
