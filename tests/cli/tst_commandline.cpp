// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// `solvane status`: its four formats, its reading of instants, and its answers to bad input.

#include "cli/CommandLine.h"
#include "cli/Genmon.h"
#include "cli/InstantText.h"
#include "cli/Json.h"
#include "cli/WatchCommand.h"
#include "support/Exactly.h"
#include "support/Utc.h"

#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <charconv>
#include <sstream>
#include <streambuf>

using solvane::cli::CommandContext;
using solvane::cli::jsonString;
using solvane::cli::markupEscaped;
using solvane::cli::parseInstant;
using solvane::cli::runCommandLine;
using solvane::test::exactly;
using solvane::test::utc;

namespace {
// What one run leaves behind: the exit status and both streams, read as UTF-8. Bytes that are no
// UTF-8 would not survive the QString, so echoedBytes compares raw bytes instead.
struct Result {
    int status;
    QString out;
    QString err;
};

// An absolute path without '<', so that the genmon format can offer it as its click command.
constexpr auto kProgram = "/usr/bin/solvane";

/// Runs the command line as a shell would split `words`, with the clock stopped at `now`, TZ set to
/// `tz`, this program's file at `program`, and the texts in `language` (empty: untranslated).
Result run(const QStringList& words, double now = utc(2026, 12, 18, 12), std::optional<std::string> tz = "UTC",
    const QString& program = kProgram, std::string_view language = {})
{
    // Owns the bytes that the views in args point into. The views are made only once it is
    // complete: a push_back that reallocates would move the strings and leave earlier views
    // dangling.
    std::vector<std::string> storage;
    for (const auto& word : words) {
        storage.push_back(word.toStdString());
    }
    const std::vector<std::string_view> args(storage.begin(), storage.end());
    // The clock is a constant and the two zone files do not exist, so the machine's own zone
    // cannot leak into a result. The empty fourth member is the watch: a test of --watch needs a
    // context of its own.
    const CommandContext context{[now] { return now; }, {std::move(tz), "/nonexistent", "/nonexistent"},
        program.toStdString(), {}, solvane::l10n::Catalog::forLanguage(language)};
    std::ostringstream out;
    std::ostringstream err;
    const int status = runCommandLine(args, context, out, err);
    return {status, QString::fromStdString(out.str()), QString::fromStdString(err.str())};
}

/// A stream whose every write fails, like stdout on a full disk or a closed pipe.
class FailingBuffer : public std::streambuf {
protected:
    // The buffer has no room of its own, so a character written ends up here; returning eof makes
    // the ostream set its bad state, which the command can then notice.
    int_type overflow(int_type) override { return traits_type::eof(); }
};
} // namespace

// Qt Test runs a slot once for each row added by the slot of the same name ending in _data, and
// once if there is none. The tests share no members; what they could disturb for one another is
// the process environment, which weekFromTheLocale changes and puts back.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void defaults();
    void genmonBlocks_data();
    void genmonBlocks();
    void genmonClick_data();
    void genmonClick();
    void markupEscaping_data();
    void markupEscaping();
    void badInput_data();
    void badInput();
    void echoedBytes_data();
    void echoedBytes();
    void jsonStrings_data();
    void jsonStrings();
    void helpAndVersion();
    void inTheUsersLanguage_data();
    void inTheUsersLanguage();
    void scriptFormatsInEveryLanguage_data();
    void scriptFormatsInEveryLanguage();
    void writeError_data();
    void writeError();
    void weekFromTheLocale_data();
    void weekFromTheLocale();
    void instants_data();
    void instants();
    void dayStartForTheWatch_data();
    void dayStartForTheWatch();
    void jsonNumbers_data();
    void jsonNumbers();
    void jsonWithoutExponents_data();
    void jsonWithoutExponents();
    void errorDetails_data();
    void errorDetails();
};

// Each row holds the complete output, its line feed included. For JSON that pins the order of the
// members, the spacing and the digits, so a harmless-looking reordering fails here.
void TestCommandLine::formats_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("line");

    // 2026-12-18 08:05 in New York: 485 of 1440 minutes gone.
    const QStringList at{"--at", "2026-12-18T08:05:00-05:00", "--tz", "America/New_York"};
    // 485 / 1440 is 33.68 %, shown as 33: the percentage is cut, not rounded. The 955 minutes left
    // are 15 hours and 55 minutes.
    QTest::newRow("text") << (QStringList{"status"} + at) << "33% of today \u00b7 15h 55m remaining\n";
    // The start is midnight in New York, 05:00 UTC, and the end 86400 seconds later. At a full
    // minute the next update is a whole minute off, plus 0.02 s, which puts it just past the
    // change rather than just before it.
    QTest::newRow("json") << (QStringList{"status", "--format", "json"} + at)
                          << R"({"start":1797570000,"end":1797656400,"fraction":0.3368055555555556,"percentage":33,)"
                             R"("remainingMinutes":955,"remainingText":"15h 55m remaining","nextUpdateIn":60.02,)"
                             R"("zone":"America/New_York"})"
                             "\n";
    // Without a span option the class is a plain string; the rows with a window expect an array of
    // classes.
    QTest::newRow("waybar") << (QStringList{"status", "--format=waybar"} + at)
                            << "{\"text\":\"33%\",\"tooltip\":\"33% of today \u00b7 15h 55m remaining\","
                               "\"percentage\":33,\"class\":\"solvane\"}\n";
    // The same text goes into three elements in different forms: with its sign as the label, as a
    // bare number for the bar, and as the whole sentence for the tooltip. The click elements
    // follow because the program's path is known.
    QTest::newRow("genmon") << (QStringList{"status", "--format", "genmon"} + at)
                            << "<txt>33%</txt><bar>33</bar><tool>33% of today \u00b7 15h 55m remaining</tool>"
                               "<txtclick>'/usr/bin/solvane'</txtclick><click>'/usr/bin/solvane'</click>\n";
    // Past the zone file's last transition, its footer's rule: daylight time, 04:00 UTC.
    QTest::newRow("json after 2037")
        << QStringList{"status", "--format=json", "--at=2038-07-01T12:00:00Z", "--tz=America/New_York"}
        << R"({"start":2161569600,"end":2161656000,"fraction":0.3333333333333333,"percentage":33,)"
           R"("remainingMinutes":960,"remainingText":"16h remaining","nextUpdateIn":60.02,)"
           R"("zone":"America/New_York"})"
           "\n";
    // 2026-12-18 is a Friday: 14:28 is 328 of the window's 510 minutes.
    const QStringList window{"--at", "2026-12-18T14:28:00Z", "--tz", "UTC", "--window", "09:00-17:30"};
    // 328 / 510 is 64.3 %, and 510 - 328 = 182 minutes are 3h 2m. The wording changes with the
    // window: "of the work day" and "left" instead of "of today" and "remaining".
    QTest::newRow("window, text") << (QStringList{"status"} + window) << "64% of the work day \u00b7 3h 2m left\n";
    // The bounds are now the window's, 09:00 and 17:30 UTC, 30600 seconds apart. A window also
    // adds the members span, state and stateEndsIn; here 182 minutes make 10920 seconds.
    QTest::newRow("window, json")
        << (QStringList{"status", "--format=json"} + window)
        << R"({"start":1797584400,"end":1797615000,"fraction":0.6431372549019608,"percentage":64,)"
           R"("remainingMinutes":182,"remainingText":"3h 2m left","nextUpdateIn":60.02,"zone":"UTC",)"
           R"("span":"window","state":"during","stateEndsIn":10920})"
           "\n";
    // 64 % lies between half and three quarters, hence q3.
    QTest::newRow("window, waybar: the state and the quarter as classes")
        << (QStringList{"status", "--format=waybar"} + window)
        << "{\"text\":\"64%\",\"tooltip\":\"64% of the work day \u00b7 3h 2m left\",\"percentage\":64,"
           "\"class\":[\"solvane\",\"during\",\"q3\"]}\n";
    // 19 December 2026 is a Saturday, which Mon-Fri leaves out. From its noon to Monday 09:00 is 1
    // day and 21 hours. On a day off the label is a word and the bar stays at 0.
    QTest::newRow("window, genmon, off")
        << QStringList{"status", "--format=genmon", "--at=2026-12-19T12:00:00Z", "--tz=UTC", "--window=09:00-17:30",
               "--days=Mon-Fri"}
        << "<txt>off</txt><bar>0</bar><tool>off \u00b7 next work day in 1d 21h</tool>"
           "<txtclick>'/usr/bin/solvane'</txtclick><click>'/usr/bin/solvane'</click>\n";
    // Without --days every day is a work day, so at 18:00 on Friday the next window opens on
    // Saturday at 09:00, 15 hours later. The percentage stays at 100 until then.
    QTest::newRow("window, waybar, after: fourth quarter")
        << QStringList{"status", "--format=waybar", "--at=2026-12-18T18:00:00Z", "--tz=UTC", "--window=09:00-17:30"}
        << "{\"text\":\"100%\",\"tooltip\":\"100% of the work day \u00b7 next in 15h\",\"percentage\":100,"
           "\"class\":[\"solvane\",\"after\",\"q4\"]}\n";
    // Half a minute before the window: the minutes are rounded up, so 30 seconds read as 1, while
    // stateEndsIn keeps the exact 30. The fraction stays at 0 instead of going negative.
    QTest::newRow("window, json, before")
        << QStringList{"status", "--format=json", "--at=2026-12-18T08:59:30Z", "--tz=UTC", "--window=09:00-17:30"}
        << R"({"start":1797584400,"end":1797615000,"fraction":0,"percentage":0,"remainingMinutes":1,)"
           R"("remainingText":"starts in 1m","nextUpdateIn":30.02,"zone":"UTC","span":"window","state":"before",)"
           R"("stateEndsIn":30})"
           "\n";
    // The week from Sunday 13 December: by Friday noon 5.5 of 7 days are gone, 78.57 %, and 1.5
    // are left. Naming the first day keeps the locale out of the result.
    QTest::newRow("week from a given day") << QStringList{"status", "--at=2026-12-18T12:00:00Z", "--tz=UTC",
        "--span=week", "--week-start=Sun"} << "78% of the week \u00b7 1d 12h left\n";
    // By noon on 18 December 351.5 of 365 days are gone, 96.3 %, and 13.5 are left.
    QTest::newRow("year") << QStringList{"status", "--at=2026-12-18T12:00:00Z", "--tz=UTC", "--span", "year"}
                          << "96% of the year \u00b7 13d 12h left\n";
    // Naming the day as a span keeps the sentence of the plain day, "of today" and "remaining",
    // not the wording of the longer spans.
    QTest::newRow("--span day: the day's text")
        << QStringList{"status", "--tz=UTC", "--at=@1797595200", "--span=day"} << "50% of today \u00b7 12h remaining\n";
    // In JSON the named span does show: the same day gains span, state and stateEndsIn, which the
    // plain day leaves out so that its set of members stays fixed.
    QTest::newRow("--span day, json: the day's members and the span's")
        << QStringList{"status", "--format=json", "--tz=UTC", "--at=@1797595200", "--span=day"}
        << R"({"start":1797552000,"end":1797638400,"fraction":0.5,"percentage":50,"remainingMinutes":720,)"
           R"("remainingText":"12h remaining","nextUpdateIn":60.02,"zone":"UTC","span":"day","state":"during",)"
           R"("stateEndsIn":43200})"
           "\n";
    // 2026-12-18 02:00 in Berlin, with days from 04:00: 22 of the 24 hours since 04:00 yesterday.
    const QStringList early{"--at=2026-12-18T02:00:00+01:00", "--tz=Europe/Berlin", "--day-start=04:00"};
    // 02:00 is before the 04:00 start, so the day that counts began on the 17th: 22 / 24 is 91.67
    // %, with 2 hours to go.
    QTest::newRow("--day-start, text: still yesterday's day")
        << (QStringList{"status"} + early) << "91% of today \u00b7 2h remaining\n";
    // The start, 1797476400, is 04:00 on the 17th in Berlin, 03:00 UTC. Moving the day's start
    // does not by itself add the span's members.
    QTest::newRow("--day-start, json: the day's members alone")
        << (QStringList{"status", "--format=json"} + early)
        << R"({"start":1797476400,"end":1797562800,"fraction":0.9166666666666666,"percentage":91,)"
           R"("remainingMinutes":120,"remainingText":"2h remaining","nextUpdateIn":60.02,"zone":"Europe/Berlin"})"
           "\n";
    // A moved day is still a day: one class as a string, with no state or quarter.
    QTest::newRow("--day-start, waybar: the day's class")
        << (QStringList{"status", "--format=waybar"} + early)
        << "{\"text\":\"91%\",\"tooltip\":\"91% of today \u00b7 2h remaining\",\"percentage\":91,"
           "\"class\":\"solvane\"}\n";
    // The two options together: the bounds come from --day-start, the extra members from --span
    // day. The 7200 seconds of stateEndsIn are the 120 remaining minutes.
    QTest::newRow("--day-start with --span day, json: the span's members too")
        << (QStringList{"status", "--format=json", "--span=day"} + early)
        << R"({"start":1797476400,"end":1797562800,"fraction":0.9166666666666666,"percentage":91,)"
           R"("remainingMinutes":120,"remainingText":"2h remaining","nextUpdateIn":60.02,"zone":"Europe/Berlin",)"
           R"("span":"day","state":"during","stateEndsIn":7200})"
           "\n";
    // 2026-03-29, Berlin: the day from 04:00 on the 28th holds the change, 23 hours.
    QTest::newRow("--day-start, the 23-hour day")
        << QStringList{"status", "--at=2026-03-29T03:00:00+02:00", "--tz=Europe/Berlin", "--day-start", "04:00"}
        << "95% of today \u00b7 1h remaining\n";
    // The expected text is that of the plain json row above, so an explicit midnight must not
    // switch to another form of output.
    QTest::newRow("--day-start 00:00 is the calendar day")
        << QStringList{"status", "--format=json", "--at=2026-12-18T08:05:00-05:00", "--tz=America/New_York",
               "--day-start=00:00"}
        << R"({"start":1797570000,"end":1797656400,"fraction":0.3368055555555556,"percentage":33,)"
           R"("remainingMinutes":955,"remainingText":"15h 55m remaining","nextUpdateIn":60.02,)"
           R"("zone":"America/New_York"})"
           "\n";
    // A repeated option is not an error. A script can thus append its own --format to a command
    // that already has one.
    QTest::newRow("the last of repeated options wins") << QStringList{"status", "--format=json", "--format=text",
        "--tz=UTC", "--at=@1797595200"} << "50% of today \u00b7 12h remaining\n";
}

// The error stream is compared first: when a row fails because its arguments were refused, the
// report then shows the message and not just an empty output.
void TestCommandLine::formats()
{
    QFETCH(QStringList, args);
    const auto result = run(args);
    QCOMPARE(result.err, QString());
    QTEST(result.out, "line");
    QCOMPARE(result.status, 0);
}

// 06:00 UTC is 15:00 in Tokyo: 15 of 24 hours are 62.5 %, cut to 62, and 9 hours remain. If the
// zone in TZ were ignored, the same clock would give 25 %.
void TestCommandLine::defaults()
{
    // Now and the zone come from the context: TZ here, then the system zone.
    QCOMPARE(run({"status"}, utc(2026, 12, 18, 6), "Asia/Tokyo").out, QString("62% of today \u00b7 9h remaining\n"));
    // Neither TZ nor a readable zone file: the last resort is UTC, and the output names it.
    QCOMPARE(
        run({"status", "--format", "json"}, utc(2026, 12, 18, 6), std::nullopt).out.contains("\"zone\":\"UTC\""), true);
}

// The blocks leave out the click elements, which are the same in these rows; genmonBlocks adds
// them to what it expects.
void TestCommandLine::genmonBlocks_data()
{
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("block");

    // The very start of a day belongs to it: nothing gone and the full 24 hours left, not 100 % of
    // the day before.
    QTest::newRow("midnight") << "2026-12-18T00:00:00Z"
                              << "UTC"
                              << "<txt>0%</txt><bar>0</bar><tool>0% of today \u00b7 24h remaining</tool>";
    // 86370 of 86400 seconds are 99.97 %. The percentage is cut down while the minutes left are
    // rounded up, so 99 % goes with 1m and neither reads as finished before midnight.
    QTest::newRow("the last half minute: 99, never 100")
        << "2026-12-18T23:59:30Z"
        << "UTC"
        << "<txt>99%</txt><bar>99</bar><tool>99% of today \u00b7 1m remaining</tool>";
    // The 23-hour day in Paris: noon is 11 hours in, with 12 to go.
    QTest::newRow("noon on a spring-forward day")
        << "2026-03-29T12:00:00+02:00"
        << "Europe/Paris"
        << "<txt>47%</txt><bar>47</bar><tool>47% of today \u00b7 12h remaining</tool>";
}

// The zone comes from --tz and the instant from --at, so neither the stopped clock nor the TZ that
// run() sets has a part in the result.
void TestCommandLine::genmonBlocks()
{
    QFETCH(QString, at);
    QFETCH(QString, zone);
    QFETCH(QString, block);
    const auto result = run({"status", "--format=genmon", "--at", at, "--tz", zone});
    QCOMPARE(result.err, QString());
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out, block + "<txtclick>'/usr/bin/solvane'</txtclick><click>'/usr/bin/solvane'</click>\n");
}

// An empty command means that no click elements are expected, not elements without content.
void TestCommandLine::genmonClick_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("command");

    // Single quotes keep every byte but the quote itself, which closes, is escaped and reopens.
    QTest::newRow("spaces") << "/opt/my apps/solvane"
                            << "'/opt/my apps/solvane'";
    // The name o'neil becomes 'o' followed by \' and 'neil': the quote cannot be escaped inside
    // single quotes, so it has to stand between two quoted pieces.
    QTest::newRow("single quotes") << "/home/o'neil/bin/solvane"
                                   << R"('/home/o'\''neil/bin/solvane')";
    // With nothing after the quote, the reopened piece is empty, and the result ends in two quotes
    // after the escaped one. Dropping that last pair as superfluous would need a special case.
    QTest::newRow("quote at the end") << "/tmp/x'"
                                      << R"('/tmp/x'\''')";
    // Between single quotes a shell expands neither $HOME nor a command in backquotes, so these
    // need no escaping and must get none: a backslash added here would become part of the path.
    QTest::newRow("double quotes, $ and backquotes stay as they are") << R"(/tmp/"$HOME"/`id`/solvane)"
                                                                      << R"('/tmp/"$HOME"/`id`/solvane')";
    // A backslash is an ordinary character between single quotes, even the last one before the
    // closing quote. Doubling it would name another file.
    QTest::newRow("backslashes") << R"(/tmp/a\b\)"
                                 << R"('/tmp/a\b\')";
    // Markup does not apply to a command: an entity would be run as written.
    QTest::newRow("ampersand and >") << "/tmp/a&b>c"
                                     << "'/tmp/a&b>c'";
    // The quotes carry a line feed too, so the output has more than its usual one line here.
    QTest::newRow("newline") << "/tmp/two\nlines"
                             << "'/tmp/two\nlines'";
    // A '<' would be read as the start of a tag, and no escaped form reaches the shell as '<'.
    // Both click elements are therefore left out, while the rest of the block is printed as usual.
    QTest::newRow("< cannot be carried: no click") << "/tmp/a</txtclick><img>/x" << QString();
    // A relative path would depend on the folder the panel runs the command in.
    QTest::newRow("relative path: no click") << "bin/solvane" << QString();
    QTest::newRow("unknown program: no click") << "" << QString();
}

// The clock is stopped at noon UTC, so the block before the click is the same in each row: 50 %
// and 12 hours.
void TestCommandLine::genmonClick()
{
    QFETCH(QString, program);
    QFETCH(QString, command);
    const auto result = run({"status", "--format=genmon"}, utc(2026, 12, 18, 12), "UTC", program);
    QCOMPARE(result.status, 0);
    const QString block = "<txt>50%</txt><bar>50</bar><tool>50% of today \u00b7 12h remaining</tool>";
    // The line feed still ends the output when there is no click.
    if (command.isEmpty()) {
        QCOMPARE(result.out, block + '\n');
    } else {
        QCOMPARE(result.out, block + "<txtclick>" + command + "</txtclick><click>" + command + "</click>\n");
    }
}

// Unlike the click command, the label and the tooltip are markup, so here the characters with a
// meaning in markup do have to be replaced.
void TestCommandLine::markupEscaping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("markup");

    QTest::newRow("plain, with UTF-8") << "42% of today \u00b7 9h remaining"
                                       << "42% of today \u00b7 9h remaining";
    QTest::newRow("ampersand") << "A & B"
                               << "A &amp; B";
    QTest::newRow("a tag") << "<b>bold</b>"
                           << "&lt;b&gt;bold&lt;/b&gt;";
    // The function does not recognise text that is escaped already. It has to be applied exactly
    // once to each text; a second pass would show the entity instead of the character.
    QTest::newRow("an entity is escaped again") << "&amp;"
                                                << "&amp;amp;";
    // Unescaped, this text would end the tooltip's element early and the rest would be taken for
    // elements of its own.
    QTest::newRow("a closing tag of the plugin") << "x</tool><img>y"
                                                 << "x&lt;/tool&gt;&lt;img&gt;y";
    QTest::newRow("quotes need nothing outside attributes") << R"('"')"
                                                            << R"('"')";
}

void TestCommandLine::markupEscaping()
{
    QFETCH(QString, text);
    QTEST(QString::fromStdString(markupEscaped(text.toStdString())), "markup");
}

// The message is a part of the error line, looked up anywhere after the program's name. Rows that
// give only a fragment leave the wording around it free.
void TestCommandLine::badInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");

    QTest::newRow("no command") << QStringList{} << "missing command";
    QTest::newRow("unknown command") << QStringList{"statu"} << "unknown command 'statu'";
    QTest::newRow("unknown option") << QStringList{"status", "--colour"} << "unrecognized option '--colour'";
    // Options have long names only: one dash does not make an option, so the word is refused as an
    // argument, with a message other than that for an unknown long option.
    QTest::newRow("short option") << QStringList{"status", "-f"} << "unexpected argument '-f'";
    QTest::newRow("stray word") << QStringList{"status", "now"} << "unexpected argument 'now'";
    // The option is the last word here. An empty value is a different case: for --tz it has its
    // own message, three rows further down.
    QTest::newRow("missing value") << QStringList{"status", "--at"} << "option '--at' requires an argument";
    QTest::newRow("unknown format") << QStringList{"status", "--format", "xml"}
                                    << "invalid format 'xml': expected text, json, waybar or genmon";
    // Refused rather than taken as "no zone given", which would quietly fall back to the zone from
    // the context.
    QTest::newRow("empty zone") << QStringList{"status", "--tz", ""} << "--tz needs a time zone name";
    QTest::newRow("unknown zone") << QStringList{"status", "--tz", "Mars/Olympus"}
                                  << "unknown time zone 'Mars/Olympus'";
    // Zone names are often looked up as files under a folder; one that climbs out of it gets the
    // same answer as any other unknown name.
    QTest::newRow("zone given as a path") << QStringList{"status", "--tz", "../../etc/passwd"} << "unknown time zone";
    // The TZ variable may hold such a rule by the POSIX standard; the option takes names alone.
    QTest::newRow("zone given as a POSIX rule")
        << QStringList{"status", "--tz", "EST5EDT4,M3.2.0,M11.1.0"} << "unknown time zone";
    // The message contains a backslash, an x and two digits, four printable characters, in place
    // of the ESC byte. echoedBytes goes through the other kinds of bytes.
    QTest::newRow("control characters are not echoed")
        << QStringList{"status", "--tz", "\x1b[2J"} << "unknown time zone '\\x1b[2J'";
    QTest::newRow("not an instant") << QStringList{"status", "--at", "tomorrow"} << "invalid --at: 'tomorrow'";
    // The whole word has to be a number: stopping at the first letter would read this as 12
    // seconds.
    QTest::newRow("seconds with letters") << QStringList{"status", "--at", "@12abc"} << "not a number of seconds";
    // Number parsers commonly accept an exponent and the word nan. Both are refused here, so only
    // a sign, digits and a decimal point can get through.
    QTest::newRow("seconds with an exponent") << QStringList{"status", "--at", "@1e9"} << "not a number of seconds";
    QTest::newRow("not finite") << QStringList{"status", "--at", "@nan"} << "not a number of seconds";
    // 400 nines are well formed but larger than the largest double, about 1.8e308. The reading
    // overflows, and the message says so instead of calling the word malformed.
    QTest::newRow("too many digits to be finite")
        << QStringList{"status", "--at", "@" + QString(400, '9')} << "not a finite number of seconds";
    // One wording for the range however the instant was written: as seconds, as a date, or moved
    // over the edge by its offset.
    const QString range = "outside the supported range: the years 0000 to 9999, in UTC";
    QTest::newRow("outside the calendar's range") << QStringList{"status", "--at", "@99999999999999"} << range;
    QTest::newRow("September 33658") << QStringList{"status", "--at", "@999997790400"} << range;
    // Year 0000 begins at -62167219200, which instants_data accepts; half a second earlier is
    // already outside. The check must not cut the fraction off first.
    QTest::newRow("the first second before 0000") << QStringList{"status", "--at", "@-62167219200.5"} << range;
    // 23:30 at one hour behind UTC is 00:30 UTC on 1 January 10000. The range is checked after the
    // offset is applied, not on the year as written.
    QTest::newRow("the year 10000 by its offset")
        << QStringList{"status", "--at", "9999-12-31T23:30:00-01:00"} << range;
    // The opposite edge: 00:30 at one hour ahead is 23:30 UTC on the last day before year 0000.
    QTest::newRow("before 0000 by its offset") << QStringList{"status", "--at", "0000-01-01T00:30:00+01:00"} << range;
    // Years written with more digits, or a sign, are dates all the same: out of range, not malformed.
    QTest::newRow("the year 10000") << QStringList{"status", "--at=10000-01-01T00:00:00Z"} << range;
    QTest::newRow("the year +10000") << QStringList{"status", "--at=+10000-01-01T00:00:00Z"} << range;
    QTest::newRow("the year -0001") << QStringList{"status", "--at=-0001-12-31T12:00:00Z"} << range;
    // The year is out of range and the month impossible: the month is reported, so the fields are
    // checked before the range.
    QTest::newRow("a long year, the rest still read")
        << QStringList{"status", "--at=10000-13-01T00:00:00Z"} << "the month must be 01 to 12";
    // 10100 is divisible by 100 but not by 400, so it is no leap year. The calendar's rule applies
    // to years outside the range as well.
    QTest::newRow("29 February of a long year that has none")
        << QStringList{"status", "--at=10100-02-29T00:00:00Z"} << "that day does not exist";
    // An instant in range whose span reaches past it has no bounds to tell: refused, not collapsed
    // onto the instant with nothing left.
    const QString spanRange = "invalid --at: '%1' is outside the supported range: the years 0000 to 9999, in UTC";
    // 1 January 0000 is a Saturday in this calendar, so a week from Monday began on 27 December of
    // the year before, where no bound can be given.
    QTest::newRow("a week that starts before 0000") << QStringList{"status", "--at", "0000-01-01T00:00:00Z", "--tz",
        "UTC", "--span", "week"} << spanRange.arg("0000-01-01T00:00:00Z");
    // At noon the window ahead opens at 22:00 and closes at 06:00 on 1 January 10000: its start is
    // in range, its end is not.
    QTest::newRow("a window that ends past 9999") << QStringList{"status", "--at", "9999-12-31T12:00:00Z", "--tz",
        "UTC", "--window", "22:00-06:00"} << spanRange.arg("9999-12-31T12:00:00Z");
    // 02:00 UTC is still the evening of 31 December in New York, and the day that began there at
    // 04:00 did so before year 0000.
    QTest::newRow("a day from 04:00 that starts before 0000") << QStringList{"status", "--at", "0000-01-01T02:00:00Z",
        "--tz", "America/New_York", "--day-start", "04:00"} << spanRange.arg("0000-01-01T02:00:00Z");
    // 29 December 9999 is a Wednesday, and the next Monday falls on 3 January 10000. There is no
    // next work day to count towards, so even a day off is refused.
    QTest::newRow("days off to the end of 9999") << QStringList{"status", "--at", "9999-12-29T12:00:00Z", "--tz", "UTC",
        "--window", "09:00-17:00", "--days", "Mon"}
                                                 << spanRange.arg("9999-12-29T12:00:00Z");
    // Without an offset the text could mean local time or UTC; it is refused instead of picking
    // one.
    QTest::newRow("no offset") << QStringList{"status", "--at", "2026-12-18T09:30:00"} << "an offset from UTC or Z";
    QTest::newRow("month 13") << QStringList{"status", "--at", "2026-13-01T00:00Z"} << "the month must be 01 to 12";
    QTest::newRow("30 February") << QStringList{"status", "--at", "2026-02-30T00:00Z"} << "that day does not exist";
    // 24:00 as another name for the next midnight is not taken.
    QTest::newRow("hour 24") << QStringList{"status", "--at", "2026-12-18T24:00Z"} << "00:00:00 to 23:59:59";
    // A leap second was really inserted at this moment, but Unix time has no number for it, so it
    // is refused like any 60.
    QTest::newRow("leap second") << QStringList{"status", "--at", "2016-12-31T23:59:60Z"} << "00:00:00 to 23:59:59";
    QTest::newRow("offset of 24 hours") << QStringList{"status", "--at", "2026-12-18T09:30+24:00"} << "within ±23:59";
    // The bracketed zone is an extension some programs write. It is refused, not skipped, so
    // nobody takes it to have had an effect.
    QTest::newRow("text after the offset")
        << QStringList{"status", "--at", "2026-12-18T09:30Z[UTC]"} << "unexpected text after the offset";
    QTest::newRow("decimal sign without digits")
        << QStringList{"status", "--at", "2026-12-18T09:30:00.Z"} << "followed by digits";

    QTest::newRow("unknown span") << QStringList{"status", "--span", "fortnight"}
                                  << "invalid span 'fortnight': expected day, week, month or year";
    // The JSON output does name a span "window", but --span cannot select it: a window needs its
    // two times, which only --window gives.
    QTest::newRow("span named window") << QStringList{"status", "--span=window"} << "invalid span 'window'";
    QTest::newRow("span without a value") << QStringList{"status", "--span"} << "option '--span' requires an argument";
    QTest::newRow("window without minutes")
        << QStringList{"status", "--window", "9-17"} << "invalid window '9-17': expected HH:MM-HH:MM";
    // Equal times could mean nothing or a whole day, so they have a message of their own. An end
    // before the start is different: 22:00-06:00 is a window across midnight.
    QTest::newRow("window of no length") << QStringList{"status", "--window=09:00-09:00"}
                                         << "starts and ends at the same time";
    QTest::newRow("window past 24:00") << QStringList{"status", "--window=09:00-24:30"} << "invalid window";
    // The value is well formed but for its last byte, which must make the window invalid and must
    // appear spelled out in the message.
    QTest::newRow("window with a control character")
        << QStringList{"status", "--window=09:00-17:30\x1b"} << "invalid window '09:00-17:30\\x1b'";
    QTest::newRow("unknown day") << QStringList{"status", "--window=09:00-17:30", "--days=Mon-Fry"}
                                 << "invalid days 'Mon-Fry': expected days such as Mon-Fri";
    // Weekdays only restrict a work window; with no window, or with another span as in the next
    // row, they would have no effect, and that is an error instead of being ignored.
    QTest::newRow("days without a window") << QStringList{"status", "--days=Mon-Fri"} << "--days needs a --window";
    QTest::newRow("days with another span")
        << QStringList{"status", "--span=week", "--days=Mon-Fri"} << "--days needs a --window";
    // Each of the two options chooses the span, and neither silently wins over the other, unlike
    // an option repeated with a new value.
    QTest::newRow("window and span") << QStringList{"status", "--window=09:00-17:30", "--span=week"}
                                     << "cannot be combined with --span";
    QTest::newRow("week start without the week")
        << QStringList{"status", "--span=month", "--week-start=Sun"} << "--week-start needs --span week";
    // Days go by their three-letter names, as in --week-start=Sun; the full name is refused.
    QTest::newRow("unknown week start") << QStringList{"status", "--span=week", "--week-start=Sunday"}
                                        << "invalid week start 'Sunday'";
    // The full reason is spelled out once and used by the first rows; the later ones check only
    // that the value was refused as a day start.
    const QString wallTime = "expected a time HH:MM from 00:00 to 23:59, such as 04:00";
    // Two digits are required for the hour, so 4:00 is not quietly read as 04:00.
    QTest::newRow("day start, one-digit hour")
        << QStringList{"status", "--day-start", "4:00"} << "invalid day start '4:00': " + wallTime;
    // A day cannot start at the end of itself: the last start is 23:59, and midnight is written
    // 00:00.
    QTest::newRow("day start 24:00") << QStringList{"status", "--day-start=24:00"}
                                     << "invalid day start '24:00': " + wallTime;
    QTest::newRow("day start, 60 minutes") << QStringList{"status", "--day-start=04:60"} << "invalid day start";
    // The text begins with a valid time; what follows it must not be dropped.
    QTest::newRow("day start, a window") << QStringList{"status", "--day-start=04:00-05:00"} << "invalid day start";
    QTest::newRow("day start, empty") << QStringList{"status", "--day-start="} << "invalid day start ''";
    QTest::newRow("day start without a value")
        << QStringList{"status", "--day-start"} << "option '--day-start' requires an argument";
    QTest::newRow("day start and a window") << QStringList{"status", "--day-start=04:00", "--window=09:00-17:30"}
                                            << "--day-start moves the day: it cannot be combined with --window";
    // The order of the options does not matter: they are checked together once all have been read,
    // and the message is the same.
    QTest::newRow("day start and a window, the other way round") << QStringList{"status", "--window=09:00-17:30",
        "--days=Mon-Fri", "--day-start=04:00"} << "cannot be combined with --window";
    // The day itself is missing from the list because --span day does go with --day-start, as
    // formats_data shows.
    for (const char* span : {"week", "month", "year"}) {
        QTest::addRow("day start and --span %s", span)
            << QStringList{"status", "--day-start=04:00", QString("--span=") + span}
            << QString("--day-start moves the day: it cannot be combined with --span ") + span;
    }
}

// Every refusal has the same shape: status 2, nothing on standard output, and one line on standard
// error that starts with the program's name. A script can thus never mistake an error for a
// result.
void TestCommandLine::badInput()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const auto result = run(args);
    QCOMPARE(result.status, 2);
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.startsWith("solvane: ") && result.err.contains(message), qPrintable(result.err));
    // Exactly one line feed, and the check below puts it at the end: one typed by the user must
    // have been spelled out, or the message would break into two lines.
    QCOMPARE(result.err.count('\n'), 1);
    QVERIFY(result.err.endsWith('\n'));
}

// The columns are byte arrays, since many of these words are not valid UTF-8 and a QString would
// replace the very bytes under test.
void TestCommandLine::echoedBytes_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QByteArray>("shown");

    // What a terminal would act on, or could not show, is spelled out byte by byte as \xNN.
    QTest::newRow("ESC, a C0 control") << QByteArray("\x1b[2J") << QByteArray("\\x1b[2J");
    QTest::newRow("tab and line feed") << QByteArray("a\tb\nc") << QByteArray("a\\x09b\\x0ac");
    QTest::newRow("DEL") << QByteArray("a\x7f") << QByteArray("a\\x7f");
    // U+009B is two bytes in UTF-8. Both are spelled out: some terminals act on it as they do on
    // ESC and '['.
    QTest::newRow("CSI, a C1 control") << QByteArray("\xc2\x9bK") << QByteArray("\\xc2\\x9bK");
    QTest::newRow("NEL and the last C1") << QByteArray("\xc2\x85\xc2\x9f") << QByteArray("\\xc2\\x85\\xc2\\x9f");
    // Only the stray byte is spelled out; the letters around it stay, so reading picks up again
    // right after a bad byte.
    QTest::newRow("a continuation byte alone") << QByteArray("a\x80z") << QByteArray("a\\x80z");
    // The first byte announces three, but the third is a plain z. The two bytes that belong
    // together are spelled out and the z is kept, not swallowed as part of the sequence.
    QTest::newRow("a sequence cut short") << QByteArray("\xe2\x82z") << QByteArray("\\xe2\\x82z");
    QTest::newRow("cut short at the end") << QByteArray("z\xf0\x9f\x98") << QByteArray("z\\xf0\\x9f\\x98");
    // A lenient decoder would read these two bytes as '/', which has the one-byte form 2F. Longer
    // forms than needed are invalid in UTF-8 and are shown as bytes.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QByteArray("\\xc0\\xaf");
    QTest::newRow("overlong in three bytes") << QByteArray("\xe0\x80\xaf") << QByteArray("\\xe0\\x80\\xaf");
    // The bytes follow the three-byte pattern and would give U+D800, half of a UTF-16 pair, which
    // is no character by itself.
    QTest::newRow("a UTF-16 surrogate") << QByteArray("\xed\xa0\x80") << QByteArray("\\xed\\xa0\\x80");
    // These bytes would give U+110000, one past the last code point. The row for the highest one,
    // F4 8F BF BF, shows the other side of the limit.
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QByteArray("\\xf4\\x90\\x80\\x80");
    QTest::newRow("never in UTF-8") << QByteArray("\xff\xfe") << QByteArray("\\xff\\xfe");
    // Marks that turn the rest of the line around, so that it reads other than it is.
    QTest::newRow("right-to-left override") << QByteArray("a\xe2\x80\xaez") << QByteArray("a\\xe2\\x80\\xaez");
    QTest::newRow("right-to-left isolate") << QByteArray("a\xe2\x81\xa7z") << QByteArray("a\\xe2\\x81\\xa7z");
    // A backslash is doubled, so that what is shown reads back one way only.
    QTest::newRow("a backslash") << QByteArray("a\\x1b") << QByteArray("a\\\\x1b");
    QTest::newRow("letters of other scripts stay") << QByteArray("Zürich/東京 😀") << QByteArray("Zürich/東京 😀");
    QTest::newRow("the highest code point stays") << QByteArray("\xf4\x8f\xbf\xbf") << QByteArray("\xf4\x8f\xbf\xbf");
    // It looks like a space but is neither a control nor a mark of direction, so it is passed on
    // unchanged.
    QTest::newRow("a no-break space stays") << QByteArray("a\xc2\xa0z") << QByteArray("a\xc2\xa0z");
    // A message repeats the start of a long word only: 100 KB in is not 100 KB out.
    QTest::newRow("100 KB: its first 256 bytes") << QByteArray(100'000, 'x') << QByteArray(256, 'x') + "…";
    // The limit of 256 counts the bytes of the word, not the characters shown: 256 ESC bytes
    // become 1024 characters before the ellipsis.
    QTest::newRow("cut where the bytes say") << QByteArray(100'000, '\x1b') << QByteArray("\\x1b").repeated(256) + "…";
}

// Outside input is echoed in messages as the terminal would show it harmlessly.
void TestCommandLine::echoedBytes()
{
    QFETCH(QByteArray, word);
    QFETCH(QByteArray, shown);
    // A named string, since args keeps only a view of its bytes.
    const std::string bytes = word.toStdString();
    const std::vector<std::string_view> args{bytes};
    // Built here instead of through run(), whose QStringList could not carry these bytes. The word
    // is refused as a command, so clock and zone do not matter.
    const CommandContext context{[] { return 0.0; }, {std::string("UTC"), "/nonexistent", "/nonexistent"}, {}};
    std::ostringstream out;
    std::ostringstream err;
    QCOMPARE(runCommandLine(args, context, out, err), 2);
    // The whole line is compared, so the word must appear in its spelled-out form once and in no
    // other form.
    QCOMPARE(QByteArray::fromStdString(err.str()), "solvane: unknown command '" + shown + "'; try 'solvane --help'\n");
}

// The JSON text has its surrounding quotes included: jsonString returns a complete literal, ready
// to be put after a member's colon.
void TestCommandLine::jsonStrings_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("plain, with UTF-8") << QByteArray("Zürich · 東京 😀") << QByteArray("\"Zürich · 東京 😀\"");
    QTest::newRow("quote and backslash") << QByteArray(R"(a"b\c)") << QByteArray(R"("a\"b\\c")");
    // Tab, line feed and return have short escapes of their own; other controls, as in the next
    // row, take the form with four hex digits.
    QTest::newRow("tab, line feed, return") << QByteArray("a\tb\nc\rd") << QByteArray(R"("a\tb\nc\rd")");
    // JSON requires the escape for ESC but not for DEL. Both are escaped, so that the output can
    // be printed in a terminal.
    QTest::newRow("ESC and DEL") << QByteArray("\x1b[2J\x7f") << QByteArray(R"("\u001b[2J\u007f")");
    // Here the escape names the code point, one for the two bytes, where the error messages spell
    // each byte out.
    QTest::newRow("CSI, a C1 control") << QByteArray("\xc2\x9bK") << QByteArray(R"("\u009bK")");
    QTest::newRow("right-to-left override") << QByteArray("a\xe2\x80\xaez") << QByteArray(R"("a\u202ez")");
    // Not valid JSON otherwise: each byte that is no UTF-8 becomes the replacement character.
    QTest::newRow("never in UTF-8") << QByteArray("a\xffz") << QByteArray(R"("a\ufffdz")");
    // Two bytes of an unfinished sequence give two replacement characters, one for each byte, not
    // one for the whole.
    QTest::newRow("cut short at the end") << QByteArray("z\xe2\x82") << QByteArray(R"("z\ufffd\ufffd")");
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QByteArray(R"("\ufffd\ufffd")");
}

void TestCommandLine::jsonStrings()
{
    QFETCH(QByteArray, text);
    QTEST(QByteArray::fromStdString(jsonString(text.toStdString())), "json");
}

// The rows compare the full text of both streams, with the kinds of spaces each language puts
// between the number and its sign. They are written as escapes since they look alike in an editor.
void TestCommandLine::inTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // 2026-12-18 08:05 in New York: 485 of 1440 minutes gone; 23:59, one minute left.
    const QStringList at{"--at", "2026-12-18T08:05:00-05:00", "--tz", "America/New_York"};
    // One minute to midnight, to reach the singular forms: in Spanish "queda 1 min" and not the
    // plural verb.
    const QStringList late{"--at", "2026-12-18T23:59:00Z", "--tz", "UTC"};
    const QString click = "<txtclick>'/usr/bin/solvane'</txtclick><click>'/usr/bin/solvane'</click>\n";
    // German puts a no-break space before the percent sign, and French in the next row the
    // narrower U+202F. A plain space would let a line break tear the two apart.
    QTest::newRow("de text") << "de" << (QStringList{"status"} + at) << 0
                             << "33\u00a0% des Tages \u00b7 noch 15 Std. 55 Min.\n"
                             << "";
    QTest::newRow("fr text, one minute") << "fr" << (QStringList{"status"} + late) << 0
                                         << "99\u202f% de la journ\u00e9e \u00b7 il reste 1 min\n"
                                         << "";
    QTest::newRow("es text, one minute") << "es" << (QStringList{"status"} + late) << 0
                                         << "99\u00a0% del d\u00eda \u00b7 queda 1 min\n"
                                         << "";
    // The label and the tooltip are translated, while the bar's number, which the panel reads,
    // stays a bare 33.
    QTest::newRow("de genmon") << "de" << (QStringList{"status", "--format=genmon"} + at) << 0
                               << "<txt>33\u00a0%</txt><bar>33</bar><tool>33\u00a0% des Tages \u00b7 noch 15 Std. "
                                  "55 Min.</tool>"
            + click << "";
    // waybar shows its text and tooltip: they are the user's; its percentage and class, which
    // scripts and style sheets match, stay as they are.
    QTest::newRow("de waybar") << "de" << (QStringList{"status", "--format=waybar"} + at) << 0
                               << "{\"text\":\"33\u00a0%\",\"tooltip\":\"33\u00a0% des Tages \u00b7 noch 15 Std. 55 "
                                  "Min.\",\"percentage\":33,\"class\":\"solvane\"}\n"
                               << "";
    // 08:05 is 55 minutes before the window opens. The sentence is French, but the state remains
    // "before" among the classes.
    QTest::newRow("fr waybar, a work day")
        << "fr" << (QStringList{"status", "--format=waybar", "--window=09:00-17:30"} + at) << 0
        << "{\"text\":\"0\u202f%\",\"tooltip\":\"0\u202f% de la journ\u00e9e de "
           "travail \u00b7 commence dans 55 min\",\"percentage\":0,\"class\":"
           "[\"solvane\",\"before\",\"q1\"]}\n"
        << "";
    // The Friday is a day off here. From 08:05 to Saturday 09:00 it is 1 day and 55 minutes; the
    // hours, being zero, are left out of the text.
    QTest::newRow("es waybar, a day off")
        << "es" << (QStringList{"status", "--format=waybar", "--window=09:00-17:30", "--days=Sat,Sun"} + at) << 0
        << "{\"text\":\"libre\",\"tooltip\":\"d\u00eda libre \u00b7 "
           "pr\u00f3xima jornada laboral dentro de 1 d 55 min\",\"percentage\":0,"
           "\"class\":[\"solvane\",\"off\",\"q1\"]}\n"
        << "";
    // The program's name in front is the same in each language; only what follows it is
    // translated, with the quotation marks of that language.
    QTest::newRow("de usage error") << "de" << QStringList{"status", "--bogus"} << 2 << ""
                                    << "solvane: unbekannte Option \u201e--bogus\u201c\n";
    QTest::newRow("fr unknown command") << "fr" << QStringList{"stats"} << 2 << ""
                                        << "solvane: commande \u00ab\u00a0stats\u00a0\u00bb inconnue\u00a0; "
                                           "essayez \u00ab\u00a0solvane --help\u00a0\u00bb\n";
    // The user's text goes in as it is, even where it looks like a placeholder.
    QTest::newRow("es zone named like a placeholder") << "es" << QStringList{"status", "--tz=%1%2"} << 2 << ""
                                                      << "solvane: zona horaria \u00ab%1%2\u00bb desconocida: se "
                                                         "esperaba un nombre IANA, como Europe/Madrid\n";
}

// Clock, TZ and program are the usual ones, so language and arguments alone decide the outcome.
// The status is checked as well: it must not depend on the language.
void TestCommandLine::inTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, args);
    const auto result = run(args, utc(2026, 12, 18, 12), "UTC", kProgram, language.toStdString());
    QTEST(result.err, "err");
    QTEST(result.out, "out");
    QTEST(result.status, "status");
}

// Half a minute before midnight in Paris: 30 seconds count as 1m, and the 9 hours and 30 seconds
// to the next window as 9h 1m. Both texts are ones the other formats would translate.
void TestCommandLine::scriptFormatsInEveryLanguage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("english");
    const QStringList at{"--at", "2026-12-18T23:59:30+01:00", "--tz", "Europe/Paris"};
    QTest::newRow("json") << (QStringList{"status", "--format=json"} + at) << "\"1m remaining\"";
    QTest::newRow("json, a work day") << (QStringList{"status", "--format=json", "--window=09:00-17:30"} + at)
                                      << "\"next in 9h 1m\"";
}

// What scripts read is the same, byte for byte, whatever the language.
void TestCommandLine::scriptFormatsInEveryLanguage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, english);
    const auto untranslated = run(args);
    QCOMPARE(untranslated.status, 0);
    // Makes sure the output holds a sentence that could have been translated; without one, equal
    // output would prove nothing.
    QVERIFY2(untranslated.out.contains(english), qPrintable(untranslated.out));
    // An empty list would let the loop below pass without a single comparison.
    QVERIFY(!solvane::l10n::Catalog::languages().empty());
    for (const std::string_view language : solvane::l10n::Catalog::languages()) {
        // The clock is at 0 here and at 2026 in the untranslated run. The outputs can still be
        // equal because --at takes the place of the clock.
        QCOMPARE(run(args, 0, "UTC", kProgram, language).out, untranslated.out);
    }
}

void TestCommandLine::helpAndVersion()
{
    // Options are read from left to right and --help ends the reading, so the unknown option after
    // it in the last list goes unnoticed.
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"status", "--help"},
             QStringList{"status", "--format=json", "--help", "--bogus"}}) {
        const auto result = run(args);
        QCOMPARE(result.status, 0);
        QVERIFY(result.out.startsWith("Usage: solvane\n  or:  solvane status [OPTION]..."));
        QCOMPARE(result.err, QString());
    }
    // Translated, every line within the 80 columns of a terminal.
    for (const auto& [language, start] : {std::pair{"de", "Aufruf: solvane\n"},
             std::pair{"fr", "Utilisation\u00a0: solvane\n"}, std::pair{"es", "Uso: solvane\n"}}) {
        // The languages here have long words and accents, which makes their help more likely to
        // grow past the width than the English text.
        const auto result = run({"--help"}, 0, "UTC", kProgram, language);
        QCOMPARE(result.status, 0);
        QVERIFY2(result.out.startsWith(QString::fromUtf8(start)), qPrintable(result.out.left(40)));
        for (const QString& line : result.out.split('\n')) {
            // The size counts characters, not UTF-8 bytes, so accented letters are not counted
            // twice. Below 80 leaves the last column free, where some terminals would already
            // wrap.
            QVERIFY2(line.size() < 80, qPrintable(line));
        }
    }
    // Both places of the option, with and without the command, print one line with the program's
    // name first.
    for (const QStringList& args : {QStringList{"--version"}, QStringList{"status", "--version"}}) {
        const auto result = run(args);
        QCOMPARE(result.status, 0);
        QVERIFY(result.out.startsWith("solvane ") && result.out.count('\n') == 1);
    }
    // An error before --help is still an error, as with getopt.
    QCOMPARE(run({"status", "--bogus", "--help"}).status, 2);
}

void TestCommandLine::writeError_data()
{
    QTest::addColumn<QStringList>("words");

    QTest::newRow("one line") << QStringList{"status", "--at", "@0"};
    // The first line goes out before the watch's event loop runs: the exit must not wait for it.
    QTest::newRow("the watch's first line") << QStringList{"status", "--watch"};
}

// Output that cannot be written gives status 1, apart from the 2 for bad arguments, so a script
// can tell the two failures apart.
void TestCommandLine::writeError()
{
    QFETCH(QStringList, words);
    // Only standard output fails; the error stream is an ordinary one, since the message about the
    // failure has to be readable.
    FailingBuffer failing;
    std::ostream out(&failing);
    std::ostringstream err;
    std::vector<std::string> storage;
    for (const auto& word : words) {
        storage.push_back(word.toStdString());
    }
    const std::vector<std::string_view> args(storage.begin(), storage.end());
    // The fourth member is the real watch, which run() leaves out; without it the second row would
    // not reach the code that writes the first line.
    const CommandContext context{
        [] { return 0.0; }, {std::string("UTC"), "/nonexistent", "/nonexistent"}, {}, solvane::cli::watchStatus};
    QCOMPARE(runCommandLine(args, context, out, err), 1);
    // One message and no more: a failed write must not be reported a second time on the way out.
    QCOMPARE(err.str(), std::string("solvane: write error\n"));
}

// The expected start tells which day was chosen: 1797120000 is Sunday 13 December, 1797206400
// Monday the 14th. From a Friday the two answers always differ.
void TestCommandLine::weekFromTheLocale_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("start");

    // 2026-12-18 is a Friday.
    QTest::newRow("en_US: Sunday") << QByteArray("LC_TIME") << QByteArray("en_US.UTF-8") << "1797120000";
    QTest::newRow("de_DE: Monday") << QByteArray("LC_TIME") << QByteArray("de_DE.UTF-8") << "1797206400";
    // The test keeps LC_TIME at de_DE in this row, so a Sunday can only come from LC_ALL.
    QTest::newRow("LC_ALL over LC_TIME") << QByteArray("LC_ALL") << QByteArray("en_US.UTF-8") << "1797120000";
    QTest::newRow("LANG alone") << QByteArray("LANG") << QByteArray("en_US.UTF-8") << "1797120000";
    QTest::newRow("C: Monday, as ISO 8601") << QByteArray("LC_TIME") << QByteArray("C") << "1797206400";
    // An unknown locale is no error: the week falls back to Monday and the command goes on.
    QTest::newRow("a locale not installed: Monday")
        << QByteArray("LC_TIME") << QByteArray("xx_XX.UTF-8") << "1797206400";
}

void TestCommandLine::weekFromTheLocale()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, locale);
    QFETCH(QString, start);

    // The locales compiled from glibc's sources into a folder of this run (package locales).
    static const QTemporaryDir folder;
    // A static, so localedef runs once for all the rows; the folder is static as well and has to
    // last as long. If localedef fails or is missing, each row fails with the message below
    // instead of a puzzling date.
    static const bool compiled = [] {
        for (const char* name : {"en_US", "de_DE"}) {
            const int status = QProcess::execute(
                "localedef", {"-i", name, "-f", "UTF-8", folder.filePath(QString(name) + ".UTF-8")});
            if (status != 0) {
                return false;
            }
        }
        return true;
    }();
    QVERIFY2(compiled, "localedef could not compile en_US and de_DE");

    // Saved before the first change. An unset variable comes back as a null array and one set to
    // nothing as an empty array; the loop below needs that difference to restore both correctly.
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_TIME"), qgetenv("LANG"), qgetenv("LOCPATH")};
    qunsetenv("LC_ALL");
    qunsetenv("LC_TIME");
    // The background is German, so Monday: where a row expects Sunday, the variable under test
    // must have brought it about.
    qputenv("LANG", "de_DE.UTF-8");
    // LOCPATH makes glibc look for locales in this folder, so the result does not depend on what
    // the machine has installed.
    qputenv("LOCPATH", folder.path().toLocal8Bit());
    // LC_TIME outranks LANG. In the row for LANG alone it has to stay unset, or it would hide the
    // variable under test.
    if (variable != "LANG") {
        qputenv("LC_TIME", "de_DE.UTF-8");
    }
    qputenv(variable.constData(), locale);
    // Only the run happens under the changed environment. Checking waits until it is restored,
    // because a failed QCOMPARE returns at once and would leave the changes to the tests that
    // follow.
    const auto result = run({"status", "--format=json", "--at=2026-12-18T12:00:00Z", "--tz=UTC", "--span=week"});
    // In the same order as the saved values above: the loop pairs the two arrays by index.
    const char* names[] = {"LC_ALL", "LC_TIME", "LANG", "LOCPATH"};
    for (int i = 0; i < 4; ++i) {
        if (saved[i].isNull()) {
            qunsetenv(names[i]);
        } else {
            qputenv(names[i], saved[i]);
        }
    }
    QCOMPARE(result.err, QString());
    // The comma after the start ends the number, so a longer one with the same first digits does
    // not match.
    QVERIFY2(result.out.startsWith("{\"start\":" + start + ","), qPrintable(result.out));
}

// Most of the dates are different ways to write one moment, noon UTC on 18 December 2026, so each
// must give the same number.
void TestCommandLine::instants_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("instant");

    QTest::newRow("@ whole") << "@1797595200" << 1'797'595'200.0;
    QTest::newRow("@ fraction") << "@1797595200.25" << 1'797'595'200.25;
    QTest::newRow("@ fraction without whole") << "@.5" << 0.5;
    // The sign covers the fraction too: half a second further back than one day, not half a second
    // forward from it.
    QTest::newRow("@ negative") << "@-86400.5" << -86'400.5;
    QTest::newRow("@ plus sign") << "@+60" << 60.0;
    // 0.1 s past a whole second: rounded once, from the decimal, to the nearest double.
    QTest::newRow("@ decimal rounded once") << "@1797595200.1" << 1'797'595'200.1;
    QTest::newRow("Z") << "2026-12-18T12:00:00Z" << utc(2026, 12, 18, 12);
    QTest::newRow("lower-case z and t, no seconds") << "2026-12-18t12:00z" << utc(2026, 12, 18, 12);
    QTest::newRow("space separator") << "2026-12-18 12:00:00+00:00" << utc(2026, 12, 18, 12);
    // The offset is subtracted: 13:30 at an hour and a half ahead of UTC is 12:00 UTC. With the
    // sign mixed up it would be 15:00.
    QTest::newRow("positive offset") << "2026-12-18T13:30:00+01:30" << utc(2026, 12, 18, 12);
    QTest::newRow("negative offset, basic form") << "2026-12-18T07:00:00-0500" << utc(2026, 12, 18, 12);
    QTest::newRow("offset in hours only") << "2026-12-18T21:00+09" << utc(2026, 12, 18, 12);
    QTest::newRow("fraction") << "2026-12-18T12:00:00.1Z" << 1'797'595'200.1;
    // ISO 8601 allows a comma as well as a point before the fraction.
    QTest::newRow("comma fraction") << "2026-12-18T12:00:00,75Z" << 1'797'595'200.75;
    QTest::newRow("many fraction digits") << "2026-12-18T12:00:00.123456789012Z" << 1'797'595'200.123456789012;
    // 23:59:59 is -1, and the fraction counts forward from it: -1 + 0.75 = -0.25. Taking the
    // fraction's sign from the seconds would give -1.75.
    QTest::newRow("before 1970, with a fraction") << "1969-12-31T23:59:59.75Z" << -0.25;
    QTest::newRow("before 1970, many digits") << "1900-01-01T00:00:00.1Z" << -2'208'988'799.9;
    QTest::newRow("leap day") << "2024-02-29T00:00Z" << utc(2024, 2, 29);
    QTest::newRow("the first instant of 0000") << "0000-01-01T00:00:00Z" << -62'167'219'200.0;
    QTest::newRow("@ the first instant of 0000") << "@-62167219200" << -62'167'219'200.0;
    // Half a second before the year 10000, at 253402300800, which is the first instant refused.
    QTest::newRow("the last of 9999") << "9999-12-31T23:59:59.5Z" << 253'402'300'799.5;
    // One minute ahead of UTC, so the instant is 23:58:59, 60 seconds before 253402300799.
    QTest::newRow("the last of 9999 by its offset") << "9999-12-31T23:59:59+00:01" << 253'402'300'739.0;
}

void TestCommandLine::instants()
{
    QFETCH(QString, text);
    const auto parsed = parseInstant(text.toStdString());
    // parseInstant returns either a number or an error. QFAIL returns from the test, so the
    // std::get further down cannot throw on an error.
    if (const auto* error = std::get_if<solvane::cli::InstantError>(&parsed)) {
        QFAIL(qPrintable(QString("not an instant: error %1").arg(static_cast<int>(*error))));
    }
    QFETCH(double, instant);
    // QCOMPARE on two plain doubles allows a relative difference of about 1e-12, near 1.8e9 almost
    // two milliseconds. Wrapping both sides makes it sensitive to the last bit, which the rows on
    // rounding need.
    QCOMPARE(exactly(std::get<double>(parsed)), exactly(instant));
}

// The start is given in minutes from midnight: 04:30 is 270 and 23:59, the last one possible,
// 1439. The first row expects no span, so its other two columns are not looked at.
void TestCommandLine::dayStartForTheWatch_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("withSpan");
    QTest::addColumn<int>("dayStartMinute");
    QTest::addColumn<bool>("dayForm");

    QTest::newRow("the calendar day") << QStringList{"status", "--watch"} << false << 0 << false;
    QTest::newRow("--day-start: the day's lines")
        << QStringList{"status", "--watch", "--day-start=04:30"} << true << 270 << true;
    // Adding --span day changes only the form of the lines; the start of the day is handed on as
    // without it. The options stand around --watch to show that their order is free.
    QTest::newRow("--day-start and --span day: the span's lines")
        << QStringList{"status", "--day-start", "23:59", "--watch", "--span", "day"} << true << 1439 << false;
    QTest::newRow("--span day alone") << QStringList{"status", "--watch", "--span=day"} << true << 0 << false;
}

// The watch is handed the day from its start, and the form of its lines.
void TestCommandLine::dayStartForTheWatch()
{
    QFETCH(QStringList, args);
    std::vector<std::string> storage;
    for (const auto& word : args) {
        storage.push_back(word.toStdString());
    }
    const std::vector<std::string_view> words(storage.begin(), storage.end());
    // Two levels: the outer optional tells whether the watch was called at all, the inner one
    // whether it was given a span. A single level could not tell "not called" from "called for the
    // plain day".
    std::optional<std::optional<solvane::core::Span>> handed;
    solvane::cli::LineForm form = solvane::cli::LineForm::span;
    CommandContext context{[] { return 0.0; }, {std::string("UTC"), "/nonexistent", "/nonexistent"}, {}};
    // Records what it is given and returns 0 at once, so the test needs neither an event loop nor
    // a clock that moves.
    context.watch = [&](solvane::cli::StatusFormat, const auto&, const std::optional<solvane::core::Span>& span,
                        solvane::cli::LineForm lineForm, const std::string&, const solvane::l10n::Translator&,
                        std::ostream&, std::ostream&) {
        handed = span;
        form = lineForm;
        return 0;
    };
    std::ostringstream out;
    std::ostringstream err;
    QCOMPARE(runCommandLine(words, context, out, err), 0);
    QCOMPARE(QString::fromStdString(err.str()), QString());
    // Has to come before the next lines, which look inside the outer optional.
    QVERIFY(handed.has_value());
    QFETCH(bool, withSpan);
    QCOMPARE(handed->has_value(), withSpan);
    // Without a span there is nothing to look into: the inner optional is empty and must not be
    // dereferenced.
    if (withSpan) {
        QCOMPARE((*handed)->kind, solvane::core::Span::Kind::day);
        QTEST((*handed)->dayStartMinute, "dayStartMinute");
        QTEST(form == solvane::cli::LineForm::day, "dayForm");
    }
}

// The expected texts cover both ends: large numbers need zeros added after their digits, small
// ones zeros between the point and the first digit.
void TestCommandLine::jsonNumbers_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");

    // The shortest digits that read back exactly, and never an exponent, whatever the magnitude.
    QTest::newRow("an instant after 2027") << 1.8e9 << "1800000000";
    // The usual shortest form would be 3.17e-06; written out, five zeros follow the point before
    // 317.
    QTest::newRow("a fraction early in a span") << 3.17e-06 << "0.00000317";
    QTest::newRow("the first instant of 0000") << -62'167'219'200.0 << "-62167219200";
    QTest::newRow("the end of 9999") << 253'402'300'800.0 << "253402300800";
    QTest::newRow("a fraction of a second before 1970") << -0.25 << "-0.25";
    QTest::newRow("a cadence") << 60.02 << "60.02";
    // The double nearest to 0.1 is not exactly 0.1, but these two digits are enough to read the
    // same double back.
    QTest::newRow("shortest, not every digit") << 0.1 << "0.1";
    QTest::newRow("seventeen digits") << 0.3368055555555556 << "0.3368055555555556";
    QTest::newRow("zero") << 0.0 << "0";
    // Past 2^53 not every integer has a double, so the shortest digits are a 1 and the rest has to
    // be filled up with zeros.
    QTest::newRow("a power of ten past 2^53") << 1e22 << "10000000000000000000000";
    // The longest case: 323 zeros after the point and then the 5. A buffer sized for the usual
    // seventeen digits would be too small.
    QTest::newRow("the smallest double") << 5e-324 << "0." + QString(323, '0') + "5";
}

// Checks the text in two ways: against the expected digits and by reading it back to the same
// double.
void TestCommandLine::jsonNumbers()
{
    QFETCH(double, number);
    const std::string text = solvane::cli::shortestDecimal(number);
    QTEST(QString::fromStdString(text), "text");
    // from_chars, since strtod reports a subnormal as out of range.
    double back = -1.0;
    // A failed reading leaves back at -1, a value that no row uses.
    const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
    // The reading must also reach the end of the text: stopping early would mean there is
    // something in it that is not part of a number.
    QVERIFY(read.ec == std::errc{} && read.ptr == text.data() + text.size());
    QCOMPARE(exactly(back), exactly(number));
}

// The instants are chosen to produce very small fractions or very large bounds, the numbers that
// would otherwise be printed with an exponent.
void TestCommandLine::jsonWithoutExponents_data()
{
    QTest::addColumn<QStringList>("args");

    QTest::newRow("@1800000000") << QStringList{"--at=@1800000000"};
    // 0.274 of 86400 seconds is a fraction of about 3.17e-06, the small number that
    // jsonNumbers_data has as well.
    QTest::newRow("a quarter of a second into the day") << QStringList{"--at=@1797552000.274"};
    // The 18th is a Friday, so a week from Friday has only just begun, and the fraction is smaller
    // still, about 4.5e-07.
    QTest::newRow("early in a week") << QStringList{"--at=@1797552000.274", "--span=week", "--week-start=Fri"};
    QTest::newRow("early in a year") << QStringList{"--at=2027-01-01T00:00:00.001Z", "--span=year"};
    QTest::newRow("the year 0000") << QStringList{"--at=0000-01-01T00:00:00.5Z"};
    QTest::newRow("the year 0001, from its day start") << QStringList{"--at=0001-06-01T12:00:00Z", "--day-start=04:00"};
    QTest::newRow("before 1970, in a window") << QStringList{"--at=1969-07-20T20:17:40Z", "--window=20:00-21:00"};
    QTest::newRow("the year 9999") << QStringList{"--at=9999-12-31T23:59:59.999Z", "--span=month"};
    // The year ends at 253402300800, just past the last instant accepted. As an end it is allowed,
    // whereas a window reaching further is refused in badInput_data.
    QTest::newRow("the year 9999, to its end") << QStringList{"--at=9999-12-31T12:00:00Z", "--span=year"};
    // 3 January 0000 is a Monday, so this week starts within the range; the week around 1 January
    // is refused in badInput_data.
    QTest::newRow("the first week of 0000 that starts in it")
        << QStringList{"--at=0000-01-03T00:00:00Z", "--span=week", "--week-start=Mon"};
}

// Every number of every member in plain digits, as JSON readers that refuse exponents want them.
void TestCommandLine::jsonWithoutExponents()
{
    QFETCH(QStringList, args);
    const auto result = run(QStringList{"status", "--format=json", "--tz=UTC"} + args);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.status, 0);
    // Outside strings, an 'e' or 'E' can only be an exponent.
    QString outside = result.out;
    // Takes the keys and the texts out, since words such as "percentage" contain an e; what is
    // left is punctuation and numbers.
    outside.remove(QRegularExpression(R"("[^"]*")"));
    QVERIFY2(!outside.contains('e') && !outside.contains('E'), qPrintable(result.out));
    // The output must also be one JSON object for a strict parser: digits without an exponent are
    // no use in a broken document.
    QVERIFY2(QJsonDocument::fromJson(result.out.toUtf8()).isObject(), qPrintable(result.out));
}

// Two kinds of rows: errors the core describes in its own words, added by add(), and errors about
// instants, added by instant(), which carry their words here. The sign of the last column tells
// them apart.
void TestCommandLine::errorDetails_data()
{
    QTest::addColumn<QStringList>("args");
    // The message and its detail as the translation files key them, and the user's text.
    QTest::addColumn<QString>("pattern");
    // What the user typed; it goes into the message as it is, in each language.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("reason");
    // The core's English words for the same error, where it has them.
    QTest::addColumn<int>("parseError");

    using solvane::core::ParseError;
    // Takes the detail from the core, so that a change of the core's English without one in the
    // translation files shows up as untranslated words in the output. The reason stays empty, for
    // these messages have only two parts.
    const auto add
        = [](const char* name, const QStringList& args, const char* pattern, const char* typed, ParseError error) {
              QTest::newRow(name) << args << pattern << typed << QString::fromUtf8(solvane::core::describe(error))
                                  << QString() << static_cast<int>(error);
          };
    add("span", {"status", "--span=fortnight"}, "invalid span '%1': %2", "fortnight", ParseError::expectedSpan);
    add("window", {"status", "--window=9-17"}, "invalid window '%1': %2", "9-17", ParseError::expectedWindow);
    add("empty window", {"status", "--window=09:00-09:00"}, "invalid window '%1': %2", "09:00-09:00",
        ParseError::emptyWindow);
    add("days", {"status", "--window=09:00-17:00", "--days=Mon-Fry"}, "invalid days '%1': %2", "Mon-Fry",
        ParseError::expectedWeekdays);
    add("week start", {"status", "--span=week", "--week-start=Sunday"}, "invalid week start '%1': %2", "Sunday",
        ParseError::expectedWeekday);
    add("day start", {"status", "--day-start=4am"}, "invalid day start '%1': %2", "4am", ParseError::expectedWallTime);

    // The -1 marks a row without a core error. The pattern has one placeholder, for the whole
    // detail, which in turn quotes the user's text.
    const auto instant = [](const char* name, const char* typed, const char* detail, const char* reason) {
        QTest::newRow(name) << QStringList{"status", "--at", typed} << "invalid --at: %1" << typed << detail << reason
                            << -1;
    };
    instant("instant, not seconds", "@12abc",
        "'%1' is not a number of seconds: expected @SECONDS or an ISO 8601 date and time with an offset, such as "
        "2026-12-18T09:30:00+01:00",
        "");
    instant("instant, out of range", "@99999999999999",
        "'%1' is outside the supported range: the years 0000 to 9999, in UTC", "");
    // Three layers: the reason goes into %2 of the detail, and the detail into %1 of the message.
    instant("instant, not one", "tomorrow", "'%1' is not a valid instant: %2",
        "expected @SECONDS or an ISO 8601 date and time with an offset, such as 2026-12-18T09:30:00+01:00");
    instant("instant, month 13", "2026-13-01T00:00Z", "'%1' is not a valid instant: %2", "the month must be 01 to 12");
    instant("instant, offset beyond a day", "2026-12-18T09:30+24:00", "'%1' is not a valid instant: %2",
        "the offset must be within \u00b123:59");
}

// The words after the message are the user's language's too: each detail is a text of the
// translation files, looked up as they key it, with the core's English words as its source.
void TestCommandLine::errorDetails()
{
    QFETCH(QStringList, args);
    QFETCH(QString, pattern);
    QFETCH(QString, typed);
    QFETCH(QString, detail);
    QFETCH(QString, reason);
    QFETCH(int, parseError);
    // Named strings, since the messages below are given pointers to their characters; a temporary
    // would be gone before the lookup.
    const std::string patternText = pattern.toStdString();
    const std::string detailText = detail.toStdString();
    const std::string reasonText = reason.toStdString();
    // The third member sets the words after a message apart from the message itself: "error
    // detail" against "error". A lookup under the wrong one would miss the translation.
    const solvane::l10n::Message message{"CommandLine", patternText.c_str(), "error", false};
    const solvane::l10n::Message detailMessage{"CommandLine", detailText.c_str(), "error detail", false};
    const solvane::l10n::Message reasonMessage{"CommandLine", reasonText.c_str(), "error detail", false};
    const std::string value = typed.toStdString();
    // The empty name gives the untranslated texts, so the same steps check the English message as
    // well.
    for (const std::string_view language : {std::string_view{}, std::string_view{"de"}, std::string_view{"fr"}}) {
        const auto catalog = solvane::l10n::Catalog::forLanguage(language);
        // For instants the user's text belongs inside the detail, so it is filled in before the
        // detail goes into the message. Without a reason, as for an instant out of range, the
        // detail has just that one placeholder.
        const std::string why = reason.isEmpty()
            ? solvane::l10n::withArguments(catalog.translate(detailMessage), {value})
            : solvane::l10n::withArguments(catalog.translate(detailMessage), {value, catalog.translate(reasonMessage)});
        // For the core's errors the user's text goes into the message and the detail follows as
        // %2. A window 9-17 thus gives "invalid window '9-17': " and then the translated words.
        const std::string expected = parseError >= 0
            ? solvane::l10n::withArguments(catalog.translate(message), {value, catalog.translate(detailMessage)})
            : solvane::l10n::withArguments(catalog.translate(message), {why});
        const auto result = run(args, utc(2026, 12, 18, 12), "UTC", kProgram, language);
        QCOMPARE(result.status, 2);
        // Compares the full line, so a part left in English fails the test for German and French.
        QCOMPARE(result.err, QString::fromStdString("solvane: " + expected + '\n'));
    }
    if (parseError >= 0) {
        // Untranslated, the core's words, which scripts and the settings' warnings use.
        QCOMPARE(
            detail, QString::fromUtf8(solvane::core::describe(static_cast<solvane::core::ParseError>(parseError))));
    }
}

// No application object is made: the command line has to work without one, as it does when run
// from a script.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
