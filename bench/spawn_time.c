/* SPDX-FileCopyrightText: 2026 The Solvane developers */
/* SPDX-License-Identifier: MIT */

/* Whole processes timed from spawn to exit, stdout to /dev/null; one line a run:
 *   spawn_time RUNS PROGRAM [ARGUMENT]...
 * prints "WALL_US USER_US SYSTEM_US" for each run. The program is spawned directly (no shell),
 * with this process's environment, so the timing holds nothing but the program itself. */

#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

static long long microseconds(struct timeval t)
{
    return (long long)t.tv_sec * 1000000 + t.tv_usec;
}

int main(int argc, char* argv[])
{
    if (argc < 3) {
        fputs("usage: spawn_time RUNS PROGRAM [ARGUMENT]...\n", stderr);
        return 2;
    }
    const int runs = atoi(argv[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    for (int i = 0; i < runs; ++i) {
        struct timespec start, end;
        clock_gettime(CLOCK_MONOTONIC, &start);
        pid_t child;
        if (posix_spawn(&child, argv[2], &actions, NULL, &argv[2], environ) != 0) {
            perror("spawn_time: posix_spawn");
            return 1;
        }
        int status;
        struct rusage usage;
        if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            fprintf(stderr, "spawn_time: %s did not exit with 0\n", argv[2]);
            return 1;
        }
        clock_gettime(CLOCK_MONOTONIC, &end);
        const long long wall = (end.tv_sec - start.tv_sec) * 1000000LL + (end.tv_nsec - start.tv_nsec) / 1000;
        printf("%lld %lld %lld\n", wall, microseconds(usage.ru_utime), microseconds(usage.ru_stime));
    }
    posix_spawn_file_actions_destroy(&actions);
    return 0;
}
