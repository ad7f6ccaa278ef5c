#pragma once

#include "core/LoginItemService.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace solvane::platform {

/// Where the login item lives, what it starts, and how settings programs are found and started.
struct AutostartSetup {
    /// Starts `program` (an absolute path) with `arguments` passed as they are, no shell between,
    /// detached from this process. False when it could not be started.
    using Launcher
        = std::function<bool(const std::filesystem::path& program, const std::vector<std::string>& arguments)>;

    /// The user's autostart folder, read by the desktop at login.
    std::filesystem::path folder;
    /// Names the entry (`<folder>/<applicationId>.desktop`) and its icon.
    std::string applicationId = "org.solvane.Solvane";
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
/// Status of the entry `<folder>/<applicationId>.desktop`:
/// - missing (or no folder) → not registered;
/// - it cannot start this program → not found: the program is unknown, missing or not executable;
///   the entry's TryExec or Exec program is missing or not executable, or Exec starts another
///   program; or the desktop cannot use the entry at all (unreadable, not a regular file, no
///   "[Desktop Entry]" group, not Type=Application, bad escapes, a boolean other than
///   true/false). Each of these leaves nothing that starts us at login, and registering again
///   replaces the entry with a good one;
/// - disabled by the desktop (Hidden=true or X-GNOME-Autostart-enabled=false) → requires approval:
///   the user switches it back on in the desktop's startup settings;
/// - otherwise enabled.
///
/// A folder that is not absolute (no home folder known) holds no entry: the status is not registered
/// and registering fails with the text of ENOENT.
class AutostartLoginItems final : public core::LoginItemService {
public:
    explicit AutostartLoginItems(AutostartSetup setup);

    [[nodiscard]] core::LoginItemStatus status() const override;

    /// Writes the entry, enabled, replacing whatever was there; creates the folder and its parents
    /// (mode 0700) when missing. The entry is written to a temporary file in the folder, synced and
    /// renamed over the old one, so a failure leaves the old entry as it was.
    std::optional<std::string> registerItem() override;

    /// Removes the entry file and nothing else; a missing entry is success.
    std::optional<std::string> unregisterItem() override;

    /// Creates the autostart folder when missing, then starts the first startup-applications settings
    /// program found on the search path that starts (GNOME's, Xfce's, MATE's, Cinnamon's, LXQt's,
    /// KDE's System Settings on its autostart page, GNOME Tweaks), else opens the folder in the file
    /// manager through `xdg-open` or `gio open`. Does nothing when none of these can be started.
    void openSystemSettings() override;

    [[nodiscard]] std::filesystem::path entryPath() const;

private:
    AutostartSetup m_setup;
};

} // namespace solvane::platform
