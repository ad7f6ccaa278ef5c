/* SPDX-FileCopyrightText: 2026 The Solvane developers */
/* SPDX-License-Identifier: MIT */

/* The floor for `solvane status --watch`: the same text lines at the same moments (just after each
 * whole percent of the local day and each whole minute, and at once for a clock set, a zone file
 * changed, a wake, the session active again, the Timezone of timedate1), with the same
 * subscriptions and nothing else: one realtime timer with an absolute expiry that the clock's
 * setting cancels, inotify on the folder of the zone's files, a signalfd for SIGTERM, SIGINT and
 * SIGHUP, and libsystemd's sd-bus on the system bus for logind's PrepareForSleep, the session's
 * PropertiesChanged and timedate1's PropertiesChanged. Its day is the local one from midnight to the
 * next (localtime_r and mktime read the zone). */

#include <errno.h>
#include <math.h>
#include <poll.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/inotify.h>
#include <sys/signalfd.h>
#include <sys/timerfd.h>
#include <systemd/sd-bus.h>
#include <time.h>
#include <unistd.h>

static int refreshes; /* what the bus's callbacks ask for */

static double wallNow(void)
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

static double midnight(time_t at, int daysLater)
{
    struct tm day;
    localtime_r(&at, &day);
    day.tm_mday += daysLater;
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    day.tm_isdst = -1;
    return (double)mktime(&day);
}

/* Prints the line for now and returns the moment of the next one. */
static double printLine(void)
{
    const double now = wallNow();
    const double start = midnight((time_t)floor(now), 0);
    const double end = midnight((time_t)floor(now), 1);
    const double fraction = (now - start) / (end - start);
    const int percentage = (int)floor(fraction * 100.0);
    const long remaining = (long)ceil((end - now) / 60.0);
    if (printf("%d%% of today \xc2\xb7 %ldh %ldm remaining\n", percentage, remaining / 60, remaining % 60) < 0
        || fflush(stdout) != 0) {
        fputs("watch_libc: write error\n", stderr);
        exit(1);
    }
    const double nextPercent = start + (end - start) * (percentage + 1) / 100.0;
    const double nextMinute = now - fmod(now, 60.0) + 60.0;
    return (nextPercent < nextMinute ? nextPercent : nextMinute) + 0.02;
}

static void arm(int timer, double moment)
{
    struct itimerspec spec = {{0, 0}, {(time_t)floor(moment), (long)((moment - floor(moment)) * 1e9)}};
    timerfd_settime(timer, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, NULL);
}

static int onSignal(sd_bus_message* message, void* userdata, sd_bus_error* error)
{
    (void)userdata;
    (void)error;
    if (strcmp(sd_bus_message_get_member(message), "PrepareForSleep") == 0) {
        int sleeping = 1;
        if (sd_bus_message_read(message, "b", &sleeping) > 0 && !sleeping) {
            ++refreshes;
        }
        return 0;
    }
    const char* interface = NULL;
    if (sd_bus_message_read(message, "s", &interface) > 0 && interface != NULL) {
        /* Either a Timezone or an Active: a refresh each, as the watch makes. */
        ++refreshes;
    }
    return 0;
}

static int onSession(sd_bus_message* reply, void* userdata, sd_bus_error* error)
{
    (void)error;
    const char* path = NULL;
    if (!sd_bus_message_is_method_error(reply, NULL) && sd_bus_message_read(reply, "o", &path) > 0) {
        sd_bus_match_signal_async(userdata, NULL, "org.freedesktop.login1", path, "org.freedesktop.DBus.Properties",
            "PropertiesChanged", onSignal, NULL, NULL);
    }
    return 0;
}

int main(void)
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGHUP);
    sigprocmask(SIG_BLOCK, &signals, NULL);
    const int signalFd = signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);
    const int timer = timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK);
    const int zone = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    inotify_add_watch(zone, "/etc", IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_CLOSE_WRITE | IN_ONLYDIR);

    double due = printLine();
    arm(timer, due);

    sd_bus* bus = NULL;
    if (sd_bus_open_system(&bus) >= 0) {
        sd_bus_match_signal_async(bus, NULL, "org.freedesktop.login1", "/org/freedesktop/login1",
            "org.freedesktop.login1.Manager", "PrepareForSleep", onSignal, NULL, NULL);
        sd_bus_match_signal_async(bus, NULL, "org.freedesktop.timedate1", "/org/freedesktop/timedate1",
            "org.freedesktop.DBus.Properties", "PropertiesChanged", onSignal, NULL, NULL);
        sd_bus_call_method_async(bus, NULL, "org.freedesktop.login1", "/org/freedesktop/login1",
            "org.freedesktop.login1.Manager", "GetSessionByPID", onSession, bus, "u", (uint32_t)getpid());
    }
    for (;;) {
        struct pollfd entries[4] = {{timer, POLLIN, 0}, {zone, POLLIN, 0}, {signalFd, POLLIN, 0},
            {bus ? sd_bus_get_fd(bus) : -1, bus ? (short)sd_bus_get_events(bus) : 0, 0}};
        if (poll(entries, 4, -1) < 0 && errno != EINTR) {
            return 1;
        }
        if (entries[0].revents) {
            uint64_t expirations;
            if (read(timer, &expirations, sizeof expirations) < 0 && errno == ECANCELED) {
                ++refreshes;
            } else if (wallNow() >= due) {
                ++refreshes;
            }
        }
        if (entries[1].revents) {
            char buffer[4096];
            while (read(zone, buffer, sizeof buffer) > 0) { }
            ++refreshes;
        }
        if (bus && entries[3].revents) {
            while (sd_bus_process(bus, NULL) > 0) { }
        }
        for (; refreshes > 0; --refreshes) {
            due = printLine();
        }
        arm(timer, due);
        if (entries[2].revents) {
            return 0;
        }
    }
}
