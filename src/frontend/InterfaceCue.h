#pragma once
// Plays one of the interface sound cues when the framework holds them (they are made by the first
// state that enters; screens used before that, or without a framework, stay silent).
class InterfaceSoundCues;

void playInterfaceCue(void (InterfaceSoundCues::*cue)());
