// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <thread>

namespace solvane::app {

/// What the panel application does to the process itself, beside its own work: glibc's allocator
/// held to one arena, fontconfig's configuration loaded on a thread of its own while the start
/// waits on the display and the bus, the environment that Qt's start reads, and the heap given back
/// once the start is over. All of it is about the cost of a small program that runs all day; none
/// of it changes what the application does.
class ProcessTuning {
public:
    /// Before the first thread, which this makes: the one that loads fontconfig's configuration.
    ProcessTuning();
    /// Waits for fontconfig, if nothing else has.
    ~ProcessTuning();
    ProcessTuning(const ProcessTuning&) = delete;
    ProcessTuning& operator=(const ProcessTuning&) = delete;
    ProcessTuning(ProcessTuning&&) = delete;
    ProcessTuning& operator=(ProcessTuning&&) = delete;

    /// Where the application does not start after all: fontconfig's configuration is given back.
    void withoutFonts();

    /// The session bus, which does not answer, out of every connection Qt would make to it.
    void withoutSessionBus();

    /// `platform` (empty for Qt's own choice) for Qt's platform plugin alone: set until
    /// afterPlatformPlugin(), as programs we start choose their own.
    void choosePlatformPlugin(const QString& platform);
    void afterPlatformPlugin();

    /// Waits until fontconfig's configuration is loaded: before Qt reads a font.
    void awaitFonts();

    /// Once the start is over: what it used and gave back goes back to the system.
    static void returnFreedMemory();

private:
    std::thread m_fontConfiguration;
    bool m_platformChosen = false;
};

} // namespace solvane::app
