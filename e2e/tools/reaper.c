/* Runs a program and collects the exit status of it and of every process it leaves behind.
 *
 * usage: reaper STATUS_FILE PROGRAM [ARGUMENT...]
 *
 * A program started detached (double fork) is no child of the one that started it, so a test cannot
 * wait for it. The reaper makes itself the subreaper of everything below it: such orphans become its
 * children, and it writes one line per process that ends, "PID STATUS", to STATUS_FILE as it happens
 * (STATUS is the exit status, or 128 + the signal's number, as a shell reports it). The first line is
 * "started PID" for the program itself. It ends when the last of them has ended, with the program's
 * status. SIGTERM, SIGINT or SIGHUP are passed on to every child it has at that moment. */
#define _GNU_SOURCE
#include <dirent.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

static volatile sig_atomic_t pending_signal = 0;

static void note_signal(int sig)
{
    pending_signal = sig;
}

/* Sends sig to every process whose parent is this one. */
static void signal_children(int sig)
{
    DIR* proc = opendir("/proc");
    if (!proc)
        return;
    const pid_t self = getpid();
    struct dirent* entry;
    while ((entry = readdir(proc))) {
        char* end;
        const long pid = strtol(entry->d_name, &end, 10);
        if (*end || pid <= 0)
            continue;
        char path[64], line[256];
        snprintf(path, sizeof path, "/proc/%ld/status", pid);
        FILE* status = fopen(path, "r");
        if (!status)
            continue;
        long parent = -1;
        while (fgets(line, sizeof line, status))
            if (sscanf(line, "PPid: %ld", &parent) == 1)
                break;
        fclose(status);
        if (parent == self)
            kill((pid_t)pid, sig);
    }
    closedir(proc);
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: reaper STATUS_FILE PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    FILE* out = fopen(argv[1], "w");
    if (!out) {
        perror("reaper: status file");
        return 2;
    }
    setvbuf(out, NULL, _IOLBF, 0);
    if (prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0) {
        perror("reaper: PR_SET_CHILD_SUBREAPER");
        return 2;
    }

    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = note_signal; /* no SA_RESTART: waitpid returns to pass the signal on */
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, NULL);
    sigaction(SIGINT, &action, NULL);
    sigaction(SIGHUP, &action, NULL);

    const pid_t program = fork();
    if (program < 0) {
        perror("reaper: fork");
        return 2;
    }
    if (program == 0) {
        signal(SIGTERM, SIG_DFL);
        signal(SIGINT, SIG_DFL);
        signal(SIGHUP, SIG_DFL);
        execvp(argv[2], argv + 2);
        perror("reaper: exec");
        _exit(127);
    }
    fprintf(out, "started %ld\n", (long)program);

    int program_status = 0;
    for (;;) {
        if (pending_signal) {
            const int sig = pending_signal;
            pending_signal = 0;
            signal_children(sig);
        }
        int status;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) {
            if (errno == EINTR)
                continue;
            break; /* ECHILD: nothing is left */
        }
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        fprintf(out, "%ld %d\n", (long)pid, code);
        if (pid == program)
            program_status = code;
    }
    fclose(out);
    return program_status;
}
