/* Does what a window manager does for the end-to-end tests, which run under a bare X server:
     close_window            interns WM_DELETE_WINDOW, as a running window manager has done before
                             any program starts (programs look the atom up without creating it),
                             and stays connected until it is killed: a bare server forgets its
                             atoms when its last client leaves;
     close_window WINDOW_ID  asks the window to close with a WM_DELETE_WINDOW client message. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc > 2) {
        fprintf(stderr, "usage: %s [WINDOW_ID]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    if (argc == 1) {
        XSync(display, False);
        for (;;)
            pause();
    }
    {
        XEvent event = {0};
        event.xclient.type = ClientMessage;
        event.xclient.window = (Window)strtoul(argv[1], NULL, 0);
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = (long)deleteWindow;
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    }
    XCloseDisplay(display);
    return 0;
}
