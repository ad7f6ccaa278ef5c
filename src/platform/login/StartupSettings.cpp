// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/login/StartupSettings.h"

#include "platform/login/ProgramSearch.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <array>

namespace solvane::platform {
namespace {

// Leads the user to where login programs are managed, through a fixed table of settings programs
// tried in order. openStartupSettings() starts the first that works and falls back to showing the
// folder, while startupSettingsPlace() searches the same table without starting anything. Both
// take the launcher as a parameter, and startDetached() is one that fits.
struct SettingsProgram {
    std::string_view name;
    std::string_view argument; ///< empty: none
};

/// The desktops' startup-applications settings, the dedicated ones first.
constexpr std::array kSettingsPrograms{
    SettingsProgram{"gnome-session-properties", {}},
    SettingsProgram{"xfce4-session-settings", {}},
    SettingsProgram{"mate-session-properties", {}},
    SettingsProgram{"cinnamon-session-properties", {}},
    SettingsProgram{"lxqt-config-session", {}},
    SettingsProgram{"systemsettings", "kcm_autostart"},
    SettingsProgram{"gnome-tweaks", {}},
};

} // namespace

bool startDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(arguments.size()));
    for (const std::string& argument : arguments) {
        // Qt takes strings, not bytes, so the bytes are decoded as a file name is.
        list.append(QFile::decodeName(QByteArray::fromStdString(argument)));
    }
    return QProcess::startDetached(QFile::decodeName(QByteArray::fromStdString(program.string())), list);
}

void openStartupSettings(const std::filesystem::path& folder, std::string_view searchPath, const Launcher& launch)
{
    if (!launch) {
        return;
    }
    for (const auto& [name, argument] : kSettingsPrograms) {
        if (const auto program = findProgram(name, searchPath)) {
            std::vector<std::string> arguments;
            if (!argument.empty()) {
                arguments.emplace_back(argument);
            }
            // A program that is found but fails to start does not end the search; the next one
            // gets its turn.
            if (launch(*program, arguments)) {
                return;
            }
        }
    }
    const std::string shown = folder.string();
    if (const auto opener = findProgram("xdg-open", searchPath); opener && launch(*opener, {shown})) {
        return;
    }
    // Reached when `xdg-open` is absent and also when it could not be started.
    if (const auto gio = findProgram("gio", searchPath)) {
        launch(*gio, {"open", shown});
    }
}

core::LoginSettingsPlace startupSettingsPlace(std::string_view searchPath, const Launcher& launch)
{
    // Without a launcher openStartupSettings() does nothing, so the settings programs are not even
    // looked for.
    if (launch) {
        for (const auto& program : kSettingsPrograms) {
            if (findProgram(program.name, searchPath)) {
                return core::LoginSettingsPlace::startupApplications;
            }
        }
    }
    return core::LoginSettingsPlace::autostartFolder;
}

} // namespace solvane::platform
