// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/login/AutostartLoginItems.h"

#include "platform/login/DesktopEntry.h"
#include "platform/login/ProgramSearch.h"
#include "platform/login/StartupSettings.h"
#include "platform/posix/RegularFileBytes.h"
#include "platform/posix/SafeFile.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace solvane::platform {
namespace {

namespace fs = std::filesystem;
using core::LoginItemFailure;
using core::LoginItemStatus;
using Kind = LoginItemFailure::Kind;
using Failure = std::optional<LoginItemFailure>;

/// Launchers look for Exec's program before they turn `%%` into `%`, so they never find a program
/// whose path holds a `%`. Such a program is started through the shell instead, which receives the
/// path as `$0` and does not parse it.
constexpr std::string_view kShell = "/bin/sh";
constexpr std::string_view kExecScript = R"(exec "$0" "$@")";

/// A larger file is no entry of ours; reading stops there.
constexpr std::size_t kMaxEntrySize = std::size_t{1} << 20;

/// GNOME's switch for an entry, which its startup-applications settings turn off.
constexpr std::string_view kGnomeSwitch = "X-GNOME-Autostart-enabled";

/// `kind` failed with the system's `error`, in the system's words.
LoginItemFailure failure(Kind kind, int error)
{
    return {kind, error, std::generic_category().message(error)};
}

/// One of our own refusals, which no system error explains; `text` says it for whoever reads
/// the failure without the popover's wording of `kind`.
LoginItemFailure refusal(Kind kind, std::string text)
{
    return {kind, 0, std::move(text)};
}

/// What keeping the user's entry aside came to, as a failure of ours.
Failure keptFailure(const KeptFile& kept)
{
    switch (kept.outcome) {
    case KeptFile::Outcome::kept:
        break;
    case KeptFile::Outcome::failed:
        return failure(Kind::copyNotKept, kept.error);
    case KeptFile::Outcome::namesTaken:
        return refusal(Kind::copyNamesTaken, "Every name for a copy of the autostart entry is taken.");
    }
    return std::nullopt;
}

/// Where copies of what was at `entry` go: `<entry>.orig`, `<entry>.orig.2`, …; no desktop reads
/// them, since they do not end in ".desktop".
std::string copyBase(const fs::path& entry)
{
    return entry.string() + ".orig";
}

bool isSameFile(const fs::path& a, const fs::path& b)
{
    if (a.lexically_normal() == b.lexically_normal()) {
        return true;
    }
    struct stat infoA { };
    struct stat infoB { };
    return ::stat(a.c_str(), &infoA) == 0 && ::stat(b.c_str(), &infoB) == 0 && infoA.st_dev == infoB.st_dev
        && infoA.st_ino == infoB.st_ino;
}

/// Creates `folder` and its missing parents, 0700 as the base directory rules ask; 0 or the error.
int makeFolders(const fs::path& folder)
{
    struct stat info { };
    if (::stat(folder.c_str(), &info) == 0) {
        return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    }
    if (errno != ENOENT) {
        return errno;
    }
    const fs::path parent = folder.parent_path();
    if (!parent.empty() && parent != folder) {
        if (const int error = makeFolders(parent)) {
            return error;
        }
    }
    if (::mkdir(folder.c_str(), 0700) == 0) {
        return 0;
    }
    if (errno == EEXIST) {
        // Made by someone else meanwhile; usable if it is a folder.
        return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    }
    return errno;
}

/// Exec's value for our program and its arguments.
std::string execValue(const AutostartSetup& setup)
{
    const std::string program = setup.program.string();
    std::vector<std::string> argv;
    if (program.find('%') != std::string::npos) {
        argv = {std::string(kShell), "-c", std::string(kExecScript)};
    }
    argv.push_back(program);
    argv.insert(argv.end(), setup.arguments.begin(), setup.arguments.end());
    return DesktopEntry::escapeString(DesktopEntry::execCommandLine(argv));
}

/// TryExec is a plain string, and launchers do not expand field codes in it.
std::string tryExecValue(const AutostartSetup& setup)
{
    return DesktopEntry::escapeString(setup.program.string());
}

/// The entry as we write it when there is none, or nothing of the user's to keep.
std::string entryText(const AutostartSetup& setup)
{
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=Solvane\n"
                       "Comment=Shows how much of today has elapsed\n";
    text += "Icon=" + DesktopEntry::escapeString(setup.applicationId) + '\n';
    text += "Exec=" + execValue(setup) + '\n';
    text += "TryExec=" + tryExecValue(setup) + '\n';
    text += "Terminal=false\n";
    text += std::string(kGnomeSwitch) + "=true\n";
    return text;
}

/// Writes `text` at `path` through symbolic links, as the settings file is written, keeping the
/// permission bits of the file that it replaces.
Failure writeEntry(const fs::path& path, std::string_view text)
{
    const fs::path target = resolveLinks(path.string());
    struct stat info { };
    const mode_t mode = ::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? (info.st_mode & 0777) : 0644;
    const Kind kind = target == path ? Kind::entryNotWritten : Kind::linkTargetNotWritten;
    if (const int error = replaceFileError(target.string(), text, mode)) {
        return failure(kind, error);
    }
    return std::nullopt;
}

/// What is at the entry's path, through symbolic links.
struct EntryFile {
    enum class Kind {
        absent,
        read,
        folder,
        /// Unreadable, larger than any entry, not a regular file, or a loop of links.
        unusable,
    };
    Kind kind = Kind::absent;
    std::string text; ///< when read
};

EntryFile readEntry(const fs::path& path)
{
    // Read without blocking, so that a FIFO in the entry's place cannot hang the caller.
    std::optional<std::string> text = readRegularFileBytes(path.c_str(), kMaxEntrySize);
    if (text) {
        return {EntryFile::Kind::read, std::move(*text)};
    }
    if (errno == ENOENT || errno == ENOTDIR) {
        return {EntryFile::Kind::absent, {}};
    }
    struct stat info { };
    if (errno == EINVAL && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        return {EntryFile::Kind::folder, {}};
    }
    return {EntryFile::Kind::unusable, {}};
}

/// The program that launching the entry starts, found as launchers find it; through our own shell
/// wrapper, the program that the wrapper starts.
std::optional<fs::path> execProgram(const DesktopEntry& entry, const AutostartSetup& setup)
{
    const auto exec = entry.string("Exec");
    const auto argv = exec ? DesktopEntry::splitExec(*exec) : std::nullopt;
    if (!argv || argv->empty()) {
        return std::nullopt;
    }
    std::string_view name = argv->front();
    if (argv->size() >= 4 && (*argv)[0] == kShell && (*argv)[1] == "-c" && (*argv)[2] == kExecScript) {
        name = (*argv)[3];
    }
    return findProgram(name, setup.searchPath);
}

/// What an entry means for us, apart from its switches.
struct Reading {
    /// Its TryExec and Exec programs exist, so the desktop can start it.
    bool startable = false;
    /// It names our program, in Exec or in TryExec: ours, however else the user has changed it
    /// (a delay through the shell, say).
    bool ours = false;
};

Reading readingOf(const DesktopEntry& entry, const AutostartSetup& setup)
{
    Reading reading{.startable = true, .ours = false};
    std::optional<fs::path> tried;
    // An empty TryExec is no condition, as launchers read it.
    if (entry.has("TryExec")) {
        const auto tryExec = entry.string("TryExec");
        if (!tryExec) {
            reading.startable = false;
        } else if (!tryExec->empty()) {
            tried = findProgram(*tryExec, setup.searchPath);
            reading.startable = tried.has_value();
        }
    }
    const auto program = execProgram(entry, setup);
    reading.startable = reading.startable && program.has_value();
    if (setup.program.is_absolute() && isExecutableFile(setup.program)) {
        reading.ours = (program && isSameFile(*program, setup.program)) || (tried && isSameFile(*tried, setup.program));
    }
    return reading;
}

LoginItemStatus statusOf(const DesktopEntry& entry, const AutostartSetup& setup)
{
    const auto hidden = entry.boolean("Hidden");
    const auto autostartEnabled = entry.boolean(kGnomeSwitch);
    // A switch that is neither true nor false leaves open whether the desktop starts the entry.
    if ((entry.has("Hidden") && !hidden) || (entry.has(kGnomeSwitch) && !autostartEnabled)) {
        return LoginItemStatus::notFound;
    }
    // The XDG rules read a hidden entry as deleted, whatever else it says.
    if (hidden.value_or(false)) {
        return LoginItemStatus::notRegistered;
    }
    if (entry.string("Type") != "Application") {
        return LoginItemStatus::notFound;
    }
    if (const Reading reading = readingOf(entry, setup); !reading.startable || !reading.ours) {
        return LoginItemStatus::notFound;
    }
    return autostartEnabled.value_or(true) ? LoginItemStatus::enabled : LoginItemStatus::requiresApproval;
}

/// What switching on changes in a readable entry: only what keeps it from starting us.
std::vector<DesktopEntry::Change> switchOnChanges(const DesktopEntry& entry, const AutostartSetup& setup)
{
    std::vector<DesktopEntry::Change> changes;
    if (entry.has("Hidden") && entry.boolean("Hidden") != false) {
        changes.push_back({"Hidden", std::nullopt});
    }
    if (entry.has(kGnomeSwitch) && entry.boolean(kGnomeSwitch) != true) {
        changes.push_back({std::string(kGnomeSwitch), "true"});
    }
    if (entry.string("Type") != "Application") {
        changes.push_back({"Type", "Application"});
    }
    if (const Reading reading = readingOf(entry, setup); !reading.startable || !reading.ours) {
        changes.push_back({"Exec", execValue(setup)});
        changes.push_back({"TryExec", tryExecValue(setup)});
    }
    return changes;
}

const std::vector<DesktopEntry::Change> kSwitchOff{{"Hidden", "true"}};

/// Whether everything in `text` is kept already: it is what we write, or what our own switching
/// makes of a copy kept before. Switching an edited entry off and on again so leaves one copy.
bool isKeptAlready(const std::string& text, const fs::path& entry, const AutostartSetup& setup)
{
    const std::string fresh = entryText(setup);
    if (text == fresh || text == DesktopEntry::edited(fresh, kSwitchOff)) {
        return true;
    }
    for (int n = 1; n <= kMaxCopies; ++n) {
        const EntryFile copy = readEntry(copyName(copyBase(entry), n));
        if (copy.kind == EntryFile::Kind::absent) {
            break;
        }
        if (copy.kind != EntryFile::Kind::read) {
            continue;
        }
        if (text == copy.text) {
            return true;
        }
        if (const auto parsed = DesktopEntry::parse(copy.text)) {
            if (text == DesktopEntry::edited(copy.text, switchOnChanges(*parsed, setup))
                || text == DesktopEntry::edited(copy.text, kSwitchOff)) {
                return true;
            }
        }
    }
    return false;
}

/// Replaces the user's entry `old` at `path` by `text`, keeping a copy of `old` first unless it is
/// kept already.
Failure rewriteEntry(const fs::path& path, const std::string& old, std::string_view text, const AutostartSetup& setup)
{
    if (!isKeptAlready(old, path, setup)) {
        if (auto error = keptFailure(keepCopy(copyBase(path), old))) {
            return error;
        }
    }
    return writeEntry(path, text);
}

fs::path homeFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return home;
    }
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : std::size_t{16384});
    struct passwd entry { };
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr
        && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return {};
}

fs::path configFolder()
{
    // The base directory rules ignore a relative path here.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
        return config;
    }
    const fs::path home = homeFolder();
    return home.empty() ? fs::path() : home / ".config";
}

} // namespace

AutostartSetup AutostartSetup::forThisUser(fs::path program, std::vector<std::string> arguments)
{
    AutostartSetup setup;
    const fs::path config = configFolder();
    if (!config.empty()) {
        setup.folder = config / "autostart";
    }
    setup.program = std::move(program);
    setup.arguments = std::move(arguments);
    setup.searchPath = defaultSearchPath();
    setup.launch = startDetached;
    return setup;
}

AutostartLoginItems::AutostartLoginItems(AutostartSetup setup) : m_setup(std::move(setup))
{
}

fs::path AutostartLoginItems::entryPath() const
{
    return m_setup.folder / (m_setup.applicationId + ".desktop");
}

LoginItemStatus AutostartLoginItems::status() const
{
    if (!m_setup.folder.is_absolute()) {
        return LoginItemStatus::notRegistered;
    }
    const EntryFile found = readEntry(entryPath());
    switch (found.kind) {
    case EntryFile::Kind::absent:
        return LoginItemStatus::notRegistered;
    case EntryFile::Kind::folder:
    case EntryFile::Kind::unusable:
        return LoginItemStatus::notFound;
    case EntryFile::Kind::read:
        break;
    }
    const auto entry = DesktopEntry::parse(found.text);
    return entry ? statusOf(*entry, m_setup) : LoginItemStatus::notFound;
}

Failure AutostartLoginItems::registerItem()
{
    if (m_setup.program.empty() || !m_setup.program.is_absolute()) {
        return refusal(
            Kind::programUnknown, "The location of the Solvane program is unknown, so it cannot be started at login.");
    }
    if (const int error = executableError(m_setup.program)) {
        return failure(Kind::programNotStartable, error);
    }
    bool fits = DesktopEntry::fitsString(m_setup.program.string());
    for (const std::string& argument : m_setup.arguments) {
        fits = fits && DesktopEntry::fitsString(argument);
    }
    if (!fits) {
        return refusal(Kind::programPathUnfit,
            "The path of the Solvane program or one of its arguments holds control characters or text "
            "that is not UTF-8, which an autostart entry cannot hold.");
    }
    if (!m_setup.folder.is_absolute()) {
        return failure(Kind::folderNotWritten, ENOENT);
    }
    if (const int error = makeFolders(m_setup.folder)) {
        return failure(Kind::folderNotWritten, error);
    }
    const fs::path path = entryPath();
    const EntryFile found = readEntry(path);
    switch (found.kind) {
    case EntryFile::Kind::absent: {
        // A link whose target's folder is gone cannot be written through; it is kept aside instead.
        struct stat info { };
        if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)
            && (::stat(fs::path(resolveLinks(path.string())).parent_path().c_str(), &info) != 0
                || !S_ISDIR(info.st_mode))) {
            if (auto error = keptFailure(setAside(path.string(), copyBase(path)))) {
                return error;
            }
        }
        return writeEntry(path, entryText(m_setup));
    }
    case EntryFile::Kind::folder: {
        // Through a link the folder is what the link points to.
        struct stat info { };
        const bool linked = ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
        return failure(linked ? Kind::linkTargetNotWritten : Kind::entryNotWritten, EISDIR);
    }
    case EntryFile::Kind::unusable:
        if (auto error = keptFailure(setAside(path.string(), copyBase(path)))) {
            return error;
        }
        return writeEntry(path, entryText(m_setup));
    case EntryFile::Kind::read:
        break;
    }
    const auto entry = DesktopEntry::parse(found.text);
    if (!entry) {
        return rewriteEntry(path, found.text, entryText(m_setup), m_setup);
    }
    const auto changes = switchOnChanges(*entry, m_setup);
    if (changes.empty()) {
        return std::nullopt;
    }
    return rewriteEntry(path, found.text, DesktopEntry::edited(found.text, changes), m_setup);
}

Failure AutostartLoginItems::unregisterItem()
{
    if (!m_setup.folder.is_absolute()) {
        return std::nullopt;
    }
    // Whatever does not start us is left as it is: there is nothing to switch off.
    const fs::path path = entryPath();
    const EntryFile found = readEntry(path);
    if (found.kind != EntryFile::Kind::read) {
        return std::nullopt;
    }
    const auto entry = DesktopEntry::parse(found.text);
    if (!entry) {
        return std::nullopt;
    }
    if (const auto status = statusOf(*entry, m_setup);
        status != LoginItemStatus::enabled && status != LoginItemStatus::requiresApproval) {
        return std::nullopt;
    }
    // Our own entry, untouched and not a link, holds nothing of the user's.
    struct stat info { };
    if (found.text == entryText(m_setup) && ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            return failure(Kind::entryNotRemoved, errno);
        }
        return std::nullopt;
    }
    return rewriteEntry(path, found.text, DesktopEntry::edited(found.text, kSwitchOff), m_setup);
}

void AutostartLoginItems::openSystemSettings()
{
    // The settings programs list this folder's entries, and the file manager cannot open a missing one.
    if (m_setup.folder.is_absolute()) {
        makeFolders(m_setup.folder);
    }
    openStartupSettings(m_setup.folder, m_setup.searchPath, m_setup.launch);
}

core::LoginSettingsPlace AutostartLoginItems::settingsPlace() const
{
    return startupSettingsPlace(m_setup.searchPath, m_setup.launch);
}

} // namespace solvane::platform
