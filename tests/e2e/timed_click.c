/* Clicks the left button at a point of a window and prints, on standard output, the moment
 * (CLOCK_MONOTONIC seconds, the clock of Python's time.monotonic) at which the press reached
 * the X server. xdotool cannot say when within its own run the press happened, and that run
 * takes longer than the latency the sound tests measure.
 * Usage: timed_click WINDOW_ID X Y */
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: timed_click WINDOW_ID X Y\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "timed_click: no display\n");
        return 1;
    }
    Window window = (Window)strtoul(argv[1], NULL, 0);
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), atoi(argv[2]), atoi(argv[3]), &x, &y, &child);
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);  /* the press is with the server once this returns */
    const double pressed = now();
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    printf("%.6f\n", pressed);
    XCloseDisplay(display);
    return 0;
}
