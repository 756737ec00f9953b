#pragma once
// What the screen effect manager tells the game state when its fades end or block. The game state
// implements it and registers with `ScreenEffectManager::setFadeOwner`; without an owner (the menu)
// the calls are skipped.

class FadeOwner
{
public:
    virtual ~FadeOwner() = default;

    // A fade-in from black, white or orange ended: the mode stack is cleared, ship or tactical mode resumes.
    virtual void closeMenuToShipMode() = 0;
    // The entering fade ended: ship mode is entered again and the mode stack cleared.
    virtual void closeMenuToSpace() = 0;
    // A blocking fade-out started: the world's update stops until it is resumed.
    virtual void pauseWorld() = 0;
};
