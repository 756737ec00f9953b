// Program entry of the model tool: the game's entry and application object over the tool's start-up.
#include "ToolStartUp.h"
#include "framework/ProgramEntry.h"

int main()
{
    vantor::ToolStartUp startUp;
    return runProgram(startUp);
}
