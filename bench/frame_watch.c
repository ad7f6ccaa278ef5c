/* SPDX-FileCopyrightText: 2026 The Solvane developers */
/* SPDX-License-Identifier: MIT */

/* Watches a region of an X screen for a window's first frame and for its going away:
 *   frame_watch X Y WIDTH HEIGHT
 * takes the region as it is now, prints "ready", then answers each line on standard input:
 * "appear" waits until the region shows a drawn frame (more than 8 colours, and not the region it
 * took at the start), "vanish" until the region is as it was at the start; each answer is the
 * CLOCK_MONOTONIC time it saw that, in ns, or "timeout" after 10 s. The region is read off the root
 * window about once a millisecond, so an answer is at most about that late. */

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <xcb/xcb.h>

static long long nowNs(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

typedef struct {
    xcb_connection_t* connection;
    xcb_window_t root;
    int16_t x, y;
    uint16_t width, height;
} Region;

/* The region's pixels, malloc'd; *length in bytes. NULL when the server refused. */
static uint8_t* grab(const Region* region, int* length)
{
    xcb_get_image_reply_t* reply = xcb_get_image_reply(region->connection,
        xcb_get_image(region->connection, XCB_IMAGE_FORMAT_Z_PIXMAP, region->root, region->x, region->y, region->width,
            region->height, UINT32_MAX),
        NULL);
    if (reply == NULL) {
        return NULL;
    }
    *length = xcb_get_image_data_length(reply);
    uint8_t* copy = malloc((size_t)*length);
    memcpy(copy, xcb_get_image_data(reply), (size_t)*length);
    free(reply);
    return copy;
}

static int moreThanEightColours(const uint8_t* pixels, int length)
{
    uint32_t seen[9];
    int count = 0;
    for (int i = 0; i + 4 <= length; i += 4) {
        uint32_t pixel;
        memcpy(&pixel, pixels + i, sizeof pixel);
        pixel &= 0xffffffu;
        int known = 0;
        for (int j = 0; j < count && !known; ++j) {
            known = seen[j] == pixel;
        }
        if (!known) {
            seen[count++] = pixel;
            if (count > 8) {
                return 1;
            }
        }
    }
    return 0;
}

int main(int argc, char* argv[])
{
    if (argc != 5) {
        fputs("usage: frame_watch X Y WIDTH HEIGHT\n", stderr);
        return 2;
    }
    Region region = {.x = (int16_t)atoi(argv[1]),
        .y = (int16_t)atoi(argv[2]),
        .width = (uint16_t)atoi(argv[3]),
        .height = (uint16_t)atoi(argv[4])};
    region.connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(region.connection)) {
        fputs("frame_watch: no X display\n", stderr);
        return 1;
    }
    region.root = xcb_setup_roots_iterator(xcb_get_setup(region.connection)).data->root;
    int baseLength = 0;
    uint8_t* base = grab(&region, &baseLength);
    if (base == NULL) {
        fputs("frame_watch: the region cannot be read\n", stderr);
        return 1;
    }
    setvbuf(stdout, NULL, _IOLBF, 0);
    puts("ready");

    char command[32];
    const struct timespec pause = {0, 1000000};
    while (fgets(command, sizeof command, stdin) != NULL) {
        const int appear = strncmp(command, "appear", 6) == 0;
        const long long deadline = nowNs() + 10000000000LL;
        long long seen = -1;
        while (seen < 0 && nowNs() < deadline) {
            int length = 0;
            uint8_t* pixels = grab(&region, &length);
            if (pixels != NULL) {
                const int same = length == baseLength && memcmp(pixels, base, (size_t)length) == 0;
                if (appear ? !same && moreThanEightColours(pixels, length) : same) {
                    seen = nowNs();
                }
                free(pixels);
            }
            if (seen < 0) {
                nanosleep(&pause, NULL);
            }
        }
        if (seen < 0) {
            puts("timeout");
        } else {
            printf("%lld\n", seen);
        }
    }
    free(base);
    xcb_disconnect(region.connection);
    return 0;
}
