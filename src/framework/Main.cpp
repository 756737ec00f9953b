// Program entry of the game.
#include "framework/GameStartUp.h"
#include "framework/ProgramEntry.h"

int main()
{
    GameStartUp startUp;
    return runProgram(startUp);
}
