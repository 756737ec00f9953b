/* Paces the game's frames in the end-to-end tests as a 30 Hz display's vertical blank would. Preloaded into the
   programs a script starts (LD_PRELOAD); it wraps glXSwapBuffers and, after the real swap, sleeps out what is
   left of the frame's 1/30 s.

   Why: the bare X server the tests run on has no vertical blank, so "VSync" holds nothing back and the software
   renderer draws as many frames as the processor allows, 70 and more a second on the strategic map. The
   scripts wait on what the game does, not on how often it draws, and at once on a machine shared by several
   scripts the frames drawn past a display's rate only slow down the other games. A frame that takes longer than
   1/30 s is not held back at all.

   When FRAME_PACE_LOG names a file, the time of each swap (CLOCK_MONOTONIC, in nanoseconds) is appended to it, a
   line a frame: the shipped program logs nothing per frame, and its scripts wait on the frames it shows and on the
   time its world steps through them (tests/support/shown_frames.sh). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef void (*SwapBuffers)(void* display, unsigned long drawable);

static const long frameNanoseconds = 1000000000L / 30;

static long long now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static void logSwap(long long at)
{
    static FILE* log;
    static int opened;
    if (!opened) {
        const char* name = getenv("FRAME_PACE_LOG");
        log = name && *name ? fopen(name, "a") : NULL;
        opened = 1;
    }
    if (!log)
        return;
    fprintf(log, "%lld\n", at);
    fflush(log);
}

void glXSwapBuffers(void* display, unsigned long drawable)
{
    static SwapBuffers swap;
    static long long frameStart;
    if (!swap)
        swap = (SwapBuffers)dlsym(RTLD_NEXT, "glXSwapBuffers");
    swap(display, drawable);
    const long long swapped = now();
    logSwap(swapped);
    const long long left = frameStart + frameNanoseconds - swapped;
    if (!frameStart || left <= 0) {
        frameStart = swapped;
        return;
    }
    struct timespec pause = {0, (long)left};
    nanosleep(&pause, NULL);
    frameStart += frameNanoseconds;
}
