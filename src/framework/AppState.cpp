#include "framework/AppState.h"

#include "game/InterfaceSoundCues.h"

namespace {

template <class Play>
void playCue(Play play)
{
    if (InterfaceSoundCues* cues = InterfaceSoundCues::instance())
        (cues->*play)();
}

} // namespace

void AppState::playGoToPointSound()
{
    playCue(&InterfaceSoundCues::playGoToPoint);
}
void AppState::playTacticalMenuEnterSound()
{
    playCue(&InterfaceSoundCues::playTacticalMenuEnter);
}
void AppState::playTacticalReturnSound()
{
    playCue(&InterfaceSoundCues::playTacticalReturn);
}
void AppState::playScrollSound()
{
    playCue(&InterfaceSoundCues::playScroll);
}
void AppState::playListBoxItemSelectSound()
{
    playCue(&InterfaceSoundCues::playListBoxItemSelect);
}
void AppState::playNewGameSound()
{
    playCue(&InterfaceSoundCues::playNewGame);
}

AppState* AppState::findState(const std::string& name)
{
    return parent->findState(name);
}
