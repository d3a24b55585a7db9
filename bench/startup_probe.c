/* Starts a program and reports how long it took until its first window was mapped on the X server,
 * how long until something was first drawn into that window, and the program's peak resident memory.
 * Output: "<ms until mapped> <ms until first drawn> <peak KiB>".
 * Usage: startup_probe PROGRAM [ARGS...]   (DISPLAY must name a running X server without a window
 * manager, such as Xvfb). With PROBE_SIGNAL=TERM the program is asked to end instead of killed, so a
 * profiler it runs under can write its report. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static int ignore_errors(Display* display, XErrorEvent* error)
{
    (void)display;
    (void)error;
    return 0; /* a window that is gone before we watch it is no failure */
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: startup_probe PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "startup_probe: cannot open display\n");
        return 1;
    }
    int damage_event, damage_error;
    if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
        fprintf(stderr, "startup_probe: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(ignore_errors);
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    const double start = now_ms();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    if (child < 0)
        return 1;

    double mapped = -1, drawn = -1;
    Window shown = 0;
    const int fd = ConnectionNumber(display);
    while (drawn < 0 && now_ms() - start < 20000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                /* Watch every new top-level window from its creation, so no drawing is missed. */
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect &&
                       mapped < 0) {
                mapped = now_ms() - start;
                shown = event.xmap.window;
            } else if (event.type == damage_event + XDamageNotify) {
                const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)&event;
                if (mapped >= 0 && damage->drawable == shown) {
                    drawn = now_ms() - start;
                    break;
                }
                XDamageSubtract(display, damage->damage, None, None);
            }
        }
        if (drawn >= 0)
            break;
        int status;
        if (waitpid(child, &status, WNOHANG) == child) {
            fprintf(stderr, "startup_probe: %s ended before it showed a window\n", argv[1]);
            return 1;
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        struct timeval tv = {0, 2000};
        select(fd + 1, &fds, NULL, NULL, &tv);
    }
    const char* how = getenv("PROBE_SIGNAL");
    kill(child, how && how[0] == 'T' ? SIGTERM : SIGKILL);
    int status;
    struct rusage usage;
    wait4(child, &status, 0, &usage);
    XCloseDisplay(display);
    if (drawn < 0) {
        fprintf(stderr, "startup_probe: no window drawn within 20 s\n");
        return 1;
    }
    printf("%.1f %.1f %ld\n", mapped, drawn, usage.ru_maxrss);
    return 0;
}
