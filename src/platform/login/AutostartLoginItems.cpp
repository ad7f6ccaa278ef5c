// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/login/AutostartLoginItems.h"

#include "platform/login/DesktopEntry.h"
#include "platform/posix/Descriptor.h"
#include "platform/posix/ReplaceFile.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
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

/// As many links as the kernel follows in one path (MAXSYMLINKS).
constexpr int kMaxLinkHops = 40;

/// How many copies of the user's entry are kept side by side before a rewrite is refused.
constexpr int kMaxCopies = 1000;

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

LoginItemFailure copyNamesTaken()
{
    return refusal(Kind::copyNamesTaken, "Every name for a copy of the autostart entry is taken.");
}

/// 0 when `path` is a regular file that this user may execute, otherwise why not.
int executableError(const fs::path& path)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0) {
        return errno;
    }
    if (!S_ISREG(info.st_mode)) {
        return S_ISDIR(info.st_mode) ? EISDIR : EACCES;
    }
    return ::access(path.c_str(), X_OK) == 0 ? 0 : errno;
}

bool isExecutableFile(const fs::path& path)
{
    return executableError(path) == 0;
}

/// A program named with a path must be absolute; one named without is looked up in `searchPath`.
std::optional<fs::path> findProgram(std::string_view name, std::string_view searchPath)
{
    if (name.empty()) {
        return std::nullopt;
    }
    if (name.find('/') != std::string_view::npos) {
        fs::path path(name);
        return path.is_absolute() && isExecutableFile(path) ? std::optional(std::move(path)) : std::nullopt;
    }
    for (;;) {
        const auto colon = searchPath.find(':');
        const std::string_view folder = searchPath.substr(0, colon);
        if (folder.starts_with('/')) {
            fs::path candidate = fs::path(folder) / name;
            if (isExecutableFile(candidate)) {
                return candidate;
            }
        }
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        searchPath.remove_prefix(colon + 1);
    }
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

/// Whether `text` can stand in a string value: UTF-8 without control characters other than the
/// tab, newline and carriage return that the string escape spells out.
bool fitsStringValue(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if ((lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r') || lead == 0x7f) {
                return false;
            }
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t code = 0;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
            code = lead & 0x1fU;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            code = lead & 0x0fU;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            code = lead & 0x07U;
        } else {
            return false;
        }
        if (text.size() - i < length) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0U) != 0x80U) {
                return false;
            }
            code = (code << 6U) | (next & 0x3fU);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) {
            return false;
        }
        i += length;
    }
    return true;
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

/// The file that a write of `path` replaces: where its chain of symbolic links ends, which need
/// not exist yet. The settings file is written the same way (QSaveFile resolves links so), so a
/// user's link into their own files stays a link, and what it points to gets the new text.
fs::path resolveLinks(fs::path path)
{
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            break;
        }
        // Relative to the link's folder, as the kernel resolves it; not normalized, since ".." after
        // a linked folder leaves the folder the link points to.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

/// Writes `text` at `path` through symbolic links, keeping the permission bits of the file that
/// it replaces.
Failure writeEntry(const fs::path& path, std::string_view text)
{
    const fs::path target = resolveLinks(path);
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
    // Non-blocking, so that a FIFO in the entry's place cannot hang the caller.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0) {
        return {errno == ENOENT || errno == ENOTDIR ? EntryFile::Kind::absent : EntryFile::Kind::unusable, {}};
    }
    struct stat info { };
    if (::fstat(file.get(), &info) != 0) {
        return {EntryFile::Kind::unusable, {}};
    }
    if (!S_ISREG(info.st_mode)) {
        return {S_ISDIR(info.st_mode) ? EntryFile::Kind::folder : EntryFile::Kind::unusable, {}};
    }
    EntryFile found{EntryFile::Kind::read, {}};
    std::array<char, 8192> buffer{};
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer.data(), buffer.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {EntryFile::Kind::unusable, {}};
        }
        if (count == 0) {
            return found;
        }
        found.text.append(buffer.data(), static_cast<std::size_t>(count));
        if (found.text.size() > kMaxEntrySize) {
            return {EntryFile::Kind::unusable, {}};
        }
    }
}

/// The n-th name for keeping what was at `entry` (n from 1): `<entry>.orig`, `<entry>.orig.2`, …;
/// no desktop reads them, since they do not end in ".desktop".
fs::path copyName(const fs::path& entry, int n)
{
    return entry.string() + ".orig" + (n == 1 ? std::string() : "." + std::to_string(n));
}

/// Copies `bytes` to the first free copy name, unless a copy holding them is found on the way.
/// Never replaces a file.
Failure keepCopy(const fs::path& entry, std::string_view bytes)
{
    for (int n = 1; n <= kMaxCopies; ++n) {
        const fs::path name = copyName(entry, n);
        Descriptor copy(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (copy.get() >= 0) {
            // On disk before the entry is replaced, so that a crash in between still leaves the copy.
            int error = writeAll(copy.get(), bytes);
            if (error == 0 && ::fsync(copy.get()) != 0) {
                error = errno;
            }
            if (const int closeError = copy.close(); error == 0) {
                error = closeError;
            }
            if (error != 0) {
                ::unlink(name.c_str());
                return failure(Kind::copyNotKept, error);
            }
            return std::nullopt;
        }
        if (errno != EEXIST) {
            return failure(Kind::copyNotKept, errno);
        }
        const EntryFile existing = readEntry(name);
        if (existing.kind == EntryFile::Kind::read && existing.text == bytes) {
            return std::nullopt;
        }
    }
    return copyNamesTaken();
}

/// Renames whatever is at `entry` (a link stays a link) to the first free copy name: for what
/// cannot be read, or is not worth reading, and so cannot be copied.
Failure setAside(const fs::path& entry)
{
    for (int n = 1; n <= kMaxCopies; ++n) {
        const fs::path name = copyName(entry, n);
        if (::renameat2(AT_FDCWD, entry.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
            return std::nullopt;
        }
        if (errno == EINVAL) {
            // The file system cannot rename without replacing; a new hard link cannot replace either.
            if (::link(entry.c_str(), name.c_str()) == 0) {
                return ::unlink(entry.c_str()) == 0 ? std::nullopt : Failure(failure(Kind::copyNotKept, errno));
            }
        }
        if (errno != EEXIST) {
            return failure(Kind::copyNotKept, errno);
        }
    }
    return copyNamesTaken();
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
        const EntryFile copy = readEntry(copyName(entry, n));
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
        if (auto error = keepCopy(path, old)) {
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

std::string defaultSearchPath()
{
    if (const char* path = std::getenv("PATH")) {
        return path;
    }
    // The system's default, as the shell uses it when PATH is unset.
    std::string path(::confstr(_CS_PATH, nullptr, 0), '\0');
    if (path.empty()) {
        return "/usr/bin:/bin";
    }
    ::confstr(_CS_PATH, path.data(), path.size());
    path.pop_back();
    return path;
}

bool startDetached(const fs::path& program, const std::vector<std::string>& arguments)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(arguments.size()));
    for (const std::string& argument : arguments) {
        list.append(QFile::decodeName(QByteArray::fromStdString(argument)));
    }
    return QProcess::startDetached(QFile::decodeName(QByteArray::fromStdString(program.string())), list);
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
    bool fits = fitsStringValue(m_setup.program.string());
    for (const std::string& argument : m_setup.arguments) {
        fits = fits && fitsStringValue(argument);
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
            && (::stat(resolveLinks(path).parent_path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode))) {
            if (auto error = setAside(path)) {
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
        if (auto error = setAside(path)) {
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
    if (!m_setup.launch) {
        return;
    }
    for (const auto& [name, argument] : kSettingsPrograms) {
        if (const auto program = findProgram(name, m_setup.searchPath)) {
            std::vector<std::string> arguments;
            if (!argument.empty()) {
                arguments.emplace_back(argument);
            }
            if (m_setup.launch(*program, arguments)) {
                return;
            }
        }
    }
    const std::string folder = m_setup.folder.string();
    if (const auto opener = findProgram("xdg-open", m_setup.searchPath); opener && m_setup.launch(*opener, {folder})) {
        return;
    }
    if (const auto gio = findProgram("gio", m_setup.searchPath)) {
        m_setup.launch(*gio, {"open", folder});
    }
}

core::LoginSettingsPlace AutostartLoginItems::settingsPlace() const
{
    if (m_setup.launch) {
        for (const auto& program : kSettingsPrograms) {
            if (findProgram(program.name, m_setup.searchPath)) {
                return core::LoginSettingsPlace::startupApplications;
            }
        }
    }
    return core::LoginSettingsPlace::autostartFolder;
}

} // namespace solvane::platform
