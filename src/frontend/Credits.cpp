/*
 * Composes the text of each credits window and sets it. creditsTexts pairs window paths with
 * finished strings, using lines and programmingText for the multi-line parts, and fillCredits
 * walks those pairs. The strings are built afresh on every call, so nothing is kept between two
 * fillings.
 */
#include "frontend/Credits.h"

#include "framework/GuiHelpers.h"

#include <string>
#include <utility>
#include <vector>

namespace {

const char* const contributors = "the Kestrava contributors";

// Role and library, one line each: the libraries the game is built on, and our own layers where a
// role has no outside library.
const char* const libraryLines[] = {
    "Rendering engine: Ogre",
    "GUI: CEGUI",
    "Input: OIS",
    "Physics engine: Bullet",
    "Physics engine bridge: Kestrava's own layer",
    "Particle engine add-on: Kestrava's own layer over Ogre's ParticleFX",
    "Sound engine wrapper: Kestrava's own layer",
    "Sound engine: OpenAL Soft",
    "Ogg Vorbis decoding: libvorbis",
    "XML parsing: rapidxml",
};

// Joins the entries with a line break between them but none after the last, so the caller adds the
// break before its next heading: A and B give A, a break, then B.
std::string lines(std::initializer_list<const char*> entries)
{
    std::string text;
    for (const char* entry : entries) {
        if (!text.empty())
            text += "\n";
        text += entry;
    }
    return text;
}

std::string programmingText()
{
    std::string text = std::string("\nProgramming and effects: ") + contributors + "\n";
    // Unlike lines(), this ends every entry with a break, the last one too.
    for (const char* line : libraryLines)
        text += std::string(line) + "\n";
    return text;
}

// Each credits window's path with the text it shows.
std::vector<std::pair<std::string, std::string>> creditsTexts()
{
    // Each path has to name a window of the credits layout; a new window gets its text only
    // through a pair added here.
    return {
        {"Credits/Credits/Programming/multiProgramming", programmingText()},
        {"Credits/Credits/Visual/multiVisual",
         "\n3d Art:\n" + lines({contributors, "Meshes made by the Kestrava art tool"}) + "\n\n2d Art:\n" +
             lines({contributors, "Textures made by the Kestrava art tool", "Interface look: CEGUI's TaharezLook"}) +
             "\n\nConcept Art:\n" + contributors + "\n"},
        {"Credits/Credits/Sound/multiSound", std::string("\nSound and Music:\n") + contributors},
        {"Credits/Credits/Writing/multiWriting", std::string("\nWriting:\n") + contributors},
        {"Credits/Credits/SpecialThanks/multiSpecialThanks",
         "\nSpecial thanks:\n\n" +
             lines({"The Ogre developers", "The CEGUI developers", "The Bullet Physics developers",
                    "The OpenAL Soft and Xiph.Org developers"}) +
             "\nEveryone who plays Kestrava"},
    };
}

} // namespace

void fillCredits()
{
    for (const auto& [path, text] : creditsTexts())
        setWindowText(path, text);
}
