/* Starts a program and reports how long it took until its first window was mapped on the X server,
 * and the program's peak resident memory. Output: "<milliseconds> <peak KiB>".
 * Usage: startup_probe PROGRAM [ARGS...]   (DISPLAY must name a running X server without a window
 * manager, such as Xvfb). */
#define _GNU_SOURCE
#include <X11/Xlib.h>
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

    double mapped = -1;
    const int fd = ConnectionNumber(display);
    while (mapped < 0 && now_ms() - start < 20000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
                mapped = now_ms() - start;
                break;
            }
        }
        if (mapped >= 0)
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
    kill(child, SIGKILL);
    int status;
    struct rusage usage;
    wait4(child, &status, 0, &usage);
    XCloseDisplay(display);
    if (mapped < 0) {
        fprintf(stderr, "startup_probe: no window within 20 s\n");
        return 1;
    }
    printf("%.1f %ld\n", mapped, usage.ru_maxrss);
    return 0;
}
