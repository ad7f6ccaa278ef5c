/* A floor for `solvane status --format json`: the same line, computed with nothing but libc
 * (localtime_r and mktime in the zone from TZ, else the system's), so that a whole process of it
 * shows what starting a program and printing a line costs on this machine. Not a second
 * implementation: a day that starts after a skipped midnight, an --at or a --tz are not handled.
 * Usage: status_libc (prints one JSON line, as `solvane status --format json` does now). */
#define _DEFAULT_SOURCE
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* The shortest decimal that reads back as `value`, as the command prints numbers. */
static void shortest(char *out, size_t size, double value)
{
    for (int digits = 1; digits <= 17; ++digits) {
        snprintf(out, size, "%.*g", digits, value);
        if (strtod(out, NULL) == value) {
            return;
        }
    }
}

/* The zone's name: TZ without its leading ':', else what /etc/localtime links to. */
static void zoneName(char *out, size_t size)
{
    const char *tz = getenv("TZ");
    if (tz != NULL) {
        snprintf(out, size, "%s", tz[0] == ':' ? tz + 1 : tz);
        return;
    }
    char link[4096];
    const ssize_t length = readlink("/etc/localtime", link, sizeof link - 1);
    if (length <= 0) {
        snprintf(out, size, "UTC");
        return;
    }
    link[length] = '\0';
    const char *name = strstr(link, "zoneinfo/");
    snprintf(out, size, "%s", name != NULL ? name + strlen("zoneinfo/") : link);
}

static time_t midnight(const struct tm *day, int daysLater)
{
    struct tm start = *day;
    start.tm_hour = 0;
    start.tm_min = 0;
    start.tm_sec = 0;
    start.tm_mday += daysLater;
    start.tm_isdst = -1;
    return mktime(&start);
}

int main(void)
{
    struct timespec clock;
    clock_gettime(CLOCK_REALTIME, &clock);
    const double now = (double)clock.tv_sec + (double)clock.tv_nsec / 1e9;
    tzset();
    struct tm local;
    const time_t seconds = clock.tv_sec;
    localtime_r(&seconds, &local);
    const double start = (double)midnight(&local, 0);
    const double end = (double)midnight(&local, 1);

    const double fraction = (now - start) / (end - start);
    long percentage = (long)floor(fraction * 100.0);
    percentage = percentage < 0 ? 0 : percentage > 99 ? 99 : percentage;
    const long minutes = (long)ceil((end - now) / 60.0);
    char remaining[64];
    if (minutes / 60 == 0) {
        snprintf(remaining, sizeof remaining, "%ldm remaining", minutes % 60);
    } else if (minutes % 60 == 0) {
        snprintf(remaining, sizeof remaining, "%ldh remaining", minutes / 60);
    } else {
        snprintf(remaining, sizeof remaining, "%ldh %ldm remaining", minutes / 60, minutes % 60);
    }
    const double untilPercent = start + (end - start) * (double)(percentage + 1) / 100.0 - now;
    const double untilMinute = 60.0 - fmod(now, 60.0);
    double next = (untilPercent < untilMinute ? untilPercent : untilMinute) + 0.02;
    next = next >= 0.05 ? next : 0.05;

    char fractionText[32];
    char nextText[32];
    char zone[4096];
    shortest(fractionText, sizeof fractionText, fraction);
    shortest(nextText, sizeof nextText, next);
    zoneName(zone, sizeof zone);
    printf("{\"start\":%.0f,\"end\":%.0f,\"fraction\":%s,\"percentage\":%ld,\"remainingMinutes\":%ld,"
           "\"remainingText\":\"%s\",\"nextUpdateIn\":%s,\"zone\":\"%s\"}\n",
        start, end, fractionText, percentage, minutes, remaining, nextText, zone);
    return fflush(stdout) == 0 ? 0 : 1;
}
