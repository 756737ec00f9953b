// GameState: time dilation with its cues; the ramps themselves are TimeDilation's.
#include "game/GameShell.h"
#include "game/GameState.h"
#include "game/InterfaceSoundCues.h"
#include "game/TacticalMode.h"

void GameState::startTimeDilation(float length, bool lock)
{
    // A refused start returns before the cues, so what is playing goes on undisturbed.
    if (!timeDilation.start(length, lock))
        return;
    if (InterfaceSoundCues* cues = shell.interfaceCues()) {
        cues->fadeOutTimeResume();
        cues->playTimeSlow();
    }
}

void GameState::setTimeScale(float hold, float length, bool force)
{
    if (!timeDilation.setTimeScale(hold, length, force))
        return;
    if (InterfaceSoundCues* cues = shell.interfaceCues()) {
        // Both slow-time cues are faded, since the return to normal speed can come while time is
        // still slowing or once it is held slow.
        cues->fadeOutTimeSlow();
        cues->fadeOutTimeSlowed();
        cues->playTimeResume();
    }
}

void GameState::toggleTimeDilation()
{
    constexpr float switchLength = 2.0f;
    // Pressing again during the recovery counts as a new start, so time slows once more without
    // waiting for full speed.
    if (timeDilation.isEngaged() && timeDilation.getPhase() != TimeDilation::Phase::Recovering)
        changeTimeDilation(switchLength, true);
    else
        startTimeDilation(switchLength, true);
}

void GameState::stepTimeDilation(float seconds)
{
    const TimeDilation::Step step = timeDilation.step(seconds);
    // Stored before the early return below, so the scaled frame time is fresh on every step,
    // slowed or not.
    scaledFrameTime = step.scaledSeconds;
    if (mode == GameMode::Tactical && tactical) {
        if (step.reachedFloor)
            tactical->onTimeDilationFloor();
        if (step.recovered)
            tactical->onTimeDilationEnded();
    }
    if (!step.held)
        return;
    if (InterfaceSoundCues* cues = shell.interfaceCues())
        cues->playTimeSlowed();
}
