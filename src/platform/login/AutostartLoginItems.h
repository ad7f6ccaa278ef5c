// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Identity.h"
#include "core/LoginItemService.h"
#include "platform/login/StartupSettings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace solvane::platform {

/// Where the login item lives, what it starts, and how settings programs are found and started.
struct AutostartSetup {
    using Launcher = platform::Launcher;

    /// The user's autostart folder, read by the desktop at login.
    std::filesystem::path folder;
    /// Names the entry (`<folder>/<applicationId>.desktop`) and its icon.
    std::string applicationId{core::kApplicationId};
    /// The absolute path of the program to start at login; empty when unknown.
    std::filesystem::path program;
    std::vector<std::string> arguments;
    /// Folders to look programs up in, separated by ':' as in PATH. Empty and relative folders are
    /// skipped: what they mean depends on the working directory.
    std::string searchPath;
    Launcher launch;

    /// `$XDG_CONFIG_HOME/autostart` (`~/.config/autostart` when that is unset, empty or relative),
    /// this process's PATH, and detached starts through QProcess.
    [[nodiscard]] static AutostartSetup forThisUser(
        std::filesystem::path program, std::vector<std::string> arguments = {});
};

/// The application's login item as an XDG Autostart entry of the user's.
///
/// The entry `<folder>/<applicationId>.desktop` is ours when its Exec or its TryExec program is
/// this program, however else the user has edited it (started through the shell after a delay, with
/// a comment or their desktop's own keys). Its status:
/// - missing (or no folder), or switched off the XDG way (Hidden=true, which the XDG rules read as
///   deleted) → not registered;
/// - it cannot start this program → not found: the program is unknown, missing or not executable;
///   the entry's TryExec or Exec program is missing or not executable, or neither names this
///   program; or the desktop cannot use the entry at all (unreadable, larger than any entry, not a
///   regular file, no "[Desktop Entry]" group, not Type=Application, bad escapes, a switch other
///   than true/false);
/// - switched off in GNOME's settings (X-GNOME-Autostart-enabled=false) → requires approval: the
///   user switches it back on in the desktop's startup settings;
/// - otherwise enabled.
///
/// What the user wrote is kept. Switching on or off changes only the keys that need it, in place,
/// and keeps every other byte. Before an entry that we did not write is rewritten, a copy of it goes
/// beside it, to `<entry>.orig` (a free name `.2`, `.3`, … when that one holds something else; no
/// new copy when one of them holds the same bytes, or when the entry is what our own switching made
/// of one of them). What cannot be copied (unreadable, too large, not a regular file, a loop of
/// links) is renamed to that name instead. A symbolic link is written through, as the settings file
/// is: the link stays, and the file it points to gets the new text, with its permission bits.
///
/// A folder that is not absolute (no home folder known) holds no entry: the status is not registered
/// and registering fails as making the folder would, with ENOENT.
///
/// A failure says which file it met: the folder (or a parent), the entry, the file the entry links
/// to, or the copy of the user's entry; with the system's error number and its text.
class AutostartLoginItems final : public core::LoginItemService {
public:
    explicit AutostartLoginItems(AutostartSetup setup);

    [[nodiscard]] core::LoginItemStatus status() const override;

    /// Makes the entry start this program at login: writes a new one where there is none or nothing
    /// readable; in a readable one removes Hidden, sets X-GNOME-Autostart-enabled and Type where
    /// they say otherwise, and sets Exec and TryExec when the entry would not start us. Writes
    /// nothing when it is enabled already. Creates the folder and its parents (mode 0700) when
    /// missing. Each file is written to a temporary file beside it, synced and renamed over the old
    /// one, so a failure leaves the old entry as it was. A folder in the entry's place is refused.
    std::optional<core::LoginItemFailure> registerItem() override;

    /// Switches off an entry that would start us at login: removes it when it is exactly what we
    /// wrote, otherwise sets Hidden=true. Whatever does not start us is left as it is; a missing
    /// entry is success.
    std::optional<core::LoginItemFailure> unregisterItem() override;

    /// Creates the autostart folder when missing, then starts the first startup-applications settings
    /// program found on the search path that starts (GNOME's, Xfce's, MATE's, Cinnamon's, LXQt's,
    /// KDE's System Settings on its autostart page, GNOME Tweaks), else opens the folder in the file
    /// manager through `xdg-open` or `gio open`. Does nothing when none of these can be started.
    void openSystemSettings() override;

    /// Startup applications when one of those settings programs is on the search path, otherwise
    /// the folder (also when nothing can open it: the folder is made all the same).
    [[nodiscard]] core::LoginSettingsPlace settingsPlace() const override;

    [[nodiscard]] std::filesystem::path entryPath() const;

private:
    AutostartSetup m_setup;
};

} // namespace solvane::platform
