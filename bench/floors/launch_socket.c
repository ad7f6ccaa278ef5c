/* SPDX-FileCopyrightText: 2026 The Solvane developers */
/* SPDX-License-Identifier: MIT */

/* The floor for a second launch: connects to the running instance's socket, sends one activation
 * line and waits for its acknowledgement, with libc alone.
 *   launch_socket SOCKET */

#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        fputs("usage: launch_socket SOCKET\n", stderr);
        return 2;
    }
    struct sockaddr_un address = {.sun_family = AF_UNIX};
    strncpy(address.sun_path, argv[1], sizeof address.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || connect(fd, (const struct sockaddr*)&address, sizeof address) != 0) {
        return 1;
    }
    static const char line[] = "activate\n";
    if (write(fd, line, sizeof line - 1) != (ssize_t)(sizeof line - 1)) {
        return 1;
    }
    char answer[3];
    size_t got = 0;
    while (got < sizeof answer) {
        const ssize_t n = read(fd, answer + got, sizeof answer - got);
        if (n <= 0) {
            return 1;
        }
        got += (size_t)n;
    }
    return memcmp(answer, "ok\n", 3) == 0 ? 0 : 1;
}
