// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Opens the preference store on a file in a process of its own, so that tests can show what a new
// process reads back.
//
//     settings_probe FILE KEY [true|false [TIMES]]
//
// Sets KEY when a value is given, then prints what the store answers for KEY: "true", "false" or
// "nothing". With TIMES, sets TIMES keys instead, KEY0, KEY1, …, each with its own write, and prints
// what the store answers for the last. Why a write did not reach the file goes to standard error.

#include "platform/settings/SettingsPreferenceStore.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 5) {
        std::fputs("usage: settings_probe FILE KEY [true|false [TIMES]]\n", stderr);
        return 2;
    }
    solvane::platform::SettingsPreferenceStore store(QString::fromLocal8Bit(argv[1]));
    std::string written = argv[2];
    if (argc >= 4) {
        const bool isTrue = std::strcmp(argv[3], "true") == 0;
        if (!isTrue && std::strcmp(argv[3], "false") != 0) {
            std::fprintf(stderr, "settings_probe: the value must be true or false, not \"%s\"\n", argv[3]);
            return 2;
        }
        const long times = argc == 5 ? std::strtol(argv[4], nullptr, 10) : 0;
        for (long i = 0; i < std::max(times, 1L); ++i) {
            written = times > 0 ? std::string(argv[2]) + std::to_string(i) : std::string(argv[2]);
            store.setBool(written, isTrue);
            if (!store.lastWriteError().isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(store.lastWriteError()));
            }
        }
    }
    const auto value = store.boolValue(written);
    std::puts(!value ? "nothing" : *value ? "true" : "false");
    return 0;
}
