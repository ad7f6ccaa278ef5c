// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// A span's texts as the panel shows them, through the built-in translations: the time left and
// the wait in every state, the tooltip and the spoken label of each span, counting the share gone
// or the share left; the command line's catalog, which must say the same; and the window's hours in
// the locale's time format.

#include "core/Span.h"
#include "core/SpanSnapshot.h"
#include "l10n/Catalog.h"
#include "l10n/SpanTexts.h"
#include "l10n/qt/LocaleFormat.h"
#include "l10n/qt/QtTranslator.h"
#include "l10n/qt/Translations.h"
#include "platform/zone/ZoneCalendar.h"
#include "support/InLocale.h"
#include "support/Utc.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <variant>

using solvane::core::Count;
using solvane::core::Span;
using solvane::core::SpanSnapshot;
using solvane::l10n::QtTranslator;
using solvane::l10n::TimeUse;
using solvane::test::InLocale;
using solvane::test::q;
using solvane::test::utc;

// Compares the texts of work windows, days, weeks, months and years with expected wording at fixed
// UTC instants. A short description becomes a Span, which with an instant and the shared UTC
// calendar makes a SpanSnapshot; the text functions then turn the snapshot into words through Qt's
// translator or the catalog. Table rows pin exact wording, while two sweeps through eight days
// check that both sources of text agree. Where Qt's translator is used, the InLocale object must
// exist before the texts are asked for.
Q_DECLARE_METATYPE(solvane::core::Count)
Q_DECLARE_METATYPE(solvane::l10n::TimeUse)

namespace {
// One calendar for the whole program. Fixing it to UTC keeps the expected hours and shares the
// same on any machine, and leaves out days made longer or shorter by clock changes.
const solvane::platform::ZoneCalendar& utcCalendar()
{
    // Made at the first call and kept until the program ends, so the reference handed out stays
    // good for each snapshot.
    static const solvane::platform::ZoneCalendar calendar(*solvane::platform::TimeZone::named("UTC"));
    return calendar;
}

/// "09:00-17:30 Mon-Fri", "week", "month" or "year"; weeks start on Monday.
Span spanOf(const QString& text)
{
    Span span;
    const QStringList words = text.split(' ');
    // The colon tells the two kinds of description apart: hours have one, names such as "week"
    // don't.
    if (words[0].contains(':')) {
        span.kind = Span::Kind::window;
        // std::get throws if the parser returned its error instead, so a mistyped description in a
        // table fails the test and doesn't pass as some other span.
        span.window = std::get<solvane::core::DailyWindow>(solvane::core::parseWindow(words[0].toStdString()));
        // The days must be set after the window, because the assignment above replaces the whole
        // window, days included. Without a second word the window keeps the days it came with, and
        // Saturday then counts as a work day, as a row of scriptsTexts shows.
        if (words.size() > 1) {
            span.window.days
                = std::get<solvane::core::WeekdaySet>(solvane::core::parseWeekdays(words[1].toStdString()));
        }
    } else {
        // Throws for an unknown name, as above.
        span.kind = std::get<Span::Kind>(solvane::core::parseSpanKind(words[0].toStdString()));
    }
    return span;
}

/// The spans the sweeps below walk through: each state of a window, and the longer spans.
const QStringList kSpans{"09:00-17:30 Mon-Fri", "22:00-06:00", "day", "week", "month", "year"};

// Language and a matching locale for the sweep. The tables don't read this list, so a new language
// needs rows of its own as well.
const QList<std::pair<QString, QString>> kTranslated{{"de", "de_DE"}, {"fr", "fr_FR"}, {"es", "es_ES"}};

// Friday 18 December 2026 in UTC.
constexpr int kYear = 2026;
// The dates below are counted from the 18th: four days earlier is Monday the 14th, where the
// sweeps begin, and one day later is the Saturday off.
constexpr unsigned kDecember = 12;
constexpr unsigned kFriday = 18;
} // namespace

// Each _data slot supplies the rows for the slot named without that ending; the two slots without
// such a partner run once and do their own loops. The slots share the calendar and the constants
// above but pass nothing to one another.
class TestSpanTexts : public QObject {
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void duration_data();
    void duration();
    void windowHours_data();
    void windowHours();
    void commandLineSaysTheSame();
    void scriptsTexts_data();
    void scriptsTexts();
    void untranslatedIsTheScriptsText();
};

// Each language against the states a window can be in, before, during, after and off, and against
// the longer spans. The untranslated rows have each state in both ways of counting; the translated
// ones have a selection.
void TestSpanTexts::texts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("span");
    // An instant in seconds, as utc() gives it; the sweeps below step through it in seconds too.
    QTest::addColumn<double>("at");
    QTest::addColumn<Count>("count");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("label");

    // Lasts 8 h 30 min, or 510 minutes, on weekdays; the shares in the window's rows are parts of
    // 510.
    const QString window = QStringLiteral("09:00-17:30 Mon-Fri");
    // Three hours into the window: 180/510 = 35.3, shown as 35, with 5h 30m to go. For the longer
    // spans it is 4.5 of 7 days (64), 17.5 of 31 (56) and 351.5 of 365 (96).
    const double noon = utc(kYear, kDecember, kFriday, 12);
    // 450/510 = 88.2, shown as 88, with exactly one hour to go: the case where Spanish needs its
    // verb in the singular.
    const double fourThirty = utc(kYear, kDecember, kFriday, 16, 30);
    // Before the window opens: the share is 0 and the time given is the wait until 09:00, 1h 20m.
    const double early = utc(kYear, kDecember, kFriday, 7, 40);
    // Half an hour after the end on a Friday: the share is 100 and the wait runs over the weekend,
    // from Friday 18:00 to Monday 09:00, 2d 15h.
    const double evening = utc(kYear, kDecember, kFriday, 18);
    // A day without a window: no share is given, just the word for a day off and the wait until
    // Monday 09:00, 1d 21h.
    const double saturday = utc(kYear, kDecember, kFriday + 1, 12);
    // Short names that keep the table readable; "left" here is the way of counting, not an amount
    // of time.
    const Count gone = Count::elapsed;
    const Count left = Count::left;

    // Counting what is left, the share shown is 100 less the share gone (35% gone, 65% left); the
    // tooltip keeps the short time, the spoken label writes it out.
    struct Row {
        const char* language;
        // Must be unique within its language, hence "left:" in front of the rows that count the
        // share left.
        const char* name;
        // In the form that spanOf reads, and turned into a Span when the row runs, not here.
        QString span;
        double at;
        Count count;
        // Short units, with the language's own space before the percent sign: none in English,
        // U+00A0 in German and Spanish, the narrower U+202F in French.
        const char* tooltip;
        // Words instead of signs and short units, with commas where the tooltip has a middle dot.
        const char* label;
    };
    const Row rows[] = {
        {"", "during", window, noon, gone, "35% of the work day \u00b7 5h 30m left",
            "Solvane, 35 percent of the work day elapsed, 5 hours 30 minutes left"},
        {"", "one hour left", window, fourThirty, gone, "88% of the work day \u00b7 1h left",
            "Solvane, 88 percent of the work day elapsed, 1 hour left"},
        {"", "before", window, early, gone, "0% of the work day \u00b7 starts in 1h 20m",
            "Solvane, 0 percent of the work day elapsed, starts in 1 hour 20 minutes"},
        {"", "after, the next on Monday", window, evening, gone, "100% of the work day \u00b7 next in 2d 15h",
            "Solvane, 100 percent of the work day elapsed, next in 2 days 15 hours"},
        {"", "off", window, saturday, gone, "off \u00b7 next work day in 1d 21h",
            "Solvane, off, next work day in 1 day 21 hours"},
        {"", "week", "week", noon, gone, "64% of the week \u00b7 2d 12h left",
            "Solvane, 64 percent of the week elapsed, 2 days 12 hours left"},
        {"", "month", "month", noon, gone, "56% of the month \u00b7 13d 12h left",
            "Solvane, 56 percent of the month elapsed, 13 days 12 hours left"},
        {"", "year", "year", noon, gone, "96% of the year \u00b7 13d 12h left",
            "Solvane, 96 percent of the year elapsed, 13 days 12 hours left"},
        {"", "day", "day", noon, gone, "50% of today \u00b7 12h remaining",
            "Solvane, 50 percent of today elapsed, 12 hours remaining"},
        {"", "left: during", window, noon, left, "65% of the work day left \u00b7 5h 30m left",
            "Solvane, 65 percent of the work day left, 5 hours 30 minutes left"},
        {"", "left: before", window, early, left, "100% of the work day left \u00b7 starts in 1h 20m",
            "Solvane, 100 percent of the work day left, starts in 1 hour 20 minutes"},
        {"", "left: after", window, evening, left, "0% of the work day left \u00b7 next in 2d 15h",
            "Solvane, 0 percent of the work day left, next in 2 days 15 hours"},
        {"", "left: off", window, saturday, left, "off \u00b7 next work day in 1d 21h",
            "Solvane, off, next work day in 1 day 21 hours"},
        {"", "left: week", "week", noon, left, "36% of the week left \u00b7 2d 12h left",
            "Solvane, 36 percent of the week left, 2 days 12 hours left"},
        {"", "left: month", "month", noon, left, "44% of the month left \u00b7 13d 12h left",
            "Solvane, 44 percent of the month left, 13 days 12 hours left"},
        {"", "left: year", "year", noon, left, "4% of the year left \u00b7 13d 12h left",
            "Solvane, 4 percent of the year left, 13 days 12 hours left"},
        {"", "left: day", "day", noon, left, "50% of today left \u00b7 12h remaining",
            "Solvane, 50 percent of today left, 12 hours remaining"},

        {"de", "during", window, noon, gone, "35\u00a0% des Arbeitstags \u00b7 noch 5 Std. 30 Min.",
            "Solvane, 35 Prozent des Arbeitstags vergangen, noch 5 Stunden 30 Minuten"},
        {"de", "one hour left", window, fourThirty, gone, "88\u00a0% des Arbeitstags \u00b7 noch 1 Std.",
            "Solvane, 88 Prozent des Arbeitstags vergangen, noch 1 Stunde"},
        {"de", "before", window, early, gone, "0\u00a0% des Arbeitstags \u00b7 beginnt in 1 Std. 20 Min.",
            "Solvane, 0 Prozent des Arbeitstags vergangen, beginnt in 1 Stunde 20 Minuten"},
        // After "in", the dative: "in 2 Tagen".
        {"de", "after, the next on Monday", window, evening, gone,
            "100\u00a0% des Arbeitstags \u00b7 der n\u00e4chste beginnt in 2 Tagen 15 Std.",
            "Solvane, 100 Prozent des Arbeitstags vergangen, der n\u00e4chste beginnt in 2 Tagen 15 Stunden"},
        {"de", "off", window, saturday, gone, "arbeitsfrei \u00b7 n\u00e4chster Arbeitstag in 1 Tag 21 Std.",
            "Solvane, arbeitsfrei, n\u00e4chster Arbeitstag in 1 Tag 21 Stunden"},
        {"de", "week", "week", noon, gone, "64\u00a0% der Woche \u00b7 noch 2 Tage 12 Std.",
            "Solvane, 64 Prozent der Woche vergangen, noch 2 Tage 12 Stunden"},
        {"de", "month", "month", noon, gone, "56\u00a0% des Monats \u00b7 noch 13 Tage 12 Std.",
            "Solvane, 56 Prozent des Monats vergangen, noch 13 Tage 12 Stunden"},
        {"de", "year", "year", noon, gone, "96\u00a0% des Jahres \u00b7 noch 13 Tage 12 Std.",
            "Solvane, 96 Prozent des Jahres vergangen, noch 13 Tage 12 Stunden"},
        {"de", "day", "day", noon, gone, "50\u00a0% des Tages \u00b7 noch 12 Std.",
            "Solvane, 50 Prozent des Tages vergangen, noch 12 Stunden"},
        {"de", "left: during", window, noon, left, "65\u00a0% des Arbeitstags \u00fcbrig \u00b7 noch 5 Std. 30 Min.",
            "Solvane, 65 Prozent des Arbeitstags \u00fcbrig, noch 5 Stunden 30 Minuten"},
        {"de", "left: week", "week", noon, left, "36\u00a0% der Woche \u00fcbrig \u00b7 noch 2 Tage 12 Std.",
            "Solvane, 36 Prozent der Woche \u00fcbrig, noch 2 Tage 12 Stunden"},
        {"de", "left: month", "month", noon, left, "44\u00a0% des Monats \u00fcbrig \u00b7 noch 13 Tage 12 Std.",
            "Solvane, 44 Prozent des Monats \u00fcbrig, noch 13 Tage 12 Stunden"},
        {"de", "left: year", "year", noon, left, "4\u00a0% des Jahres \u00fcbrig \u00b7 noch 13 Tage 12 Std.",
            "Solvane, 4 Prozent des Jahres \u00fcbrig, noch 13 Tage 12 Stunden"},
        {"de", "left: day", "day", noon, left, "50\u00a0% des Tages \u00fcbrig \u00b7 noch 12 Std.",
            "Solvane, 50 Prozent des Tages \u00fcbrig, noch 12 Stunden"},

        {"fr", "during", window, noon, gone, "35\u202f% de la journ\u00e9e de travail \u00b7 il reste 5 h 30 min",
            "Solvane, 35 pour cent de la journ\u00e9e de travail \u00e9coul\u00e9e, il reste 5 heures 30 minutes"},
        {"fr", "before", window, early, gone, "0\u202f% de la journ\u00e9e de travail \u00b7 commence dans 1 h 20 min",
            "Solvane, 0 pour cent de la journ\u00e9e de travail \u00e9coul\u00e9e, commence dans 1 heure 20 minutes"},
        {"fr", "after, the next on Monday", window, evening, gone,
            "100\u202f% de la journ\u00e9e de travail \u00b7 la prochaine commence dans 2 j 15 h",
            "Solvane, 100 pour cent de la journ\u00e9e de travail \u00e9coul\u00e9e, la prochaine commence dans 2 "
            "jours 15 heures"},
        {"fr", "off", window, saturday, gone, "jour de repos \u00b7 prochaine journ\u00e9e de travail dans 1 j 21 h",
            "Solvane, jour de repos, prochaine journ\u00e9e de travail dans 1 jour 21 heures"},
        {"fr", "week", "week", noon, gone, "64\u202f% de la semaine \u00b7 il reste 2 j 12 h",
            "Solvane, 64 pour cent de la semaine \u00e9coul\u00e9e, il reste 2 jours 12 heures"},
        {"fr", "month", "month", noon, gone, "56\u202f% du mois \u00b7 il reste 13 j 12 h",
            "Solvane, 56 pour cent du mois \u00e9coul\u00e9, il reste 13 jours 12 heures"},
        {"fr", "year", "year", noon, gone, "96\u202f% de l\u2019ann\u00e9e \u00b7 il reste 13 j 12 h",
            "Solvane, 96 pour cent de l\u2019ann\u00e9e \u00e9coul\u00e9e, il reste 13 jours 12 heures"},
        // The day says what is left as the spans do.
        {"fr", "day", "day", noon, gone, "50\u202f% de la journ\u00e9e \u00b7 il reste 12 h",
            "Solvane, 50 pour cent de la journ\u00e9e \u00e9coul\u00e9e, il reste 12 heures"},
        {"fr", "left: during", window, noon, left,
            "encore 65\u202f% de la journ\u00e9e de travail \u00b7 il reste 5 h 30 min",
            "Solvane, encore 65 pour cent de la journ\u00e9e de travail, il reste 5 heures 30 minutes"},
        {"fr", "left: month", "month", noon, left, "encore 44\u202f% du mois \u00b7 il reste 13 j 12 h",
            "Solvane, encore 44 pour cent du mois, il reste 13 jours 12 heures"},
        {"fr", "left: year", "year", noon, left, "encore 4\u202f% de l\u2019ann\u00e9e \u00b7 il reste 13 j 12 h",
            "Solvane, encore 4 pour cent de l\u2019ann\u00e9e, il reste 13 jours 12 heures"},
        {"fr", "left: day", "day", noon, left, "encore 50\u202f% de la journ\u00e9e \u00b7 il reste 12 h",
            "Solvane, encore 50 pour cent de la journ\u00e9e, il reste 12 heures"},

        {"es", "during", window, noon, gone, "35\u00a0% de la jornada laboral \u00b7 quedan 5 h 30 min",
            "Solvane, ha transcurrido el 35 por ciento de la jornada laboral, quedan 5 horas 30 minutos"},
        // One part of one unit: the verb in the singular.
        {"es", "one hour left", window, fourThirty, gone, "88\u00a0% de la jornada laboral \u00b7 queda 1 h",
            "Solvane, ha transcurrido el 88 por ciento de la jornada laboral, queda 1 hora"},
        {"es", "before", window, early, gone, "0\u00a0% de la jornada laboral \u00b7 empieza dentro de 1 h 20 min",
            "Solvane, ha transcurrido el 0 por ciento de la jornada laboral, empieza dentro de 1 hora 20 minutos"},
        {"es", "after, the next on Monday", window, evening, gone,
            "100\u00a0% de la jornada laboral \u00b7 la pr\u00f3xima empieza dentro de 2 d 15 h",
            "Solvane, ha transcurrido el 100 por ciento de la jornada laboral, la pr\u00f3xima empieza dentro de 2 "
            "d\u00edas 15 horas"},
        {"es", "off", window, saturday, gone, "d\u00eda libre \u00b7 pr\u00f3xima jornada laboral dentro de 1 d 21 h",
            "Solvane, d\u00eda libre, pr\u00f3xima jornada laboral dentro de 1 d\u00eda 21 horas"},
        {"es", "week", "week", noon, gone, "64\u00a0% de la semana \u00b7 quedan 2 d 12 h",
            "Solvane, ha transcurrido el 64 por ciento de la semana, quedan 2 d\u00edas 12 horas"},
        {"es", "month", "month", noon, gone, "56\u00a0% del mes \u00b7 quedan 13 d 12 h",
            "Solvane, ha transcurrido el 56 por ciento del mes, quedan 13 d\u00edas 12 horas"},
        {"es", "year", "year", noon, gone, "96\u00a0% del a\u00f1o \u00b7 quedan 13 d 12 h",
            "Solvane, ha transcurrido el 96 por ciento del a\u00f1o, quedan 13 d\u00edas 12 horas"},
        {"es", "left: one hour left", window, fourThirty, left,
            "queda el 12\u00a0% de la jornada laboral \u00b7 queda 1 h",
            "Solvane, queda el 12 por ciento de la jornada laboral, queda 1 hora"},
        {"es", "left: after", window, evening, left,
            "queda el 0\u00a0% de la jornada laboral \u00b7 la pr\u00f3xima empieza dentro de 2 d 15 h",
            "Solvane, queda el 0 por ciento de la jornada laboral, la pr\u00f3xima empieza dentro de 2 d\u00edas 15 "
            "horas"},
        {"es", "left: week", "week", noon, left, "queda el 36\u00a0% de la semana \u00b7 quedan 2 d 12 h",
            "Solvane, queda el 36 por ciento de la semana, quedan 2 d\u00edas 12 horas"},
        {"es", "left: day", "day", noon, left, "queda el 50\u00a0% del d\u00eda \u00b7 quedan 12 h",
            "Solvane, queda el 50 por ciento del d\u00eda, quedan 12 horas"},
    };
    for (const Row& row : rows) {
        // The texts are stored as UTF-8 and decoded here. An empty language is recognized by its
        // first character and named "untranslated" in the row's title.
        QTest::addRow("%s: %s", *row.language != 0 ? row.language : "untranslated", row.name)
            << row.language << row.span << row.at << row.count << QString::fromUtf8(row.tooltip)
            << QString::fromUtf8(row.label);
    }
}

// Goes the whole way from description and instant to text, so a failure here can also come from
// parsing the span or from working out the snapshot, not just from the translation.
void TestSpanTexts::texts()
{
    QFETCH(QString, language);
    QFETCH(QString, span);
    QFETCH(double, at);
    QFETCH(Count, count);
    // Translated rows use the language code as the locale's name; the others run in en_US.
    const InLocale in(language, language.isEmpty() ? QStringLiteral("en_US") : language);
    // Tells a translation that didn't load from a wrong one, before any text is compared.
    QCOMPARE(in.translated(), !language.isEmpty());
    // The snapshot doesn't know the way of counting; the same one serves for the share gone and
    // the share left.
    const SpanSnapshot snapshot(at, utcCalendar(), spanOf(span));
    // Unlike the day's texts, which get the number to show from their caller, these take the
    // snapshot and turn the share round themselves: 35 gone becomes 65 with Count::left.
    QTEST(q(solvane::l10n::spanTooltipText(QtTranslator(), snapshot, count)), "tooltip");
    QTEST(q(solvane::l10n::spanAccessibilityLabel(QtTranslator(), snapshot, count)), "label");
}

// Makes 36 rows in the loop, nine lengths in four languages as time left, then adds waits, where
// German changes the word for days.
void TestSpanTexts::duration_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<TimeUse>("use");
    QTest::addColumn<QString>("text");

    // Steps across the changes of unit: 59 to 60 brings the hour, 1439 to 1440 the day. 1441 has a
    // day and a minute but no hours, which are skipped, and the last, 2940, is 2 days 1 hour.
    const QList<int> minutes{0, 1, 59, 60, 61, 1439, 1440, 1441, 2 * 1440 + 60};
    // The nine texts follow the order of the minutes above; a length added there needs a text in
    // each language and a larger array.
    const std::pair<const char*, std::array<const char*, 9>> languages[] = {
        {"", {"0m", "1m", "59m", "1h", "1h 1m", "23h 59m", "1d", "1d 1m", "2d 1h"}},
        {"de",
            {"0 Min.", "1 Min.", "59 Min.", "1 Std.", "1 Std. 1 Min.", "23 Std. 59 Min.", "1 Tag", "1 Tag 1 Min.",
                "2 Tage 1 Std."}},
        {"fr", {"0 min", "1 min", "59 min", "1 h", "1 h 1 min", "23 h 59 min", "1 j", "1 j 1 min", "2 j 1 h"}},
        {"es", {"0 min", "1 min", "59 min", "1 h", "1 h 1 min", "23 h 59 min", "1 d", "1 d 1 min", "2 d 1 h"}},
    };
    for (const auto& [language, texts] : languages) {
        for (qsizetype i = 0; i < minutes.size(); ++i) {
            // The index is signed for the Qt list and cast for the standard array.
            QTest::addRow("%s, %d min", *language != 0 ? language : "untranslated", minutes[i])
                << language << minutes[i] << TimeUse::left << QString::fromUtf8(texts.at(static_cast<std::size_t>(i)));
        }
    }
    // A wait after "in": German days in the dative.
    QTest::newRow("de, a wait of 2 days") << "de" << 2 * 1440 + 60 << TimeUse::wait << "2 Tagen 1 Std.";
    // One day has the same form after "in"; the difference shows from two days on.
    QTest::newRow("de, a wait of 1 day") << "de" << 1440 << TimeUse::wait << "1 Tag";
    // Without days, a wait reads just like time left.
    QTest::newRow("de, a wait of hours") << "de" << 61 << TimeUse::wait << "1 Std. 1 Min.";
    // The Spanish and English short forms of the day don't change, whether for a wait or for time
    // left.
    QTest::newRow("es, a wait of 2 days") << "es" << 2 * 1440 << TimeUse::wait << "2 d";
    QTest::newRow("untranslated, a wait of 2 days") << "" << 2 * 1440 << TimeUse::wait << "2d";
}

// Checks the short duration by itself, without the sentence around it, so a wrong unit can be told
// from a wrong phrase.
void TestSpanTexts::duration()
{
    QFETCH(QString, language);
    QFETCH(int, minutes);
    QFETCH(TimeUse, use);
    const InLocale in(language, language.isEmpty() ? QStringLiteral("en_US") : language);
    // This split carries hours into days, so 1440 gives "1d". The day's own time left goes through
    // remainingTime instead, which stays in hours and gives 24h.
    QTEST(q(solvane::l10n::durationText(QtTranslator(), solvane::core::duration(minutes), use)), "text");
}

// Hours as a locale writes them; no translation takes part, so the rows name a locale and no
// language.
void TestSpanTexts::windowHours_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");

    QTest::newRow("C") << "C"
                       << "09:00-17:30"
                       << "09:00"
                       << "17:30";
    // The end at 24:00 must keep its 24 on a 24-hour clock; 00:00 would read as the day's start.
    QTest::newRow("de_DE, to midnight") << "de_DE"
                                        << "22:00-24:00"
                                        << "22:00"
                                        << "24:00";
    // Spanish writes the hour without a leading zero.
    QTest::newRow("es_ES") << "es_ES"
                           << "09:00-17:30"
                           << "9:00"
                           << "17:30";
    // A 12-hour clock has no leading zero and adds the marker: 17:30 becomes 5:30 PM.
    QTest::newRow("en_US") << "en_US"
                           << "09:00-17:30"
                           << "9:00 AM"
                           << "5:30 PM";
    // 24:00 is the end of the day, said as the day's end is: midnight on a 12-hour clock.
    QTest::newRow("en_US, to midnight") << "en_US"
                                        << "18:00-24:00"
                                        << "6:00 PM"
                                        << "12:00 AM";
    // The end comes earlier on the clock than the start. Each hour is written by itself, with
    // nothing to say that it falls on the next day.
    QTest::newRow("en_US, past midnight") << "en_US"
                                          << "22:00-06:00"
                                          << "10:00 PM"
                                          << "6:00 AM";
    // Persian: its own digits, and the day's end as the hour 24 in them.
    QTest::newRow("fa_IR") << "fa_IR"
                           << "09:00-24:00"
                           << "\u06f9:\u06f0\u06f0"
                           << "\u06f2\u06f4:\u06f0\u06f0";
}

// The window is parsed from text, so this also shows that its start and end minutes reach the
// label in the form the label expects.
void TestSpanTexts::windowHours()
{
    QFETCH(QString, locale);
    QFETCH(QString, window);
    // Throws if the row's window can't be parsed, which fails the row.
    const auto parsed = std::get<solvane::core::DailyWindow>(solvane::core::parseWindow(window.toStdString()));
    QTEST(solvane::l10n::wallTimeLabel(QLocale(locale), parsed.startMinute), "start");
    QTEST(solvane::l10n::wallTimeLabel(QLocale(locale), parsed.endMinute), "end");
}

// Every 7 minutes across a week and a day of each span, in every language: the command line's
// table and Qt's translator say the same.
void TestSpanTexts::commandLineSaysTheSame()
{
    // Monday 14 December at 00:00, so the sweep passes through a whole week, weekend included, and
    // on into the next Monday.
    const double from = utc(kYear, kDecember, kFriday - 4);
    for (const auto& [language, locale] : kTranslated) {
        const InLocale in(language, locale);
        // Without this check a missing translation would show up as a difference between the two
        // sources.
        QVERIFY(in.translated());
        const auto catalog = solvane::l10n::Catalog::forLanguage(language.toStdString());
        const QtTranslator qt;
        for (const QString& name : kSpans) {
            // Parsed once for each name; only the instant changes in the loop below.
            const Span span = spanOf(name);
            // Eight days of 86,400 seconds in steps of 420, some 1,646 instants for each span.
            // Since 1440 minutes don't divide by 7, the steps fall on other minutes each day, and
            // more lengths of time are met than one day would give.
            for (double at = from; at < from + 8 * 86'400.0; at += 7 * 60.0) {
                // Both sources of text get the same snapshot, so a difference can come only from
                // the wording.
                const SpanSnapshot snapshot(at, utcCalendar(), span);
                for (const Count count : {Count::elapsed, Count::left}) {
                    // The tooltip covers the short units and the label below the spoken ones;
                    // these are separate messages in the translations, so agreement in one doesn't
                    // show agreement in the other.
                    QCOMPARE(solvane::l10n::spanTooltipText(catalog, snapshot, count),
                        solvane::l10n::spanTooltipText(qt, snapshot, count));
                    QCOMPARE(solvane::l10n::spanAccessibilityLabel(catalog, snapshot, count),
                        solvane::l10n::spanAccessibilityLabel(qt, snapshot, count));
                }
            }
        }
        // Doesn't depend on span or instant, so once for each language is enough.
        QCOMPARE(solvane::l10n::offText(catalog), solvane::l10n::offText(qt));
    }
}

// What scripts read: the untranslated texts, in the command line's catalog, for each state of a
// window and the longer spans.
void TestSpanTexts::scriptsTexts_data()
{
    QTest::addColumn<QString>("span");
    QTest::addColumn<double>("instant");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("label");

    // 14:28 is 328 minutes into 510: 64.3, shown as 64, with 182 minutes, or 3h 2m, to go.
    QTest::newRow("work day, during") << "09:00-17:30" << utc(2026, 12, 18, 14, 28)
                                      << QStringLiteral(u"64% of the work day · 3h 2m left")
                                      << "Solvane, 64 percent of the work day elapsed, 3 hours 2 minutes left";
    QTest::newRow("work day, before") << "09:00-17:30" << utc(2026, 12, 18, 7, 40)
                                      << QStringLiteral(u"0% of the work day · starts in 1h 20m")
                                      << "Solvane, 0 percent of the work day elapsed, starts in 1 hour 20 minutes";
    // Exactly at the end: the window already counts as over, with the wait for the next one and
    // not "0m left". No days are named, so the next begins on Saturday at 09:00, 15h 30m later.
    QTest::newRow("work day, after") << "09:00-17:30" << utc(2026, 12, 18, 17, 30)
                                     << QStringLiteral(u"100% of the work day · next in 15h 30m")
                                     << "Solvane, 100 percent of the work day elapsed, next in 15 hours 30 minutes";
    // With Mon-Fri given, the same Saturday is off: from 18:00 to Monday 09:00 is 1d 15h.
    QTest::newRow("work day, off") << "09:00-17:30 Mon-Fri" << utc(2026, 12, 19, 18)
                                   << QStringLiteral(u"off · next work day in 1d 15h")
                                   << "Solvane, off, next work day in 1 day 15 hours";
    // All three parts at once. Thursday 20:58 is 92 h 58 min into a week of 168 h, 55.3%.
    QTest::newRow("week, days hours and minutes")
        << "week" << utc(2026, 12, 17, 20, 58) << QStringLiteral(u"55% of the week · 3d 3h 2m left")
        << "Solvane, 55 percent of the week elapsed, 3 days 3 hours 2 minutes left";
    // At midnight there are exactly three days to go, and the empty hours and minutes are left
    // out. 28 of 31 days are gone: 90.3%.
    QTest::newRow("month, whole days") << "month" << utc(2026, 12, 29) << QStringLiteral(u"90% of the month · 3d left")
                                       << "Solvane, 90 percent of the month elapsed, 3 days left";
    // Shares are cut, not rounded: with a day and a minute to go the year is 99.7% gone and still
    // shows 99. The hours are 0 and drop out between day and minute.
    QTest::newRow("year, days and minutes")
        << "year" << utc(2026, 12, 30, 23, 59) << QStringLiteral(u"99% of the year · 1d 1m left")
        << "Solvane, 99 percent of the year elapsed, 1 day 1 minute left";
    // The kind "day" gives the day's own wording, "today" and "remaining", for 605 of 1440 minutes
    // gone.
    QTest::newRow("day, as the panel has it")
        << "day" << utc(2026, 12, 18, 10, 5) << QStringLiteral(u"42% of today · 13h 55m remaining")
        << "Solvane, 42 percent of today elapsed, 13 hours 55 minutes remaining";
}

// Pins the exact English that scripts may parse, so a change of wording here changes what they
// read.
void TestSpanTexts::scriptsTexts()
{
    QFETCH(QString, span);
    QFETCH(double, instant);
    const SpanSnapshot snapshot(instant, utcCalendar(), spanOf(span));
    // Made without a language, it answers with the source texts; no translation or locale has to
    // be set up.
    const solvane::l10n::Catalog untranslated;
    // The way of counting is left out, and the default counts the share gone, as the expected
    // labels say.
    QTEST(q(solvane::l10n::spanTooltipText(untranslated, snapshot)), "tooltip");
    QTEST(q(solvane::l10n::spanAccessibilityLabel(untranslated, snapshot)), "label");
}

// Scripts read the catalog's untranslated texts: the panel's untranslated rendering is the same.
void TestSpanTexts::untranslatedIsTheScriptsText()
{
    // Neither a translation nor a language's number format is active, so Qt's side gives the plain
    // source texts.
    const InLocale in(QString(), QStringLiteral("C"));
    const solvane::l10n::Catalog untranslated;
    // The same eight days from Monday as in the translated sweep, so that working days, nights and
    // a weekend all come up.
    const double from = utc(kYear, kDecember, kFriday - 4);
    for (const QString& name : kSpans) {
        const Span span = spanOf(name);
        for (double at = from; at < from + 8 * 86'400.0; at += 7 * 60.0) {
            const SpanSnapshot snapshot(at, utcCalendar(), span);
            // Also compares the time left or the wait by itself, which the translated sweep meets
            // only inside the tooltip.
            QCOMPARE(solvane::l10n::spanRemainingText(QtTranslator(), snapshot),
                solvane::l10n::spanRemainingText(untranslated, snapshot));
            QCOMPARE(solvane::l10n::spanTooltipText(QtTranslator(), snapshot),
                solvane::l10n::spanTooltipText(untranslated, snapshot));
            QCOMPARE(solvane::l10n::spanAccessibilityLabel(QtTranslator(), snapshot),
                solvane::l10n::spanAccessibilityLabel(untranslated, snapshot));
        }
    }
    // Checks the word itself and not just that both sources agree, since a script may look for it.
    QCOMPARE(solvane::l10n::offText(untranslated), std::string("off"));
}

// A QCoreApplication is enough: translations need an application object, but nothing here is
// drawn.
QTEST_GUILESS_MAIN(TestSpanTexts)
#include "tst_spantexts.moc"
