// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The login item as the user's XDG Autostart entry: the status read from it, writing it, switching
// the user's own edited entries on and off in place with a copy kept, through links and past what
// cannot be read; what the validator and a real launcher make of it, and which settings program is
// opened.

#include "platform/login/AutostartLoginItems.h"
#include "platform/login/DesktopEntry.h"
#include "support/Files.h"
#include "support/MetaTypes.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <linux/capability.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;
using solvane::core::LoginItemFailure;
using solvane::core::LoginItemStatus;
using solvane::test::fileBytes;
using Kind = solvane::core::LoginItemFailure::Kind;
using solvane::core::LoginSettingsPlace;
using solvane::platform::AutostartLoginItems;
using solvane::platform::AutostartSetup;
using solvane::platform::DesktopEntry;

namespace solvane::core {
// QCOMPARE finds this overload by argument-dependent lookup, so it has to stand in the namespace
// of LoginItemStatus; without it a failed comparison could not name the two statuses. The text
// comes from qstrdup because QTest frees it with delete[]; returning a literal would crash there.
char* toString(LoginItemStatus status)
{
    switch (status) {
    case LoginItemStatus::notRegistered:
        return qstrdup("notRegistered");
    case LoginItemStatus::enabled:
        return qstrdup("enabled");
    case LoginItemStatus::requiresApproval:
        return qstrdup("requiresApproval");
    case LoginItemStatus::notFound:
        return qstrdup("notFound");
    }
    // Reached by a value outside the enumeration, such as one cast from an int. The switch has no
    // default, so that a compiler can warn when an enumerator is added and not handled.
    return qstrdup("(not a status)");
}
} // namespace solvane::core

namespace {

/// The arguments every entry of the round trips is written with: each needs quoting or escaping.
const std::vector<std::string> kArguments = {
    "--login",
    "two words",
    "",
    "100%",
    "%f",
    "$HOME",
    "`id`",
    "back\\slash",
    "\"quoted\"",
    "it's",
    "tab\tnew\nline",
    "~",
};

// The stream is a temporary, destroyed at the end of the statement, so the bytes are flushed and
// the file closed before the caller goes on to read it or change its mode. An existing file is
// truncated. Binary mode and the length of the view keep CRLF line ends and embedded NULs as the
// tables give them.
void writeFile(const fs::path& path, std::string_view text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Takes the size from the byte array instead of looking for a terminator, so the "binary garbage"
// row keeps its NUL bytes. A null array gives an empty string; a caller that has to tell the two
// apart must ask isNull() first.
std::string fromBytes(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Bytes that are not valid UTF-8 become replacement characters, which is good enough for comparing
// texts but not for comparing files; those go through fileText or are compared as bytes.
QString utf8(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The reverse of QFile::encodeName, which Sandbox::root uses, so a path can go from Qt to
// std::filesystem and back and still compare equal.
QString pathText(const fs::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

/// A file's bytes, percent-encoded so that a failed comparison shows them all.
QString fileText(const fs::path& path)
{
    // Percent-encoding leaves nothing but ASCII, so reading it as Latin-1 loses nothing: "a b\n"
    // is shown as "a%20b%0A". Files that differ in a single invisible byte therefore give
    // different text.
    return QString::fromLatin1(QByteArray::fromStdString(fileBytes(path)).toPercentEncoding());
}

/// Everything under `top` (or `top` itself when it is a file), one line each, for comparing trees.
QStringList snapshot(const fs::path& top)
{
    QStringList lines;
    const auto describe = [](const fs::path& path) -> QString {
        // The status of the path itself, not of what it points to. A link is thus described by its
        // text, and one that dangles or loops can be described as well as one that works.
        const auto status = fs::symlink_status(path);
        if (fs::is_symlink(status)) {
            return "link to " + pathText(fs::read_symlink(path));
        }
        if (fs::is_directory(status)) {
            return QStringLiteral("folder");
        }
        return "file " + fileText(path);
    };
    // An absent `top` gives an empty list, while an empty folder gives the one line ". folder". A
    // dangling link counts as present, since the link itself is not followed.
    if (!fs::exists(fs::symlink_status(top))) {
        return lines;
    }
    lines.append(". " + describe(top));
    if (fs::is_directory(fs::symlink_status(top))) {
        // By default this iterator does not descend into linked folders, so a link takes one line
        // and a link back up the tree cannot make the walk endless.
        for (const auto& item : fs::recursive_directory_iterator(top)) {
            // Paths are relative to `top`. Under `config`, for example, the entry is listed as
            // "autostart/org.solvane.Solvane.desktop file ..."; the unregister test builds a line
            // of this form itself, so a change of format has to be made there too.
            lines.append(pathText(item.path().lexically_relative(top)) + " " + describe(item.path()));
        }
    }
    // Directory iteration has no defined order; without sorting, two snapshots of the same tree
    // could differ.
    lines.sort();
    return lines;
}

/// A program at `path` that writes its "$0" and "$@", each followed by a NUL, to the file named by
/// SOLVANE_TEST_OUTPUT, renamed into place so that a reader never sees half of it.
void writeRecordingProgram(const fs::path& path)
{
    // Tests put the program in folders with awkward names that do not exist yet, so they are made
    // here.
    fs::create_directories(path.parent_path());
    // The shell's printf repeats its format for each argument, which is how one "%s\0" covers the
    // program's name and an argument list of whatever length. The && keeps a failed write from
    // being renamed into place, and "--" ends mv's options.
    writeFile(path,
        "#!/bin/sh\n"
        "printf '%s\\0' \"$0\" \"$@\" > \"$SOLVANE_TEST_OUTPUT.part\" &&\n"
        "    mv -- \"$SOLVANE_TEST_OUTPUT.part\" \"$SOLVANE_TEST_OUTPUT\"\n");
    // Sets the mode to 0744 whatever the umask is. The owner's execute bit is what makes the
    // program startable, and what the search for programs looks for.
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

/// What the recording program writes when started with `argv`.
std::string recorded(const std::vector<std::string>& argv)
{
    // The terminator after each argument, not between them, keeps empty arguments visible: {"a",
    // ""} gives the three bytes 'a', NUL, NUL, while {"a"} gives two.
    std::string record;
    for (const std::string& argument : argv) {
        record += argument;
        record += '\0';
    }
    return record;
}

/// A temporary tree: `config/autostart` (not made yet), a program folder `bin` holding our program
/// `solvane`, another program `other` and a file `plain` that is not executable, and a launcher that
/// records what it is asked to start.
class Sandbox {
public:
    Sandbox()
    {
        QVERIFY2(m_dir.isValid(), qPrintable(m_dir.errorString()));
        writeRecordingProgram(program());
        writeRecordingProgram(bin() / "other");
        // A new file from writeFile has no execute bit, and that is the whole point of this one.
        // Even root may not execute a file that has no execute bit at all, so it is unfit for
        // whoever runs the tests.
        writeFile(bin() / "plain", "#!/bin/sh\n");
    }

    // The tree is deleted together with m_dir, so paths taken from here are of use only while the
    // sandbox lives. encodeName gives the bytes that the file system sees.
    [[nodiscard]] fs::path root() const { return QFile::encodeName(m_dir.path()).toStdString(); }
    [[nodiscard]] fs::path folder() const { return root() / "config" / "autostart"; }
    // The name is the application's identifier plus ".desktop". setup() leaves the identifier at
    // its default, so this has to agree with the default that defaultsOfThisUser checks; roundTrip
    // compares it with entryPath().
    [[nodiscard]] fs::path entry() const { return folder() / "org.solvane.Solvane.desktop"; }
    [[nodiscard]] fs::path bin() const { return root() / "bin"; }
    [[nodiscard]] fs::path program() const { return bin() / "solvane"; }
    [[nodiscard]] fs::path output() const { return root() / "output"; }

    // An empty `ourProgram` stands for the sandbox's own program. A test of an unknown program
    // must therefore clear `program` in the returned setup instead of passing an empty path. The
    // arguments default to the difficult ones; tests that compare whole entries pass {} for both
    // parameters, since the expected texts have no arguments after the program.
    [[nodiscard]] AutostartSetup setup(fs::path ourProgram = {}, std::vector<std::string> ourArguments = kArguments)
    {
        AutostartSetup setup;
        setup.folder = folder();
        setup.program = ourProgram.empty() ? program() : std::move(ourProgram);
        setup.arguments = std::move(ourArguments);
        setup.searchPath = bin().string();
        setup.launch = [this](const fs::path& started, const std::vector<std::string>& arguments) {
            QString line = pathText(started.filename());
            for (const std::string& argument : arguments) {
                line += " " + utf8(argument);
            }
            m_launches.append(line);
            m_launchFolders.insert(pathText(started.parent_path()));
            // The set is looked up at the time of the launch, so failLaunchesOf may be called
            // before or after setup().
            return !m_failing.contains(pathText(started.filename()));
        };
        return setup;
    }

    /// `@name@` as Exec names the program `bin/name`, `@name:path@` as TryExec does.
    [[nodiscard]] std::string expand(std::string entryText) const
    {
        // The sandbox puts the first three into `bin`; `missing` is not created, so that an entry
        // can name a program that is not there.
        for (const char* name : {"solvane", "other", "plain", "missing"}) {
            const std::string path = (bin() / name).string();
            // Exec is a command line inside a string value, so the path is quoted as a word first
            // and the result escaped as a string. The other order would leave the backslashes of
            // the quoting to be taken for string escapes.
            replace(entryText, "@" + std::string(name) + "@",
                DesktopEntry::escapeString(DesktopEntry::execCommandLine({path})));
            // TryExec holds a bare path, not a command line, so it gets the string escape alone.
            // Its placeholder does not contain the shorter one ("@solvane:path@" has a colon where
            // "@solvane@" ends), so neither replacement can damage the other.
            replace(entryText, "@" + std::string(name) + ":path@", DesktopEntry::escapeString(path));
        }
        return entryText;
    }

    /// The environment of a launcher run at login: the output file named, and no display, no session
    /// bus and no home folder of the real user.
    [[nodiscard]] QProcessEnvironment loginEnvironment() const
    {
        // Starts from the real environment, so that PATH and whatever the tools need to run are
        // still there, and then takes out or redirects what leads to the user's session and files.
        auto environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"}) {
            environment.remove(name);
        }
        const QString home = pathText(root() / "home");
        environment.insert("HOME", home);
        environment.insert("XDG_CONFIG_HOME", home + "/.config");
        environment.insert("XDG_DATA_HOME", home + "/.local/share");
        environment.insert("XDG_CACHE_HOME", home + "/.cache");
        environment.insert("XDG_STATE_HOME", home + "/.local/state");
        // The launched program inherits this from the launcher; it is how writeRecordingProgram's
        // script learns where to write.
        environment.insert("SOLVANE_TEST_OUTPUT", pathText(output()));
        return environment;
    }

    [[nodiscard]] const QStringList& launches() const { return m_launches; }
    [[nodiscard]] const QSet<QString>& launchFolders() const { return m_launchFolders; }
    // Replaces the earlier set of names rather than adding to it. Names are compared with the file
    // name alone, without folder or arguments.
    void failLaunchesOf(const QStringList& names) { m_failing = QSet<QString>(names.begin(), names.end()); }

private:
    static void replace(std::string& text, const std::string& from, const std::string& to)
    {
        // The search goes on behind the inserted text. Starting again at `at` would loop forever
        // if `to` contained `from`.
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    }

    QTemporaryDir m_dir;
    QStringList m_launches;
    QSet<QString> m_launchFolders;
    QSet<QString> m_failing;
};

/// Lowers this process's file size limit for its lifetime: a write past it fails with EFBIG, for
/// root as for anyone, instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    // The limit holds for the whole process and for regular files in general, a redirected test
    // log among them. Keep the scope down to the call under test and do the comparisons after it.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // The copy keeps the hard limit and only the soft one is lowered. An unprivileged process
        // may raise its soft limit up to the hard one again, which the destructor depends on.
        rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
        // The default action of SIGXFSZ ends the process. With the signal ignored, the write
        // returns the error that the test wants to see reported.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    // Neither copied nor moved, as a second object would restore the limit a second time, perhaps
    // in the middle of another one's scope.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    FileSizeLimit(FileSizeLimit&&) = delete;
    FileSizeLimit& operator=(FileSizeLimit&&) = delete;
    // The limit goes back up before the signal handler is restored, so there is no moment at which
    // a write could meet the low limit with the deadly default action in force.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = SIG_DFL;
};

/// Lets file permissions bind this thread for its lifetime, root's too: root's thread drops the
/// capabilities that override them (from its effective set only, so that they come back after).
/// A folder without write permission then refuses root with EACCES as it refuses anyone.
class PermissionsBind {
public:
    PermissionsBind()
    {
        // Permissions bind an ordinary user as it is. m_dropped stays false, so the destructor has
        // nothing to undo.
        if (::geteuid() != 0) {
            m_binds = true;
            return;
        }
        // If the capabilities cannot be read, binds() stays false and the tests skip themselves,
        // instead of expecting a refusal that root would not get.
        if (::syscall(SYS_capget, &m_header, m_saved.data()) != 0) {
            return;
        }
        auto lowered = m_saved;
        // The kernel takes the sets as 32-bit words: the quotient picks the word and the remainder
        // the bit. CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH and CAP_FOWNER are 1, 2 and 3, so bits 1
        // to 3 of word 0 are cleared. The permitted set is left alone, since a capability dropped
        // from there could not be taken back.
        for (const unsigned capability :
            {unsigned{CAP_DAC_OVERRIDE}, unsigned{CAP_DAC_READ_SEARCH}, unsigned{CAP_FOWNER}}) {
            lowered.at(capability / 32).effective &= ~(1U << (capability % 32));
        }
        // A refused capset leaves the thread as it was, so m_dropped and m_binds both stay false:
        // nothing to restore, and callers are told that permissions do not bind.
        m_dropped = ::syscall(SYS_capset, &m_header, lowered.data()) == 0;
        m_binds = m_dropped;
    }
    PermissionsBind(const PermissionsBind&) = delete;
    PermissionsBind& operator=(const PermissionsBind&) = delete;
    PermissionsBind(PermissionsBind&&) = delete;
    PermissionsBind& operator=(PermissionsBind&&) = delete;
    ~PermissionsBind()
    {
        // Gives the saved sets back, but only if they were changed. Capabilities belong to a
        // thread, so the object must be destroyed on the thread that made it.
        if (m_dropped) {
            ::syscall(SYS_capset, &m_header, m_saved.data());
        }
    }

    // To be asked before the call under test. When it is false, a read-only folder would not stop
    // the write, and the expected failure would not come.
    [[nodiscard]] bool binds() const noexcept { return m_binds; }

private:
    // Process id 0 means the calling thread. Version 3 of the interface uses two 32-bit words for
    // each set, hence the size of the array below.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> m_saved{};
    bool m_dropped = false;
    bool m_binds = false;
};

/// Sets (or, for a null value, unsets) an environment variable until the end of the scope.
class EnvironmentVariable {
public:
    // The old value and whether there was one are read in the initialisers, before the body
    // changes the variable. A null QByteArray unsets it, while QByteArray("") sets it to an empty
    // value; the two are different cases for code that reads the environment.
    EnvironmentVariable(const char* name, const QByteArray& value)
        : m_name(name), m_saved(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
    {
        set(value.isNull() ? std::nullopt : std::optional(value));
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
    EnvironmentVariable(EnvironmentVariable&&) = delete;
    EnvironmentVariable& operator=(EnvironmentVariable&&) = delete;
    // Scopes for the same variable may be nested, since each puts back what it found, and they end
    // in reverse order.
    ~EnvironmentVariable() { set(m_wasSet ? std::optional(m_saved) : std::nullopt); }

private:
    void set(const std::optional<QByteArray>& value) const
    {
        if (value) {
            qputenv(m_name, *value);
        } else {
            qunsetenv(m_name);
        }
    }

    // The pointer is kept, not the text, so the name must live as long as the object. The tests
    // pass string literals.
    const char* m_name;
    QByteArray m_saved;
    // Kept apart from the value, so that a variable that was set but empty comes back as empty and
    // not as unset.
    bool m_wasSet;
};

/// Works in `folder` until the end of the scope.
class WorkingDirectory {
public:
    // The old folder is saved by the initialiser before the body leaves it. The working directory
    // belongs to the whole process, so relative paths elsewhere are resolved differently too while
    // this lives.
    explicit WorkingDirectory(const fs::path& folder) : m_saved(fs::current_path()) { fs::current_path(folder); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;
    WorkingDirectory(WorkingDirectory&&) = delete;
    WorkingDirectory& operator=(WorkingDirectory&&) = delete;
    ~WorkingDirectory() { fs::current_path(m_saved); }

private:
    fs::path m_saved;
};

// What is done to our program before the status is read. Being unscoped, the values compare
// directly with the plain int that the table's column holds, and need no metatype of their own.
enum OurProgram { installed, unknown, deleted };

// Layouts of the status table other than an entry file's text.
const QByteArray kNoEntry;
// These three markers are no possible entry text. status() compares a row with them and builds the
// layout meant, instead of writing the marker to a file.
const QByteArray kNoFolder = "<no folder>";
const QByteArray kFolderIsAFile = "<the folder is a file>";
const QByteArray kEntryIsAFolder = "<the entry is a folder>";

// Ours by both Exec and TryExec, but not the text that registering writes, which has more keys.
// Switching it off therefore treats it as the user's own: it is copied and edited, not deleted.
const QByteArray kEnabledEntry = "[Desktop Entry]\nType=Application\nName=Solvane\nExec=@solvane@\n"
                                 "TryExec=@solvane:path@\n";

/// The entry as registering writes it for our program without arguments.
const QByteArray kFreshEntry = "[Desktop Entry]\nType=Application\nName=Solvane\n"
                               "Comment=Shows how much of today has elapsed\nIcon=org.solvane.Solvane\n"
                               "Exec=@solvane@\nTryExec=@solvane:path@\nTerminal=false\n"
                               "X-GNOME-Autostart-enabled=true\n";

/// Our entry as a user makes it their own: started late through the shell, with a comment, a key
/// of their desktop's and their own words.
const QByteArray kCustomisedEntry = "[Desktop Entry]\n"
                                    "Type=Application\n"
                                    "Name=Solvane\n"
                                    "# late, so that the panel is there first\n"
                                    "Comment=My day at a glance\n"
                                    "Exec=/bin/sh -c \"sleep 8; exec @solvane:path@\"\n"
                                    "TryExec=@solvane:path@\n"
                                    "X-GNOME-Autostart-Delay=8\n";

/// Where the copy of an entry that we rewrite goes.
fs::path copyOf(const fs::path& entry, int n = 1)
{
    // The first copy has no number: n = 1 gives "org.solvane.Solvane.desktop.orig" and n = 2 gives
    // "org.solvane.Solvane.desktop.orig.2".
    return entry.string() + ".orig" + (n == 1 ? std::string() : "." + std::to_string(n));
}

/// The names in `folder`, sorted.
QStringList namesIn(const fs::path& folder)
{
    // Names that begin with a dot are listed too, so a temporary file left behind by a write shows
    // up in the comparison.
    QStringList names;
    for (const auto& item : fs::directory_iterator(folder)) {
        names.append(pathText(item.path().filename()));
    }
    names.sort();
    return names;
}

/// A file's device and inode without following a link: the same pair means the very same file.
std::pair<dev_t, ino_t> identity(const fs::path& path)
{
    struct stat info { };
    // A path that cannot be examined gives the pair of zeros. Renaming within a file system keeps
    // both numbers, while a copy gets an inode of its own; that is how a test can tell a file
    // moved aside from one written anew.
    if (::lstat(path.c_str(), &info) != 0) {
        return {};
    }
    return {info.st_dev, info.st_ino};
}

} // namespace

// QTest runs each private slot as a test, and a slot with the same name plus "_data" supplies its
// rows: the test is called once for each row, with the columns read by QFETCH. Every call builds
// its own Sandbox where it needs files, so rows do not depend on one another.
class TestAutostartLoginItems : public QObject {
    Q_OBJECT

private slots:
    void execCommandLine_data();
    void execCommandLine();
    void readsWhatOthersWrite_data();
    void readsWhatOthersWrite();
    void stringEscapes_data();
    void stringEscapes();

    void status_data();
    void status();

    void roundTrip_data();
    void roundTrip();
    // The same folder names serve three tests: what we read back ourselves, what the validator
    // says, and what a launcher makes of it. A row added to roundTrip_data is tried in all three.
    void passesTheValidator_data() { roundTrip_data(); }
    void passesTheValidator();
    void launchesWithArguments_data() { roundTrip_data(); }
    void launchesWithArguments();

    void rewritesTheUsersEntry_data();
    void rewritesTheUsersEntry();
    void switchingBackAndForthKeepsOneCopy();
    void writesThroughLinks_data();
    void writesThroughLinks();
    void registersThroughADanglingLink_data();
    void registersThroughADanglingLink();
    void setsAsideWhatItCannotRead_data();
    void setsAsideWhatItCannotRead();
    void registerFailures_data();
    void registerFailures();
    void unregister_data();
    void unregister();
    void unregisterFailures_data();
    void unregisterFailures();

    void openSystemSettings_data();
    void openSystemSettings();
    void openSystemSettingsStartsDetached();
    void defaultsOfThisUser_data();
    void defaultsOfThisUser();
};

// The expected values have been through two layers, first the quoting of the command line and then
// the escape of string values. A raw string literal shows them as they stand in the file.
void TestAutostartLoginItems::execCommandLine_data()
{
    QTest::addColumn<QStringList>("argv");
    QTest::addColumn<QByteArray>("value"); // as written after "Exec="

    QTest::newRow("plain") << QStringList{"/usr/bin/solvane", "--x"} << QByteArray("/usr/bin/solvane --x");
    QTest::newRow("space quoted") << QStringList{"/opt/my apps/solvane"} << QByteArray(R"("/opt/my apps/solvane")");
    // Traced for the double quote: quoting turns it into \" and the string escape doubles the
    // backslash, giving \\". A backslash becomes two by quoting and four by escaping, so \b ends
    // up as \\\\b.
    QTest::newRow("escapes inside quotes, then the string escape")
        << QStringList{R"(/a/"q" $d `c` \b)"} << QByteArray(R"("/a/\\"q\\" \\$d \\`c\\` \\\\b")");
    // A percent sign begins a field code in Exec and has to be doubled, but it is no reason to
    // quote: the word stays bare here, while the next row has quotes because of its blank.
    QTest::newRow("percent doubled, unquoted") << QStringList{"/a/solvane", "100%"} << QByteArray("/a/solvane 100%%");
    QTest::newRow("percent doubled, quoted") << QStringList{"/a b/50%"} << QByteArray(R"("/a b/50%%")");
    // Without the pair of quotes an empty argument would vanish when the line is split, and the
    // arguments after it would move up by one.
    QTest::newRow("empty argument kept") << QStringList{"/a/solvane", ""} << QByteArray(R"(/a/solvane "")");
    // Both characters separate words, so the argument is quoted; the string escape then writes
    // them as \n and \t, which keeps the entry on one line.
    QTest::newRow("newline and tab") << QStringList{"/a/solvane", "x\ny\tz"} << QByteArray(R"(/a/solvane "x\ny\tz")");
    QTest::newRow("each reserved character") << QStringList{"'", "~", "#", "|", "&", ";", "*", "?", "(", ")", "<", ">"}
                                             << QByteArray(R"x("'" "~" "#" "|" "&" ";" "*" "?" "(" ")" "<" ">")x");
    // Guards against quoting too much: neither an equals sign nor a letter outside ASCII has a
    // meaning that would need it.
    QTest::newRow("equals and non-ASCII need nothing") << QStringList{"a=b", "día"} << QByteArray("a=b día");
}

void TestAutostartLoginItems::execCommandLine()
{
    QFETCH(QStringList, argv);
    QFETCH(QByteArray, value);

    std::vector<std::string> arguments;
    for (const QString& argument : argv) {
        arguments.push_back(argument.toStdString());
    }
    // Writing quotes first and escapes second; the reading below undoes them in reverse,
    // unescapeString before splitExec.
    const std::string written = DesktopEntry::escapeString(DesktopEntry::execCommandLine(arguments));
    QCOMPARE(utf8(written), QString::fromUtf8(value));

    // And it reads back as the same arguments.
    const auto unescaped = DesktopEntry::unescapeString(written);
    QVERIFY(unescaped);
    QCOMPARE(DesktopEntry::splitExec(*unescaped), std::optional(arguments));
}

// More is accepted when reading than we write ourselves, since users and other programs edit these
// files: single quotes, backslashes outside quotes and words made of several quoted parts.
void TestAutostartLoginItems::readsWhatOthersWrite_data()
{
    QTest::addColumn<QByteArray>("commandLine"); // with the string escape resolved
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("argv");

    // Codes such as %U stand for files or links that a launcher would fill in. At login there are
    // none, so the words disappear altogether instead of becoming empty arguments.
    QTest::newRow("field codes dropped") << QByteArray("solvane %U --x %f") << true << QStringList{"solvane", "--x"};
    // The doubled sign is resolved inside quotes too, and its result is not looked at again: "%%f"
    // gives the text %f, not a field code.
    QTest::newRow("%% is a percent") << QByteArray(R"(solvane 100%% "%%f")") << true
                                     << QStringList{"solvane", "100%", "%f"};
    // As in a shell, two quoted parts that touch form one word, so 'it''s' reads as its, without
    // an apostrophe.
    QTest::newRow("single quotes") << QByteArray("'/a b/solvane' 'it''s'") << true
                                   << QStringList{"/a b/solvane", "its"};
    QTest::newRow("backslash outside quotes")
        << QByteArray(R"(/a\ b/solvane \$x)") << true << QStringList{"/a b/solvane", "$x"};
    // Inside double quotes a backslash that escapes nothing special stays in the text, whereas
    // outside quotes, as in the row before, it is taken away.
    QTest::newRow("other backslashes inside quotes kept") << QByteArray(R"("a\qb")") << true << QStringList{R"(a\qb)"};
    QTest::newRow("runs of blanks") << QByteArray("  a \t b\nc  ") << true << QStringList{"a", "b", "c"};
    QTest::newRow("quoted parts joined") << QByteArray(R"("a b"c'd e')") << true << QStringList{"a bcd e"};
    // A line that ends inside a quote, or right after a backslash, has no certain meaning. It is
    // refused as a whole; returning the words read so far would pass off a guess as the command.
    QTest::newRow("unclosed double quote") << QByteArray(R"(solvane "a b)") << false << QStringList{};
    QTest::newRow("unclosed single quote") << QByteArray("solvane 'a b") << false << QStringList{};
    QTest::newRow("dangling backslash") << QByteArray("solvane a\\") << false << QStringList{};
}

void TestAutostartLoginItems::readsWhatOthersWrite()
{
    QFETCH(QByteArray, commandLine);
    QFETCH(bool, valid);
    QFETCH(QStringList, argv);

    // The rows give text with the string escape already resolved, so splitExec is called without
    // unescapeString before it.
    const auto split = DesktopEntry::splitExec(fromBytes(commandLine));
    QCOMPARE(split.has_value(), valid);
    // A refused line has no words to compare; the check above has already settled that row.
    if (split) {
        QStringList words;
        for (const std::string& word : *split) {
            words.append(utf8(word));
        }
        QCOMPARE(words, argv);
    }
}

void TestAutostartLoginItems::stringEscapes_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("string");

    // The doubled backslash in the middle is consumed as one escape, so the c after it is an
    // ordinary letter: the result is a, blank, b, backslash, c and then the three control
    // characters with d, e and f between them.
    QTest::newRow("every escape") << QByteArray(R"(a\sb\\c\nd\te\rf)") << true << QByteArray("a b\\c\nd\te\rf");
    // An unknown or unfinished escape makes the whole value unreadable, rather than being passed
    // through as it stands.
    QTest::newRow("unknown escape") << QByteArray(R"(a\qb)") << false << QByteArray();
    QTest::newRow("dangling backslash") << QByteArray("ab\\") << false << QByteArray();
}

void TestAutostartLoginItems::stringEscapes()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, valid);
    QFETCH(QByteArray, string);

    const auto unescaped = DesktopEntry::unescapeString(fromBytes(value));
    QCOMPARE(unescaped.has_value(), valid);
    if (unescaped) {
        QCOMPARE(QByteArray::fromStdString(*unescaped), string);
        // Escaping gives text that reads back the same, blanks at the ends included.
        const std::string padded = " " + *unescaped + " ";
        QCOMPARE(DesktopEntry::unescapeString(DesktopEntry::escapeString(padded)), std::optional(padded));
        // Blanks around the equals sign do not belong to the value when an entry is read, so a
        // blank at either end of a value has to be written as an escape. A bare one would be lost
        // on reading.
        QVERIFY(!DesktopEntry::escapeString(padded).starts_with(' '));
        QVERIFY(!DesktopEntry::escapeString(padded).ends_with(' '));
    }
}

void TestAutostartLoginItems::status_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<int>("ours");
    QTest::addColumn<LoginItemStatus>("expected");

    // Appends lines to an entry that is enabled. As the last of a repeated key counts, an appended
    // "Type=Link" or "TryExec=..." overrides the one already there, and a row changes just the one
    // thing it is about.
    const auto entry = [](const char* extraLines) { return kEnabledEntry + extraLines; };
    using enum LoginItemStatus;

    QTest::newRow("no entry") << kNoEntry << int(installed) << notRegistered;
    QTest::newRow("no autostart folder") << kNoFolder << int(installed) << notRegistered;
    QTest::newRow("a file where the folder should be") << kFolderIsAFile << int(installed) << notRegistered;
    QTest::newRow("ours, enabled") << kEnabledEntry << int(installed) << enabled;
    QTest::newRow("ours, both switches on")
        << entry("Hidden=false\nX-GNOME-Autostart-enabled=true\n") << int(installed) << enabled;
    // The XDG way of switching an entry off: it counts as deleted.
    QTest::newRow("Hidden=true") << entry("Hidden=true\n") << int(installed) << notRegistered;
    QTest::newRow("Hidden=true, whatever else it says")
        << QByteArray("[Desktop Entry]\nType=Link\nHidden=true\n") << int(installed) << notRegistered;
    // Switched off by the desktop's own settings, not deleted: the entry is still registered, so
    // the status differs from that of Hidden=true.
    QTest::newRow("X-GNOME-Autostart-enabled=false")
        << entry("X-GNOME-Autostart-enabled=false\n") << int(installed) << requiresApproval;
    QTest::newRow("blanks around =") << QByteArray("[Desktop Entry]\nType = Application\nExec\t=  @solvane@\n"
                                                   "X-GNOME-Autostart-enabled =\tfalse\n")
                                     << int(installed) << requiresApproval;
    QTest::newRow("a localized key is another key")
        << entry("Hidden[de]=true\nName[de]=Solvane\n") << int(installed) << enabled;
    // The group after ours repeats the keys with values that would each change the answer, so
    // reading beyond the main group could not go unnoticed.
    QTest::newRow("other groups are not read")
        << entry("[Desktop Action quit]\nHidden=true\nExec=@missing@\nX-GNOME-Autostart-enabled=false\n")
        << int(installed) << enabled;
    QTest::newRow("comments are not read") << QByteArray("# Hidden=true\n[Desktop Entry]\n  # Hidden=true\n"
                                                         "Type=Application\nExec=@solvane@\n#Hidden=true\n")
                                           << int(installed) << enabled;
    QTest::newRow("CRLF lines") << QByteArray("[Desktop Entry]\r\nType=Application\r\nExec=@solvane@\r\n"
                                              "X-GNOME-Autostart-enabled=false\r\n")
                                << int(installed) << requiresApproval;
    QTest::newRow("the last of a repeated key counts")
        << entry("Hidden=true\nHidden=false\n") << int(installed) << enabled;
    QTest::newRow("customised: ours by TryExec, started through the shell")
        << kCustomisedEntry << int(installed) << enabled;
    // This row and the next three settle whose entry it is: naming our program in either TryExec
    // or Exec is enough. A shell in Exec is not looked into, so without a TryExec of ours such an
    // entry counts as another's.
    QTest::newRow("ours by TryExec, whatever Exec starts")
        << QByteArray("[Desktop Entry]\nType=Application\nTryExec=@solvane:path@\nExec=@other@\n") << int(installed)
        << enabled;
    QTest::newRow("TryExec names another program, Exec ours")
        << QByteArray("[Desktop Entry]\nType=Application\nTryExec=@other:path@\nExec=@solvane@\n") << int(installed)
        << enabled;
    QTest::newRow("TryExec names another program, Exec the shell")
        << QByteArray("[Desktop Entry]\nType=Application\nTryExec=@other:path@\nExec=/bin/sh -c @solvane@\n")
        << int(installed) << notFound;
    // Being ours is not enough to be enabled; the program that Exec starts has to exist too.
    QTest::newRow("ours by TryExec, Exec's program missing")
        << QByteArray("[Desktop Entry]\nType=Application\nTryExec=@solvane:path@\nExec=@missing@\n") << int(installed)
        << notFound;
    // A bare name is looked up in the setup's search path, which is the sandbox's `bin`, and the
    // program found there is compared with ours. The field code after it plays no part.
    QTest::newRow("Exec found on the search path")
        << QByteArray("[Desktop Entry]\nType=Application\nExec=solvane %U\n") << int(installed) << enabled;
    // Only the exact words true and false are taken as values of the two switches. Anything else
    // makes the entry unreadable for us instead of being guessed at as on or off.
    QTest::newRow("Hidden neither true nor false") << entry("Hidden=1\n") << int(installed) << notFound;
    QTest::newRow("GNOME switch neither true nor false")
        << entry("X-GNOME-Autostart-enabled=True\n") << int(installed) << notFound;
    QTest::newRow("Exec names a missing program")
        << QByteArray("[Desktop Entry]\nType=Application\nExec=@missing@\n") << int(installed) << notFound;
    QTest::newRow("Exec names a file that is not executable")
        << QByteArray("[Desktop Entry]\nType=Application\nExec=@plain@\n") << int(installed) << notFound;
    QTest::newRow("Exec starts another program")
        << QByteArray("[Desktop Entry]\nType=Application\nExec=@other@\n") << int(installed) << notFound;
    // Exec still names our program, which is there, but a TryExec that cannot be found makes the
    // entry one that starts nothing.
    QTest::newRow("TryExec names a missing program") << entry("TryExec=@missing:path@\n") << int(installed) << notFound;
    QTest::newRow("no Exec") << QByteArray("[Desktop Entry]\nType=Application\n") << int(installed) << notFound;
    QTest::newRow("Exec with an unclosed quote") << entry("Exec=@solvane@ \"--x\n") << int(installed) << notFound;
    QTest::newRow("Exec badly escaped") << entry("Exec=@solvane@ \\q\n") << int(installed) << notFound;
    QTest::newRow("not an application") << entry("Type=Link\n") << int(installed) << notFound;
    QTest::newRow("no Type") << QByteArray("[Desktop Entry]\nExec=@solvane@\n") << int(installed) << notFound;
    QTest::newRow("no [Desktop Entry] group")
        << QByteArray("[Desktop Action x]\nType=Application\nExec=@solvane@\n") << int(installed) << notFound;
    QTest::newRow("a key before any group") << "Type=Application\n" + kEnabledEntry << int(installed) << notFound;
    QTest::newRow("a line that is no key") << entry("garbage\n") << int(installed) << notFound;
    // An empty array that is not null, so status() writes an empty file; kNoEntry is the null one,
    // for which no file is written.
    QTest::newRow("an empty file") << QByteArray("") << int(installed) << notFound;
    // The length is given because the data contains NULs, at which a plain literal would end. The
    // literal is split after the first escape because the E that follows is a hexadecimal digit
    // and would be read as part of it.
    QTest::newRow("binary garbage") << QByteArray("\x7f"
                                                  "ELF\x02\x01\x01\0\0\0",
        10) << int(installed) << notFound;
    QTest::newRow("a folder where the entry should be") << kEntryIsAFolder << int(installed) << notFound;
    QTest::newRow("our program path unknown") << kEnabledEntry << int(unknown) << notFound;
    QTest::newRow("our program gone") << kEnabledEntry << int(deleted) << notFound;
    // With no entry the answer is settled before our program matters, unlike the row above with an
    // entry.
    QTest::newRow("no entry, our program unknown") << kNoEntry << int(unknown) << notRegistered;
}

void TestAutostartLoginItems::status()
{
    QFETCH(QByteArray, entry);
    QFETCH(int, ours);
    QFETCH(LoginItemStatus, expected);

    Sandbox sandbox;
    AutostartSetup setup = sandbox.setup();
    if (ours == unknown) {
        setup.program.clear();
    } else if (ours == deleted) {
        fs::remove(sandbox.program());
    }
    // In the first layout the file in the folder's place contains a valid entry, and still nothing
    // is registered. Just the parent is created, so that the file can take the folder's name.
    if (entry == kFolderIsAFile) {
        fs::create_directories(sandbox.folder().parent_path());
        writeFile(sandbox.folder(), fromBytes(kEnabledEntry));
    } else if (entry == kEntryIsAFolder) {
        fs::create_directories(sandbox.entry());
    } else if (entry != kNoFolder) {
        fs::create_directories(sandbox.folder());
        // Asked with isNull() and not by comparing with kNoEntry: a null and an empty QByteArray
        // compare equal, so the "an empty file" row would otherwise be run without a file.
        if (!entry.isNull()) {
            writeFile(sandbox.entry(), sandbox.expand(fromBytes(entry)));
        }
    }
    QCOMPARE(AutostartLoginItems(setup).status(), expected);
}

void TestAutostartLoginItems::roundTrip_data()
{
    // The folder that our program is in.
    QTest::addColumn<QByteArray>("folder");

    QTest::newRow("plain") << QByteArray("bin");
    QTest::newRow("spaces") << QByteArray("my programs");
    QTest::newRow("double quotes") << QByteArray(R"(say "hi")");
    QTest::newRow("single quote") << QByteArray("it's");
    QTest::newRow("dollar") << QByteArray("$HOME");
    QTest::newRow("backtick") << QByteArray("`id`");
    QTest::newRow("percent") << QByteArray("100%");
    QTest::newRow("percent and equals") << QByteArray("a=b%U");
    // A raw string: the folder's name contains a backslash followed by the letter n, which must
    // not come back as a newline. The next row has the real newline.
    QTest::newRow("backslash") << QByteArray(R"(back\slash\n)");
    QTest::newRow("newline and tab") << QByteArray("new\nline\ttab");
    // Blanks at the ends would be lost if the path in TryExec were written without escaping them,
    // as that value has no quotes around it.
    QTest::newRow("blanks at both ends") << QByteArray(" padded ");
    QTest::newRow("reserved characters") << QByteArray("~|&;*?#()<>");
    QTest::newRow("not ASCII") << QByteArray("día ☀");
    QTest::newRow("all at once") << QByteArray(" a \"b' $c `d` %e \\f\ng ");
}

void TestAutostartLoginItems::roundTrip()
{
    QFETCH(QByteArray, folder);
    Sandbox sandbox;
    const fs::path program = sandbox.root() / fromBytes(folder) / "solvane";
    writeRecordingProgram(program);
    AutostartLoginItems items(sandbox.setup(program));

    QCOMPARE(items.status(), LoginItemStatus::notRegistered);
    // An empty optional means success here; a failure would carry a LoginItemFailure. The same
    // holds for unregisterItem.
    QCOMPARE(items.registerItem(), std::nullopt);
    QCOMPARE(items.status(), LoginItemStatus::enabled);
    QCOMPARE(items.entryPath(), sandbox.entry());

    // Again over itself: one entry, nothing else left in the folder.
    QCOMPARE(items.registerItem(), std::nullopt);
    QCOMPARE(items.status(), LoginItemStatus::enabled);
    // Two lines: the folder itself and the entry. A temporary file or a needless copy of what we
    // wrote ourselves would make a third.
    QCOMPARE(snapshot(sandbox.folder()).size(), 2);

    QCOMPARE(items.unregisterItem(), std::nullopt);
    QCOMPARE(items.status(), LoginItemStatus::notRegistered);
    QCOMPARE(snapshot(sandbox.folder()), QStringList{". folder"});
    // Switching off what is already off is a success, so callers need not ask for the status
    // first.
    QCOMPARE(items.unregisterItem(), std::nullopt);
}

void TestAutostartLoginItems::passesTheValidator()
{
    QFETCH(QByteArray, folder);
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    // A missing tool fails the test instead of skipping it, so the check cannot quietly stop being
    // made.
    QVERIFY2(!validator.isEmpty(), "desktop-file-validate is not installed (`./scripts/setup.sh test` installs it)");
    Sandbox sandbox;
    const fs::path program = sandbox.root() / fromBytes(folder) / "solvane";
    writeRecordingProgram(program);
    AutostartLoginItems items(sandbox.setup(program));
    QCOMPARE(items.registerItem(), std::nullopt);

    QProcess validate;
    // The validator's two output channels are joined, so one comparison with the empty text covers
    // messages on either.
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(validator, {pathText(sandbox.entry())});
    QVERIFY(validate.waitForFinished(30000));
    // Not even a hint.
    QCOMPARE(QString::fromUtf8(validate.readAll()), QString());
    QCOMPARE(validate.exitCode(), 0);

    const std::string entry = fileBytes(sandbox.entry());
    // The newline at the end of each line searched for makes sure that the value ends there:
    // "Terminal=false" followed by something else would not match.
    for (const char* line : {"Type=Application\n", "Name=Solvane\n", "Icon=org.solvane.Solvane\n", "Terminal=false\n",
             "X-GNOME-Autostart-enabled=true\n"}) {
        QVERIFY2(entry.find(line) != std::string::npos, line);
    }
    // The newline in front pins the key to the start of a line, which rules out a longer key that
    // ends in the same letters. The wording of the comment is left free.
    QVERIFY(entry.find("\nComment=") != std::string::npos);
}

void TestAutostartLoginItems::launchesWithArguments()
{
    QFETCH(QByteArray, folder);
    const QString gio = QStandardPaths::findExecutable("gio");
    QVERIFY2(!gio.isEmpty(), "gio is not installed (`./scripts/setup.sh test` installs it)");
    Sandbox sandbox;
    const fs::path program = sandbox.root() / fromBytes(folder) / "solvane";
    writeRecordingProgram(program);
    AutostartLoginItems items(sandbox.setup(program));
    // What is started below is the entry just written, read by a parser that shares no code with
    // ours. It shows that the quoting is right by the standard and not merely consistent with our
    // own reading.
    QCOMPARE(items.registerItem(), std::nullopt);

    QProcess launch;
    launch.setProcessEnvironment(sandbox.loginEnvironment());
    launch.setProcessChannelMode(QProcess::MergedChannels);
    launch.start(gio, {"launch", pathText(sandbox.entry())});
    QVERIFY(launch.waitForFinished(30000));
    // The exit code is tested first because the message takes gio's output, errors included, as
    // the explanation of a failure.
    QVERIFY2(launch.exitCode() == 0, launch.readAll().constData());

    // gio returns once the program is started; it writes its record soon after.
    QTRY_VERIFY_WITH_TIMEOUT(fs::exists(sandbox.output()), 10000);
    // The script's "$0" is the path it was started with, so the record begins with the program's
    // full path, followed by the arguments in order. A word split or expanded on the way would
    // change the bytes.
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), kArguments.begin(), kArguments.end());
    QCOMPARE(fileBytes(sandbox.output()), recorded(argv));
}

void TestAutostartLoginItems::rewritesTheUsersEntry_data()
{
    QTest::addColumn<QByteArray>("entry"); // null: none
    QTest::addColumn<bool>("switchOn");
    QTest::addColumn<LoginItemStatus>("before");
    QTest::addColumn<QByteArray>("after"); // null: no entry left
    QTest::addColumn<LoginItemStatus>("status");
    QTest::addColumn<QByteArray>("copy"); // the copy kept beside it; null: none

    using enum LoginItemStatus;
    // The copy expected is the entry as it was before, so it is passed twice: as the starting text
    // and as the copy.
    const auto changed
        = [](const char* name, const QByteArray& entry, bool on, LoginItemStatus before, const QByteArray& after,
              LoginItemStatus status) { QTest::newRow(name) << entry << on << before << after << status << entry; };
    // Nothing to do: same status, same bytes and no copy, because a copy is made for the sake of a
    // change.
    const auto untouched = [](const char* name, const QByteArray& entry, bool on, LoginItemStatus status) {
        QTest::newRow(name) << entry << on << status << entry << status << QByteArray();
    };
    const QByteArray hidden = kCustomisedEntry + "Hidden=true\n";
    const QByteArray offInGnome = kCustomisedEntry + "X-GNOME-Autostart-enabled=false\n";

    changed("customised: switched off", kCustomisedEntry, false, enabled, hidden, notRegistered);
    // Switching on removes the Hidden line instead of setting it to false, so the user's text
    // comes back byte for byte.
    changed("customised and off: switched on", hidden, true, notRegistered, kCustomisedEntry, enabled);
    // The desktop's own switch, in contrast, is set to true where it stands and not removed.
    changed("customised, off in GNOME: switched on", offInGnome, true, requiresApproval,
        kCustomisedEntry + "X-GNOME-Autostart-enabled=true\n", enabled);
    // Switching off goes through Hidden alone. The desktop's switch keeps its value, and the entry
    // moves from requiresApproval to notRegistered.
    changed("customised, off in GNOME: switched off", offInGnome, false, requiresApproval, offInGnome + "Hidden=true\n",
        notRegistered);
    untouched("customised: switched on again", kCustomisedEntry, true, enabled);
    untouched("customised and off: switched off again", hidden, false, notRegistered);

    changed("a switch set in place, its blanks kept",
        "[Desktop Entry]\nHidden =\tfalse\nType=Application\nExec=@solvane@\n", false, enabled,
        "[Desktop Entry]\nHidden =\ttrue\nType=Application\nExec=@solvane@\n", notRegistered);
    // The line that stays is the last one, in its place, since that is the one that counts when
    // the entry is read; the earlier one goes.
    changed("a repeated switch leaves one line",
        "[Desktop Entry]\nType=Application\nHidden=false\nExec=@solvane@\nHidden=false\n", false, enabled,
        "[Desktop Entry]\nType=Application\nExec=@solvane@\nHidden=true\n", notRegistered);
    changed("every line that switches it off goes",
        "[Desktop Entry]\nHidden=true\nType=Application\nExec=@solvane@\nHidden = true\nComment=mine\n", true,
        notRegistered, "[Desktop Entry]\nType=Application\nExec=@solvane@\nComment=mine\n", enabled);
    // The missing line end is supplied before a line is added, and in the style of the file.
    // Otherwise Hidden would be glued to the value of Exec, or be the only line ending in a bare
    // newline.
    changed("CRLF lines, no newline at the end", "[Desktop Entry]\r\nType=Application\r\nExec=@solvane@", false,
        enabled, "[Desktop Entry]\r\nType=Application\r\nExec=@solvane@\r\nHidden=true\r\n", notRegistered);
    // The new line goes behind the last key of the main group, before the comment and blank line
    // that close it. Put at the end of the file, it would belong to the other group and switch
    // nothing off.
    changed("comments, localized keys and other groups kept",
        "# mine\n[Desktop Entry]\nType=Application\nExec=@solvane@\nName[de]=Tagesbalken\nHidden[de]=true\n"
        "# the end of the main group\n\n[Desktop Action quit]\nHidden=false\nExec=@other@\n",
        false, enabled,
        "# mine\n[Desktop Entry]\nType=Application\nExec=@solvane@\nName[de]=Tagesbalken\nHidden[de]=true\n"
        "Hidden=true\n# the end of the main group\n\n[Desktop Action quit]\nHidden=false\nExec=@other@\n",
        notRegistered);
    changed("ours by Exec alone", "[Desktop Entry]\nType=Application\nExec=@solvane@ --quiet\nComment=mine\n", false,
        enabled, "[Desktop Entry]\nType=Application\nExec=@solvane@ --quiet\nComment=mine\nHidden=true\n",
        notRegistered);
    // Exec is replaced as a whole, the --late meant for the missing program included, while the
    // position of the line and the other keys stay as they were.
    changed("ours by TryExec, Exec's program gone: switched on",
        "[Desktop Entry]\nType=Application\nTryExec=@solvane:path@\nExec=@missing@ --late\nComment=mine\n", true,
        notFound, "[Desktop Entry]\nType=Application\nTryExec=@solvane:path@\nExec=@solvane@\nComment=mine\n", enabled);
    changed("TryExec's program gone: switched on",
        "[Desktop Entry]\nType=Application\nTryExec=@missing:path@\nExec=@solvane@\n", true, notFound,
        "[Desktop Entry]\nType=Application\nTryExec=@solvane:path@\nExec=@solvane@\n", enabled);
    const QByteArray another = "[Desktop Entry]\nType=Application\nName=Mine\nExec=@other@ --flag\nComment=keep me\n";
    // Switching on takes the entry over: Exec is replaced in place and a TryExec is added at the
    // end of the group, while the name and comment remain the user's. The old command survives in
    // the copy.
    changed("another program under our name: switched on", another, true, notFound,
        "[Desktop Entry]\nType=Application\nName=Mine\nExec=@solvane@\nComment=keep me\nTryExec=@solvane:path@\n",
        enabled);
    // An entry that starts another program is not ours to switch off. The request succeeds without
    // touching it, and the status says notFound as before.
    untouched("another program under our name: switched off", another, false, notFound);
    changed("not an application: switched on", "[Desktop Entry]\nType=Link\nName=Mine\nURL=file:///\n", true, notFound,
        "[Desktop Entry]\nType=Application\nName=Mine\nURL=file:///\nExec=@solvane@\nTryExec=@solvane:path@\n",
        enabled);
    // The two unusable switches are treated as usual when switching on: the Hidden line is removed
    // and the desktop's switch set to true in its place.
    changed("switches neither true nor false: switched on", kEnabledEntry + "Hidden=1\nX-GNOME-Autostart-enabled=yes\n",
        true, notFound, kEnabledEntry + "X-GNOME-Autostart-enabled=true\n", enabled);
    // Text that cannot be read as an entry cannot be edited in place either. A fresh entry
    // replaces it, and the garbled bytes are kept as the copy.
    changed("garbled: switched on", "\x01garbage", true, notFound, kFreshEntry, enabled);
    untouched("garbled: switched off", "\x01garbage", false, notFound);

    // What we wrote ourselves needs no copy.
    QTest::newRow("ours as we wrote it: switched off")
        << kFreshEntry << false << enabled << QByteArray() << notRegistered << QByteArray();
    // The Hidden line is the only difference from our own text, so there is nothing of the user's
    // to keep.
    QTest::newRow("ours as we wrote it, switched off: switched on")
        << kFreshEntry + "Hidden=true\n"
        << true << notRegistered << kFreshEntry << enabled << QByteArray();
    QTest::newRow("no entry: switched on")
        << QByteArray() << true << notRegistered << kFreshEntry << enabled << QByteArray();
    QTest::newRow("no entry: switched off")
        << QByteArray() << false << notRegistered << QByteArray() << notRegistered << QByteArray();
}

void TestAutostartLoginItems::rewritesTheUsersEntry()
{
    QFETCH(QByteArray, entry);
    QFETCH(bool, switchOn);
    QFETCH(LoginItemStatus, before);
    QFETCH(QByteArray, after);
    QFETCH(LoginItemStatus, status);
    QFETCH(QByteArray, copy);

    Sandbox sandbox;
    // The program is the sandbox's own and the argument list empty, which is what kFreshEntry and
    // the other expected texts are written for.
    AutostartLoginItems items(sandbox.setup({}, {}));
    fs::create_directories(sandbox.folder());
    // Mode 0600 is narrower than what a new file gets under a usual umask, so a rewrite that does
    // not carry the mode over would be noticed.
    const auto userMode = fs::perms::owner_read | fs::perms::owner_write;
    if (!entry.isNull()) {
        writeFile(sandbox.entry(), sandbox.expand(fromBytes(entry)));
        fs::permissions(sandbox.entry(), userMode);
    }
    QCOMPARE(items.status(), before);

    QCOMPARE(switchOn ? items.registerItem() : items.unregisterItem(), std::nullopt);
    QCOMPARE(items.status(), status);
    QStringList names;
    if (!after.isNull()) {
        names.append(pathText(sandbox.entry().filename()));
        QCOMPARE(QByteArray::fromStdString(fileBytes(sandbox.entry())),
            QByteArray::fromStdString(sandbox.expand(fromBytes(after))));
        // With no entry beforehand there is no mode of the user's to carry over, so that of a
        // fresh file is left open.
        if (!entry.isNull()) {
            QCOMPARE(fs::status(sandbox.entry()).permissions(), userMode);
        }
    }
    if (!copy.isNull()) {
        names.append(pathText(copyOf(sandbox.entry()).filename()));
        QCOMPARE(QByteArray::fromStdString(fileBytes(copyOf(sandbox.entry()))),
            QByteArray::fromStdString(sandbox.expand(fromBytes(copy))));
        QCOMPARE(fs::status(copyOf(sandbox.entry())).permissions(), userMode);
    }
    names.sort();
    // The whole folder is compared, not just the expected files, so that a temporary file, a
    // second copy or an entry that should be gone fails the test.
    QCOMPARE(namesIn(sandbox.folder()), names);
}

void TestAutostartLoginItems::switchingBackAndForthKeepsOneCopy()
{
    Sandbox sandbox;
    AutostartLoginItems items(sandbox.setup({}, {}));
    fs::create_directories(sandbox.folder());
    const std::string original = sandbox.expand(fromBytes(kCustomisedEntry));
    writeFile(sandbox.entry(), original);

    // The first switch off makes the copy. Later switches must neither add numbered ones nor
    // overwrite it with the switched-off text, though that same text does get a copy when no
    // earlier one exists (the row "customised and off: switched on").
    for (int round = 0; round < 3; ++round) {
        QCOMPARE(items.unregisterItem(), std::nullopt);
        QCOMPARE(items.status(), LoginItemStatus::notRegistered);
        QCOMPARE(items.registerItem(), std::nullopt);
        QCOMPARE(items.status(), LoginItemStatus::enabled);
    }
    QCOMPARE(fileBytes(sandbox.entry()), original);
    QCOMPARE(fileBytes(copyOf(sandbox.entry())), original);
    QCOMPARE(namesIn(sandbox.folder()),
        (QStringList{pathText(sandbox.entry().filename()), pathText(copyOf(sandbox.entry()).filename())}));
}

void TestAutostartLoginItems::writesThroughLinks_data()
{
    QTest::addColumn<QString>("layout");

    QTest::newRow("a relative link into the user's own files") << "relative";
    QTest::newRow("an absolute link") << "absolute";
    QTest::newRow("a link to a link") << "chain";
}

void TestAutostartLoginItems::writesThroughLinks()
{
    QFETCH(QString, layout);

    Sandbox sandbox;
    AutostartLoginItems items(sandbox.setup({}, {}));
    fs::create_directories(sandbox.folder());
    const fs::path dotfiles = sandbox.root() / "dotfiles";
    fs::create_directories(dotfiles);
    const fs::path target = dotfiles / "solvane.desktop";
    const std::string original = sandbox.expand(fromBytes(kCustomisedEntry));
    writeFile(target, original);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    if (layout == "relative") {
        // A relative link is resolved from the folder it lies in: two steps up from
        // config/autostart is the sandbox's root, where `dotfiles` is.
        fs::create_symlink("../../dotfiles/solvane.desktop", sandbox.entry());
    } else if (layout == "absolute") {
        fs::create_symlink(target, sandbox.entry());
    } else {
        // The middle link is resolved from `dotfiles`, not from the autostart folder. A writer
        // that resolves every step from the first link's folder would miss the target.
        fs::create_symlink("solvane.desktop", dotfiles / "middle.desktop");
        fs::create_symlink(dotfiles / "middle.desktop", sandbox.entry());
    }
    // The text of the link as the user made it. Comparing it later shows that the link was neither
    // replaced by a file nor rewritten to another form.
    const fs::path link = fs::read_symlink(sandbox.entry());
    const QStringList dotfilesBefore = namesIn(dotfiles);

    QCOMPARE(items.unregisterItem(), std::nullopt);
    QCOMPARE(items.status(), LoginItemStatus::notRegistered);
    QCOMPARE(fs::read_symlink(sandbox.entry()), link);
    QCOMPARE(fileBytes(target), sandbox.expand(fromBytes(kCustomisedEntry + "Hidden=true\n")));
    // The copy lies beside the link, in the autostart folder, and not in the user's own
    // `dotfiles`. It is a file with the old bytes: a copied link would lead to the text just
    // changed and preserve nothing.
    QCOMPARE(fileBytes(copyOf(sandbox.entry())), original);
    QVERIFY(fs::is_regular_file(fs::symlink_status(copyOf(sandbox.entry()))));

    QCOMPARE(items.registerItem(), std::nullopt);
    QCOMPARE(items.status(), LoginItemStatus::enabled);
    QCOMPARE(fs::read_symlink(sandbox.entry()), link);
    QCOMPARE(fileBytes(target), original);
    // The mode is that of the target, since the link is followed for writing; a new file put in
    // the target's place has to take it over.
    QCOMPARE(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Nothing left behind beside the target.
    QCOMPARE(namesIn(dotfiles), dotfilesBefore);
}

void TestAutostartLoginItems::registersThroughADanglingLink_data()
{
    QTest::addColumn<bool>("folderExists"); // the folder that the link points into

    QTest::newRow("into a folder that exists: the target is made") << true;
    QTest::newRow("into a folder that is gone: the link is kept aside") << false;
}

void TestAutostartLoginItems::registersThroughADanglingLink()
{
    QFETCH(bool, folderExists);

    Sandbox sandbox;
    AutostartLoginItems items(sandbox.setup({}, {}));
    fs::create_directories(sandbox.folder());
    if (folderExists) {
        fs::create_directories(sandbox.root() / "dotfiles");
    }
    fs::create_symlink("../../dotfiles/solvane.desktop", sandbox.entry());
    // A link that leads nowhere starts nothing at login, so it counts as no entry, not as a broken
    // one.
    QCOMPARE(items.status(), LoginItemStatus::notRegistered);

    QCOMPARE(items.registerItem(), std::nullopt);
    QCOMPARE(items.status(), LoginItemStatus::enabled);
    const std::string fresh = sandbox.expand(fromBytes(kFreshEntry));
    if (folderExists) {
        // The link survives and the file appears at its far end, where the user wanted the entry
        // to be.
        QVERIFY(fs::is_symlink(fs::symlink_status(sandbox.entry())));
        QCOMPARE(fileBytes(sandbox.root() / "dotfiles" / "solvane.desktop"), fresh);
    } else {
        // There is no folder to write the target into, and it is not created for the user. The
        // link is moved aside with its text unchanged, and a regular file takes its name.
        QVERIFY(fs::is_regular_file(fs::symlink_status(sandbox.entry())));
        QCOMPARE(fileBytes(sandbox.entry()), fresh);
        QCOMPARE(fs::read_symlink(copyOf(sandbox.entry())), fs::path("../../dotfiles/solvane.desktop"));
    }
}

void TestAutostartLoginItems::setsAsideWhatItCannotRead_data()
{
    QTest::addColumn<QString>("layout");

    QTest::newRow("far too large to be an entry") << "large";
    QTest::newRow("a named pipe") << "pipe";
    QTest::newRow("a link to a device") << "device";
    QTest::newRow("a link that loops") << "loop";
    // Root reads the file whatever its mode says, so for root this row would describe a perfectly
    // readable entry.
    if (::geteuid() != 0) {
        QTest::newRow("unreadable") << "unreadable";
    }
}

void TestAutostartLoginItems::setsAsideWhatItCannotRead()
{
    // Nothing to copy, or nothing worth reading: the thing itself is renamed, so that it is kept
    // whole, and a new entry takes its place.
    QFETCH(QString, layout);

    Sandbox sandbox;
    AutostartLoginItems items(sandbox.setup({}, {}));
    fs::create_directories(sandbox.folder());
    if (layout == "large") {
        std::string text = sandbox.expand(fromBytes(kEnabledEntry));
        // Adds 2 x 1,048,576 = 2,097,152 characters. They form one comment line behind an
        // otherwise valid and enabled entry, so nothing but the size can be the reason for setting
        // it aside.
        text.append(std::size_t{2} << 20, '#');
        writeFile(sandbox.entry(), text);
    } else if (layout == "pipe") {
        // Opening a pipe for reading waits for a writer, and none comes. An implementation that
        // simply opens the entry would hang here instead of failing.
        QCOMPARE(::mkfifo(sandbox.entry().c_str(), 0600), 0);
    } else if (layout == "device") {
        // Writing through this link would succeed and leave no entry anywhere, so following links
        // must stop at what is not a regular file.
        fs::create_symlink("/dev/null", sandbox.entry());
    } else if (layout == "loop") {
        // The two links name each other, so resolving the entry fails with too many levels of
        // links and does not look like a missing target.
        fs::create_symlink("loop.desktop", sandbox.entry());
        fs::create_symlink(sandbox.entry().filename(), sandbox.folder() / "loop.desktop");
    } else if (layout == "unreadable") {
        writeFile(sandbox.entry(), sandbox.expand(fromBytes(kEnabledEntry)));
        // Write permission alone: the owner could overwrite the file but not read what would be
        // lost by doing so.
        fs::permissions(sandbox.entry(), fs::perms::owner_write);
    }
    // Taken before registering and without following links, so for the two link layouts it
    // identifies the link itself.
    const auto original = identity(sandbox.entry());
    QCOMPARE(items.status(), LoginItemStatus::notFound);

    QCOMPARE(items.registerItem(), std::nullopt);
    QCOMPARE(items.status(), LoginItemStatus::enabled);
    QVERIFY(fs::is_regular_file(fs::symlink_status(sandbox.entry())));
    QCOMPARE(fileBytes(sandbox.entry()), sandbox.expand(fromBytes(kFreshEntry)));
    // The same inode under the new name shows that the thing was renamed and not copied, which for
    // a pipe or a link is the only way to keep what it was.
    QCOMPARE(identity(copyOf(sandbox.entry())), original);
    // The device behind the link is still a device; just the link was moved.
    QVERIFY(fs::is_character_file("/dev/null"));
}

void TestAutostartLoginItems::registerFailures_data()
{
    // The texts in this column are matched in registerFailures, in part by their beginning or by
    // words they contain, and choose both the layout and the way the call is made. A renamed fault
    // has to be changed there as well.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<Kind>("kind"); // what failed
    QTest::addColumn<int>("error"); // 0: our own refusal, whose wording is free

    QTest::newRow("a file where the folder should be") << "folder is a file" << Kind::folderNotWritten << ENOTDIR;
    QTest::newRow("a file where a parent folder should be") << "parent is a file" << Kind::folderNotWritten << ENOTDIR;
    QTest::newRow("a folder where the entry should be") << "entry is a folder" << Kind::entryNotWritten << EISDIR;
    // The entry's folder is fine; what the link points into is not.
    QTest::newRow("a link to a folder") << "entry links to a folder" << Kind::linkTargetNotWritten << EISDIR;
    // The user's entry is copied before it is rewritten: the copy is what fails first.
    QTest::newRow("the disk fills mid-copy") << "file size limit" << Kind::copyNotKept << EFBIG;
    // With no entry there is nothing to copy, so the same limit strikes the entry itself and the
    // kind of failure changes.
    QTest::newRow("the disk fills mid-write") << "file size limit, no entry" << Kind::entryNotWritten << EFBIG;
    // The user's entry is copied before it is rewritten: the copy is what fails first.
    QTest::newRow("a read-only folder") << "read-only folder" << Kind::copyNotKept << EACCES;
    QTest::newRow("a read-only folder, no entry") << "read-only folder, no entry" << Kind::entryNotWritten << EACCES;
    QTest::newRow("a link into a read-only folder")
        << "link into a read-only folder" << Kind::linkTargetNotWritten << EACCES;
    QTest::newRow("our program gone") << "program gone" << Kind::programNotStartable << ENOENT;
    QTest::newRow("our program is a folder") << "program is a folder" << Kind::programNotStartable << EISDIR;
    QTest::newRow("our program unknown") << "program unknown" << Kind::programUnknown << 0;
    QTest::newRow("a control character in our path") << "control character" << Kind::programPathUnfit << 0;
    // The program's path is fine in this row; the kind covers everything that cannot be written
    // into Exec, arguments included.
    QTest::newRow("an argument that is not UTF-8") << "not UTF-8" << Kind::programPathUnfit << 0;
}

void TestAutostartLoginItems::registerFailures()
{
    QFETCH(QString, fault);
    QFETCH(Kind, kind);
    QFETCH(int, error);

    Sandbox sandbox;
    AutostartSetup setup = sandbox.setup();
    const fs::path config = sandbox.folder().parent_path();
    fs::create_directories(sandbox.folder());
    // What was there before, switched off by the user: a failure must leave it exactly so.
    const std::string previous = sandbox.expand(fromBytes(kEnabledEntry + "Hidden=true\n"));
    writeFile(sandbox.entry(), previous);

    if (fault == "folder is a file") {
        fs::remove_all(sandbox.folder());
        writeFile(sandbox.folder(), previous);
    } else if (fault == "parent is a file") {
        fs::remove_all(config);
        writeFile(config, previous);
    } else if (fault == "entry is a folder") {
        fs::remove(sandbox.entry());
        // Something inside makes the folder's contents part of the snapshot, and keeps the folder
        // from being removed as an empty one.
        fs::create_directories(sandbox.entry() / "inside");
    } else if (fault == "entry links to a folder") {
        fs::remove(sandbox.entry());
        fs::create_directories(config / "elsewhere");
        fs::create_symlink("../elsewhere", sandbox.entry());
    } else if (fault == "read-only folder") {
        // Read and execute permission still let the folder be listed and the entry read. What is
        // refused is creating, renaming or deleting a name in it.
        fs::permissions(sandbox.folder(), fs::perms::owner_read | fs::perms::owner_exec);
    } else if (fault == "file size limit, no entry") {
        fs::remove(sandbox.entry());
    } else if (fault == "read-only folder, no entry") {
        fs::remove(sandbox.entry());
        fs::permissions(sandbox.folder(), fs::perms::owner_read | fs::perms::owner_exec);
    } else if (fault == "link into a read-only folder") {
        // A link to a file yet to be written, in a folder that cannot be written.
        fs::remove(sandbox.entry());
        fs::create_directories(config / "elsewhere");
        fs::create_symlink("../elsewhere/solvane.desktop", sandbox.entry());
        fs::permissions(config / "elsewhere", fs::perms::owner_read | fs::perms::owner_exec);
    } else if (fault == "program gone") {
        fs::remove(sandbox.program());
    } else if (fault == "program is a folder") {
        // A folder normally has execute bits of its own, so a check for those alone would take it
        // for a program.
        setup.program = sandbox.bin();
    } else if (fault == "program unknown") {
        setup.program.clear();
    } else if (fault == "control character") {
        // The program exists and could be started, which leaves the bell character in its path as
        // the only reason to refuse.
        setup.program = sandbox.root() / "bell\a" / "solvane";
        writeRecordingProgram(setup.program);
    } else if (fault == "not UTF-8") {
        // The byte 0xE9 opens a three-byte sequence in UTF-8, and nothing follows it here, so the
        // argument is not valid text.
        setup.arguments.emplace_back("caf\xe9");
    }
    // Taken after the fault is in place and before the call, so it describes what the failure must
    // leave behind, not the original layout.
    const QStringList before = snapshot(config);

    AutostartLoginItems items(setup);
    std::optional<LoginItemFailure> result;
    if (fault.startsWith("file size limit")) {
        // Room for the first bytes only, so the file is half written when the write fails.
        const FileSizeLimit limit(16);
        // The 16 bytes allowed are just the line "[Desktop Entry]" with its newline; the next byte
        // is refused. Only the call runs under the limit, and its result is examined once the
        // limit is lifted.
        result = items.registerItem();
    } else if (fault.contains("read-only folder")) {
        // Holds for this branch alone. By the time the permissions are given back below, the
        // thread has its capabilities again.
        const PermissionsBind bound;
        if (!bound.binds()) {
            QSKIP("Permissions cannot be made to bind root here.");
        }
        result = items.registerItem();
    } else {
        result = items.registerItem();
    }
    // The beginning of the name picks the two rows whose autostart folder was made read-only; the
    // row with the link has its own folder to restore. Write permission is needed again for the
    // temporary tree to be deleted.
    if (fault.startsWith("read-only folder")) {
        fs::permissions(sandbox.folder(), fs::perms::owner_all, fs::perm_options::add);
    } else if (fault == "link into a read-only folder") {
        fs::permissions(config / "elsewhere", fs::perms::owner_all, fs::perm_options::add);
    }

    QVERIFY(result);
    QCOMPARE(result->kind, kind);
    QCOMPARE(result->error, error);
    if (error != 0) {
        // The system's own words for it.
        QCOMPARE(utf8(result->systemText), QString::fromLocal8Bit(std::strerror(error)));
    } else {
        QVERIFY(!result->systemText.empty());
    }
    // Covers names, contents and link texts. A half-written file, a stray copy or a changed entry
    // would each show as a differing line.
    QCOMPARE(snapshot(config), before);
}

void TestAutostartLoginItems::unregister_data()
{
    // Entries that the user edited are switched off in place: see rewritesTheUsersEntry.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("removed");

    QTest::newRow("ours as we wrote it, among others") << "ours" << true;
    // The entry is off already, so it is neither edited nor copied, although its text is not the
    // one we write.
    QTest::newRow("switched off") << "switched off" << false;
    QTest::newRow("no entry") << "no entry" << false;
    QTest::newRow("no folder") << "no folder" << false;
    QTest::newRow("a file where the folder should be") << "folder is a file" << false;
    // It starts nothing, so there is nothing to switch off.
    QTest::newRow("a folder where the entry should be") << "entry is a folder" << false;
}

void TestAutostartLoginItems::unregister()
{
    QFETCH(QString, layout);
    QFETCH(bool, removed);

    Sandbox sandbox;
    const fs::path config = sandbox.folder().parent_path();
    fs::create_directories(sandbox.folder());
    // Neighbours that look like ours: another application's entry, what a crashed write leaves, an
    // editor's backup, a folder.
    for (const char* name : {"org.example.Other.desktop", ".org.solvane.Solvane.desktop.Ab12Cd",
             "org.solvane.Solvane.desktop~", "org.solvane.Solvane.desktop.d/x.desktop"}) {
        // The parent is made first because the last name lies in a folder of its own, one whose
        // name begins like our entry.
        fs::create_directories((sandbox.folder() / name).parent_path());
        // The neighbours contain enabled entries for our program, so recognising ours by content
        // or by the beginning of a name would hit them. The entry's exact name is what has to
        // decide.
        writeFile(sandbox.folder() / name, sandbox.expand(fromBytes(kEnabledEntry)));
    }
    if (layout == "ours") {
        writeFile(sandbox.entry(), sandbox.expand(fromBytes(kFreshEntry)));
    } else if (layout == "switched off") {
        writeFile(sandbox.entry(), sandbox.expand(fromBytes(kEnabledEntry + "Hidden=true\n")));
    } else if (layout == "no folder") {
        fs::remove_all(sandbox.folder());
    } else if (layout == "folder is a file") {
        fs::remove_all(sandbox.folder());
        writeFile(sandbox.folder(), "[Desktop Entry]\n");
    } else if (layout == "entry is a folder") {
        fs::create_directories(sandbox.entry() / "inside");
    }
    QStringList expected = snapshot(config);
    if (removed) {
        // Builds the line that snapshot writes for a file and takes it out, so the expectation is
        // the old tree less exactly that file. It must be computed while the entry still exists,
        // as its bytes are part of the line.
        expected.removeAll(pathText(sandbox.entry().lexically_relative(config)) + " file " + fileText(sandbox.entry()));
    }

    AutostartLoginItems items(sandbox.setup({}, {}));
    QCOMPARE(items.unregisterItem(), std::nullopt);
    QCOMPARE(snapshot(config), expected);
    // The exact status depends on the layout: a folder in the entry's place gives notFound, the
    // others notRegistered. What they share is that nothing of ours is enabled.
    QVERIFY(items.status() != LoginItemStatus::enabled);
}

void TestAutostartLoginItems::unregisterFailures_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<Kind>("kind");

    // Ours is removed; the user's is switched off in place, after a copy of it is kept.
    QTest::newRow("ours") << kFreshEntry << Kind::entryNotRemoved;
    QTest::newRow("the user's") << kEnabledEntry << Kind::copyNotKept;
}

// In a read-only folder: the failure says what it could not do, and nothing changes.
void TestAutostartLoginItems::unregisterFailures()
{
    QFETCH(QByteArray, entry);
    QFETCH(Kind, kind);

    Sandbox sandbox;
    fs::create_directories(sandbox.folder());
    writeFile(sandbox.entry(), sandbox.expand(fromBytes(entry)));
    // Taken while the folder is still writable; a snapshot holds no modes, so the later chmod does
    // not count as a difference.
    const QStringList before = snapshot(sandbox.folder());
    fs::permissions(sandbox.folder(), fs::perms::owner_read | fs::perms::owner_exec);
    AutostartLoginItems items(sandbox.setup({}, {}));
    std::optional<LoginItemFailure> result;
    {
        // The inner scope ends before the folder is made writable again and before the checks, so
        // the capabilities are dropped for the one call and no longer.
        const PermissionsBind bound;
        if (!bound.binds()) {
            // QSKIP returns from the function, so the permissions have to be restored here as well
            // as below.
            fs::permissions(sandbox.folder(), fs::perms::owner_all, fs::perm_options::add);
            QSKIP("Permissions cannot be made to bind root here.");
        }
        result = items.unregisterItem();
    }
    fs::permissions(sandbox.folder(), fs::perms::owner_all, fs::perm_options::add);

    QVERIFY(result);
    QCOMPARE(result->kind, kind);
    QCOMPARE(result->error, EACCES);
    QCOMPARE(utf8(result->systemText), QString::fromLocal8Bit(std::strerror(EACCES)));
    QCOMPARE(snapshot(sandbox.folder()), before);
}

void TestAutostartLoginItems::openSystemSettings_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("notExecutable");
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QStringList>("started"); // what was asked, in order; @FOLDER@ is the autostart folder
    // What the settings screen names beforehand: a settings program that is there but does not start
    // is not foreseen.
    QTest::addColumn<LoginSettingsPlace>("place");
    constexpr auto kSettings = LoginSettingsPlace::startupApplications;
    constexpr auto kFolder = LoginSettingsPlace::autostartFolder;

    // Listed in the order in which they are tried. The rows use this: all.mid(n) leaves out the
    // first n programs, so the one at index n is expected to be started.
    const QStringList settings = {"gnome-session-properties", "xfce4-session-settings", "mate-session-properties",
        "cinnamon-session-properties", "lxqt-config-session", "systemsettings", "gnome-tweaks"};
    const QStringList all = settings + QStringList{"xdg-open", "gio"};
    const QStringList none;

    QTest::newRow("GNOME first") << all << none << none << QStringList{"gnome-session-properties"} << kSettings;
    QTest::newRow("Xfce") << all.mid(1) << none << none << QStringList{"xfce4-session-settings"} << kSettings;
    QTest::newRow("MATE") << all.mid(2) << none << none << QStringList{"mate-session-properties"} << kSettings;
    QTest::newRow("Cinnamon") << all.mid(3) << none << none << QStringList{"cinnamon-session-properties"} << kSettings;
    QTest::newRow("LXQt") << all.mid(4) << none << none << QStringList{"lxqt-config-session"} << kSettings;
    // The program has many pages, so it gets the name of the right one as an argument; the
    // launcher's record shows it after the name.
    QTest::newRow("KDE, on its autostart page")
        << all.mid(5) << none << none << QStringList{"systemsettings kcm_autostart"} << kSettings;
    QTest::newRow("GNOME Tweaks") << all.mid(6) << none << none << QStringList{"gnome-tweaks"} << kSettings;
    // With no settings program present, the fallback is to show the folder itself, and the place
    // announced changes with it.
    QTest::newRow("the folder through xdg-open")
        << QStringList{"xdg-open", "gio"} << none << none << QStringList{"xdg-open @FOLDER@"} << kFolder;
    QTest::newRow("the folder through gio")
        << QStringList{"gio"} << none << none << QStringList{"gio open @FOLDER@"} << kFolder;
    // Nothing can be started, and the place is still the folder: the user can be told where to
    // look even if it cannot be opened.
    QTest::newRow("nothing to start") << none << none << none << none << kFolder;
    QTest::newRow("a file that is not executable is no program")
        << QStringList{"xdg-open"} << QStringList{"gnome-session-properties", "systemsettings"} << none
        << QStringList{"xdg-open @FOLDER@"} << kFolder;
    // The place is still the settings, because it is decided by which programs are there, before a
    // start is attempted. The record lists the failed attempt first and ends with the one that
    // worked, so xdg-open is not tried.
    QTest::newRow("one that does not start is passed over")
        << QStringList{"gnome-session-properties", "systemsettings", "xdg-open"} << none
        << QStringList{"gnome-session-properties"}
        << QStringList{"gnome-session-properties", "systemsettings kcm_autostart"} << kSettings;
    // Each candidate is tried once, in order, down to the last way of opening the folder. The
    // place was announced before and is not corrected afterwards.
    QTest::newRow("none starts") << QStringList{"gnome-tweaks", "xdg-open", "gio"} << none
                                 << QStringList{"gnome-tweaks", "xdg-open", "gio"}
                                 << QStringList{"gnome-tweaks", "xdg-open @FOLDER@", "gio open @FOLDER@"} << kSettings;
}

void TestAutostartLoginItems::openSystemSettings()
{
    QFETCH(QStringList, installed);
    QFETCH(QStringList, notExecutable);
    QFETCH(QStringList, failing);
    QFETCH(QStringList, started);
    QFETCH(LoginSettingsPlace, place);

    Sandbox sandbox;
    const fs::path tools = sandbox.root() / "tools";
    const fs::path emptyFolder = sandbox.root() / "empty";
    fs::create_directories(tools);
    fs::create_directories(emptyFolder);
    for (const QString& name : installed) {
        // Real executable files, so that the search finds them. They are not run, since the
        // setup's launcher merely records.
        writeRecordingProgram(tools / name.toStdString());
    }
    for (const QString& name : notExecutable) {
        writeFile(tools / name.toStdString(), "#!/bin/sh\n");
    }
    sandbox.failLaunchesOf(failing);
    AutostartSetup setup = sandbox.setup();
    // Empty and relative entries are skipped, though here they would name the tools' folder; the
    // others are searched in order.
    setup.searchPath = ":.:" + emptyFolder.string() + ":" + tools.string();
    {
        // Makes the tools' folder the current one, so that an empty or "." entry of the search
        // path would find the programs there if it were not skipped.
        const WorkingDirectory inTools(tools);
        AutostartLoginItems items(setup);
        // Asked before opening, as the settings screen does it, and in the same surroundings, so
        // that both answers rest on the same files.
        QCOMPARE(items.settingsPlace(), place);
        items.openSystemSettings();
    }
    started.replaceInStrings("@FOLDER@", pathText(sandbox.folder()));
    QCOMPARE(sandbox.launches(), started);
    if (!started.isEmpty()) {
        // Shows that the programs were started by their full path from the last entry of the
        // search path. Had a relative entry been used, the folder recorded would be "." or empty.
        // With nothing started there is no folder to compare.
        QCOMPARE(sandbox.launchFolders(), QSet<QString>{pathText(tools)});
    }
    // Made for the settings program or the file manager to show.
    QVERIFY(fs::is_directory(sandbox.folder()));
}

void TestAutostartLoginItems::openSystemSettingsStartsDetached()
{
    // The real launcher, no shell between: a folder name that a shell would expand arrives as it is.
    Sandbox sandbox;
    const fs::path tools = sandbox.root() / "tools";
    writeRecordingProgram(tools / "xdg-open");
    // Set in this process because the detached program inherits its environment from it.
    const EnvironmentVariable output("SOLVANE_TEST_OUTPUT", QFile::encodeName(pathText(sandbox.output())));

    // Supplies the real launcher, which the sandbox's setup would replace by the recording one.
    // Folder and search path are then redirected into the sandbox, so neither the user's autostart
    // folder nor their real programs are involved.
    AutostartSetup setup = AutostartSetup::forThisUser(sandbox.program());
    setup.folder = sandbox.root() / "auto start $HOME `id` *";
    setup.searchPath = tools.string();
    // The object is gone at the end of this statement, before the program has necessarily written
    // anything, so the start must not depend on it. That is also why the result is awaited by
    // polling below.
    AutostartLoginItems(setup).openSystemSettings();

    QTRY_VERIFY_WITH_TIMEOUT(fs::exists(sandbox.output()), 10000);
    // One argument after the program's name: the folder's blanks did not split it, and the dollar
    // sign, backticks and asterisk arrived untouched.
    QCOMPARE(fileBytes(sandbox.output()), recorded({(tools / "xdg-open").string(), setup.folder.string()}));
}

void TestAutostartLoginItems::defaultsOfThisUser_data()
{
    QTest::addColumn<QByteArray>("configHome"); // null: unset
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("folder");

    QTest::newRow("XDG_CONFIG_HOME") << QByteArray("/x/config") << QByteArray("/home/u") << "/x/config/autostart";
    // Null here and empty in the next row: EnvironmentVariable unsets the variable for the first
    // and sets it to nothing for the second. Both have to fall back to .config in the home folder.
    QTest::newRow("unset") << QByteArray() << QByteArray("/home/u") << "/home/u/.config/autostart";
    QTest::newRow("empty") << QByteArray("") << QByteArray("/home/u") << "/home/u/.config/autostart";
    QTest::newRow("relative, so ignored")
        << QByteArray("config") << QByteArray("/home/u") << "/home/u/.config/autostart";
}

void TestAutostartLoginItems::defaultsOfThisUser()
{
    QFETCH(QByteArray, configHome);
    QFETCH(QByteArray, home);
    QFETCH(QString, folder);

    // The three variables must be in place before forThisUser reads them, and stay until the end
    // of the function. They are restored in reverse order, also when a check fails and returns
    // early.
    const EnvironmentVariable config("XDG_CONFIG_HOME", configHome);
    const EnvironmentVariable homeVariable("HOME", home);
    const EnvironmentVariable path("PATH", "/opt/x/bin:/usr/bin");
    const AutostartSetup setup = AutostartSetup::forThisUser("/usr/bin/solvane", {"--x"});
    QCOMPARE(pathText(setup.folder), folder);
    QCOMPARE(setup.applicationId, std::string("org.solvane.Solvane"));
    QCOMPARE(setup.program, fs::path("/usr/bin/solvane"));
    QCOMPARE(setup.arguments, std::vector<std::string>{"--x"});
    // The search path is PATH as it stands; which of its entries are usable is decided when
    // programs are looked for, as openSystemSettings checks.
    QCOMPARE(setup.searchPath, std::string("/opt/x/bin:/usr/bin"));
    QVERIFY(setup.launch);
}

// Runs the tests with a QCoreApplication, so no display is needed. The generated file included
// after it is required because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestAutostartLoginItems)
#include "tst_autostartloginitems.moc"
