#pragma once
// The program entry shared by the game, its test programs and the model tool: sets the heap up
// (platform::configureHeap), lets a closed connection fail a write instead of ending the program
// (platform::ignoreBrokenPipes) and runs the application object over the program's start-up. A failed start or run
// is reported on stderr and in the log and gives a non-zero result, so it is never taken for success.
class ProgramStartUp;

// The program's exit status: 0 after a normal end or a cancelled start, 1 after an error.
int runProgram(ProgramStartUp& startUp);
