/* Switches the X server's key repeat for the end-to-end tests, which run under a bare X server without the
   usual settings tool:
     key_repeat off   a key held longer than the repeat delay (a loaded machine may hold one) is not repeated;
     key_repeat on    the server repeats held keys again. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv)
{
    if (argc != 2 || (strcmp(argv[1], "on") != 0 && strcmp(argv[1], "off") != 0)) {
        fprintf(stderr, "usage: %s on|off\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    if (strcmp(argv[1], "on") == 0)
        XAutoRepeatOn(display);
    else
        XAutoRepeatOff(display);
    XCloseDisplay(display);
    return 0;
}
