// Program entry of the game. Any exception that escapes the run is reported on stderr and in the
// log, and the program ends with a non-zero status, so a failed start is never taken for success.
#include <exception>

#include "framework/GameApplication.h"
#include "platform/System.h"

int main()
{
    try {
        GameApplication application;
        application.start();
    } catch (const std::exception& e) {
        platform::reportError(e.what());
        return 1;
    }
    return 0;
}
