#pragma once
// What the editor's panels ask of the state that hosts the editor: the start kind it was opened with,
// leaving, the guide, and handing a saved battle to the game below.

#include "game/GameMode.h"

#include <string>

class EditorStateLink
{
public:
    virtual ~EditorStateLink() = default;

    virtual StartKind startKind() const = 0;
    // The state stops its music and leaves on its next updates.
    virtual void requestStart() = 0;
    // The game below starts this saved scenario of the custom-battle folder when it resumes.
    virtual void requestBattle(const std::string& scenarioName) = 0;
    virtual void requestLeave() = 0;
    // The guide opens on that page, one of the GuidePageNumber values.
    virtual void openGuide(int page) = 0;
};
