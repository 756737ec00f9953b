#pragma once
// What starting a custom battle asks of the editor's surroundings: the start kind the editor was opened
// with, the status line, the owning state's start request and the framework's battle request.

#include "game/GameMode.h"

#include <string>

class BattleHost
{
public:
    virtual ~BattleHost() = default;

    virtual StartKind startKind() const = 0;
    virtual void showMessage(const std::string& text) = 0;
    // The editor's state leaves on its next updates.
    virtual void requestStart() = 0;
    // The game state below starts this saved scenario when it resumes.
    virtual void requestBattle(const std::string& scenarioName) = 0;
};
