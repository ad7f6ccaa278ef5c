// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "app/ProcessTuning.h"

#include <QByteArray>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

namespace solvane::app {

ProcessTuning::ProcessTuning()
{
    // Before the first thread: glibc gives each thread that allocates an arena of its own, whose
    // free pages stay with the process, a third of a megabyte of the idle one for threads that
    // allocate little and briefly (the start's font and panel readers, Qt's event and bus threads).
    ::mallopt(M_ARENA_MAX, 1);
    // fontconfig's configuration, which Qt's font database reads before the item's first drawing
    // (the percentage), takes a few milliseconds to load: from here on, beside the display's and the
    // bus's first answers (waits, mostly) and the making of the application object. fontconfig is
    // safe across threads; Qt reads no font before the application object is made.
    m_fontConfiguration = std::thread([] { FcInit(); });
}

ProcessTuning::~ProcessTuning()
{
    awaitFonts();
}

void ProcessTuning::withoutFonts()
{
    // Unused: given back, as Qt's font database does with it when the application ends.
    awaitFonts();
    FcFini();
}

// fontconfig reads the environment as it loads: what is changed here waits for it. That is only
// where the bus or one of two displays does not answer.

void ProcessTuning::withoutSessionBus()
{
    awaitFonts();
    // An address that libdbus refuses at once.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void ProcessTuning::choosePlatformPlugin(const QString& platform)
{
    m_platformChosen = !platform.isEmpty();
    if (m_platformChosen) {
        awaitFonts();
        qputenv("QT_QPA_PLATFORM", platform.toLatin1());
    }
}

void ProcessTuning::afterPlatformPlugin()
{
    if (m_platformChosen) {
        qunsetenv("QT_QPA_PLATFORM");
    }
}

void ProcessTuning::awaitFonts()
{
    if (m_fontConfiguration.joinable()) {
        m_fontConfiguration.join();
    }
}

void ProcessTuning::returnFreedMemory()
{
    // The memory that the start used and gave back (the font configuration, the first drawing):
    // glibc keeps it otherwise.
    ::malloc_trim(0);
}

} // namespace solvane::app
