/* SPDX-FileCopyrightText: 2026 The Solvane developers */
/* SPDX-License-Identifier: MIT */

/* The floor for `solvane status --format json`: the same object from libc alone (localtime_r and
 * mktime read the zone), as one whole process costs at the least. Its day is the local one from
 * midnight to the next; days that begin after a skipped midnight are out of its scope.
 * The zone is TZ, else the name /etc/localtime links to. */

#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* The shortest decimal that reads back as the same double, whole numbers without an exponent, as
 * the application prints them. */
static void shortest(char* out, size_t size, double value)
{
    if (value == floor(value) && fabs(value) < 1e15) {
        snprintf(out, size, "%.0f", value);
        return;
    }
    for (int digits = 1; digits <= 17; ++digits) {
        snprintf(out, size, "%.*g", digits, value);
        if (strtod(out, NULL) == value) {
            return;
        }
    }
}

static double localMidnight(const struct tm* day, int daysLater)
{
    struct tm midnight = *day;
    midnight.tm_mday += daysLater;
    midnight.tm_hour = 0;
    midnight.tm_min = 0;
    midnight.tm_sec = 0;
    midnight.tm_isdst = -1;
    return (double)mktime(&midnight);
}

static const char* zoneName(char* buffer, size_t size)
{
    const char* tz = getenv("TZ");
    if (tz != NULL && *tz != '\0') {
        return *tz == ':' ? tz + 1 : tz;
    }
    const ssize_t length = readlink("/etc/localtime", buffer, size - 1);
    if (length <= 0) {
        return "UTC";
    }
    buffer[length] = '\0';
    const char* marker = strstr(buffer, "zoneinfo/");
    return marker != NULL ? marker + strlen("zoneinfo/") : buffer;
}

int main(void)
{
    struct timespec clock;
    clock_gettime(CLOCK_REALTIME, &clock);
    const double now = (double)clock.tv_sec + (double)clock.tv_nsec / 1e9;
    const time_t whole = clock.tv_sec;
    struct tm local;
    localtime_r(&whole, &local);
    const double start = localMidnight(&local, 0);
    const double end = localMidnight(&local, 1);

    double fraction = (now - start) / (end - start);
    fraction = fraction < 0.0 ? 0.0 : fraction > 1.0 ? 1.0 : fraction;
    long percentage = (long)floor(fraction * 100.0);
    percentage = percentage > 99 ? 99 : percentage;
    const long remaining = (long)ceil((end - now) / 60.0);
    char text[64];
    if (remaining / 60 == 0) {
        snprintf(text, sizeof text, "%ldm remaining", remaining % 60);
    } else if (remaining % 60 == 0) {
        snprintf(text, sizeof text, "%ldh remaining", remaining / 60);
    } else {
        snprintf(text, sizeof text, "%ldh %ldm remaining", remaining / 60, remaining % 60);
    }
    const double untilPercent = start + (end - start) * (double)(percentage + 1) / 100.0 - now;
    const double untilMinute = 60.0 - fmod(now, 60.0);
    const double next = (untilPercent < untilMinute ? untilPercent : untilMinute) + 0.02;

    char startText[32], endText[32], fractionText[32], nextText[32], link[PATH_MAX];
    shortest(startText, sizeof startText, start);
    shortest(endText, sizeof endText, end);
    shortest(fractionText, sizeof fractionText, fraction);
    shortest(nextText, sizeof nextText, next);
    printf("{\"start\":%s,\"end\":%s,\"fraction\":%s,\"percentage\":%ld,\"remainingMinutes\":%ld,"
           "\"remainingText\":\"%s\",\"nextUpdateIn\":%s,\"zone\":\"%s\"}\n",
        startText, endText, fractionText, percentage, remaining, text, nextText, zoneName(link, sizeof link));
    return 0;
}
