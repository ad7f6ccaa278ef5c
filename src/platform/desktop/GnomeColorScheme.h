// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/desktop/ColorScheme.h"

#include <QObject>
#include <QProcess>
#include <QString>

namespace solvane::platform {

/// GNOME's own light or dark preference, `org.gnome.desktop.interface color-scheme`, where no
/// desktop portal reports it: read with the `gsettings` program and followed with its `monitor`
/// command, which prints each change. Nothing waits on either: until `get` answers, and for good
/// when the program or the schema is missing, the scheme is unknown.
class GnomeColorScheme final : public QObject {
    Q_OBJECT

public:
    /// `program` is the gsettings program to run; empty runs nothing.
    explicit GnomeColorScheme(QString program, QObject* parent = nullptr);
    ~GnomeColorScheme() override;
    GnomeColorScheme(const GnomeColorScheme&) = delete;
    GnomeColorScheme& operator=(const GnomeColorScheme&) = delete;
    GnomeColorScheme(GnomeColorScheme&&) = delete;
    GnomeColorScheme& operator=(GnomeColorScheme&&) = delete;

    /// Starts following, once; later calls do nothing.
    void start();
    [[nodiscard]] ColorScheme scheme() const noexcept { return m_scheme; }

    /// The `gsettings` on the search path on a GNOME session (`XDG_CURRENT_DESKTOP` names GNOME),
    /// else empty: elsewhere GNOME's settings are not the desktop's.
    [[nodiscard]] static QString sessionProgram();

    /// The scheme of a value as gsettings prints it, quoted ("'prefer-dark'"); "default" and
    /// anything unknown are no preference.
    [[nodiscard]] static ColorScheme schemeOf(QByteArrayView printed);

signals:
    /// Only on a real change of scheme().
    void schemeChanged();

private:
    void set(ColorScheme scheme);
    void onMonitorOutput();

    QString m_program;
    QProcess m_monitor;
    QProcess m_get;
    QByteArray m_pending;
    ColorScheme m_scheme = ColorScheme::unknown;
    bool m_started = false;
    /// The monitor reported a change: `get`'s answer, asked before it, is older.
    bool m_heard = false;
};

} // namespace solvane::platform
