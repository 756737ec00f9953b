#pragma once
// The cutscene sheet's windows as the player and its fragments use them: the heading, body and footer panels
// that text is typed into, the full-screen image, and the paused and escape notes. A window that is not
// loaded is skipped, so cutscenes play without a GUI (tests).
#include <string>

class CutscenePanels
{
public:
    enum class Panel { Heading, Body, Footer };

    static void setText(Panel panel, const std::string& text);
    static void append(Panel panel, const std::string& text);
    static std::string text(Panel panel);
    static void show(Panel panel);
    // A blank (" " or empty) or unknown name removes the image.
    static void setImage(const std::string& image);
    static std::string image();
    static void showPaused(bool shown);
    static void showEscape(bool shown);
    // The three panels hold a single blank and the image is removed.
    static void blank();
};
