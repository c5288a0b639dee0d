/* Holds the X server, as a display that has stopped answering does: grabs it, so that it serves
 * no other client, says "held" on standard output, and lets it go when its standard input
 * closes.  Usage: hold_display */
#include <X11/Xlib.h>
#include <stdio.h>
#include <unistd.h>

int main(void) {
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "hold_display: no display\n");
        return 1;
    }
    XGrabServer(display);
    XSync(display, False);
    printf("held\n");
    fflush(stdout);
    char ignored;
    while (read(STDIN_FILENO, &ignored, 1) > 0) {
    }
    XUngrabServer(display);
    XCloseDisplay(display);
    return 0;
}
