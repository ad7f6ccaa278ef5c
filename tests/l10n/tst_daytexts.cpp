// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The day's texts as the panel and the popover show them, through the built-in translations and
// the locale: the percentage, the hours at the ends of the day and the time left, written and
// spoken, counting the share gone or the share left; and the command line's catalog, which must say
// the same in every language.

#include "core/DaySnapshot.h"
#include "core/Duration.h"
#include "l10n/Catalog.h"
#include "l10n/DayTexts.h"
#include "l10n/qt/LocaleFormat.h"
#include "l10n/qt/QtTranslator.h"
#include "l10n/qt/Translations.h"
#include "support/InLocale.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <array>
#include <memory>

using solvane::core::Count;
using solvane::core::remainingTime;
using solvane::l10n::QtTranslator;
using solvane::l10n::TimeUse;
using solvane::test::InLocale;
using solvane::test::q;

// Runs Qt Test slots in pairs: a slot ending in _data fills a table, and its partner runs once for
// each row, comparing what the text functions return with the row's columns. An InLocale object
// sets up translation and locale first and stays alive through the comparisons, since both the Qt
// translator and a default QLocale depend on it. The same text functions also take a Catalog, so
// two sweeps can set the two sources of text side by side. The metatype declarations let Count and
// TimeUse stand as table columns.
Q_DECLARE_METATYPE(solvane::core::Count)
Q_DECLARE_METATYPE(solvane::l10n::TimeUse)

namespace {
/// The languages there are translations for, with a locale of each for its numbers and hours.
const QList<std::pair<QString, QString>> kTranslated{{"de", "de_DE"}, {"fr", "fr_FR"}, {"es", "es_ES"}};
} // namespace

// Qt Test finds its work through the meta-object: the private slots run in the order declared, and
// a slot named like another plus _data supplies that one's rows. A helper put among these slots
// would itself be run as a test, so shared values stay in the anonymous namespace above.
class TestDayTexts : public QObject {
    Q_OBJECT

private slots:
    void formatting_data();
    void formatting();
    void tooltipAndLabel_data();
    void tooltipAndLabel();
    void spokenDuration_data();
    void spokenDuration();
    void spokenRemaining_data();
    void spokenRemaining();
    void hourLabels_data();
    void hourLabels();
    void percentageParts_data();
    void percentageParts();
    // Has no _data partner, so it runs once and loops over languages and minutes itself; the first
    // difference ends it.
    void commandLineSaysTheSame();
    void scriptsRemaining_data();
    void scriptsRemaining();
    void untranslatedIsTheScriptsText();
    void everyLanguageIsBuiltIn();
};

// Makes 30 rows, five locales by six counts of minutes. The hour labels belong to the locale and
// repeat on its six rows, while percentage and time left change with the minutes.
void TestDayTexts::formatting_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("minutesLeft");
    QTest::addColumn<QString>("percentage");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");

    // One locale's expected texts. An empty language means no translation; the locale still
    // decides the hours, which is why en_GB and en_US share their wording but differ in start and
    // end.
    struct Language {
        const char* language;
        const char* locale;
        const char* start;
        const char* end;
        // The percentage at each count of minutes left: 99, 99, 95, 95, 95, 0.
        const char* percentFormat;
        // Matched by position with the list of minutes below; a count added there needs a text
        // here for each locale, and a larger array.
        std::array<const char*, 6> remaining;
    };
    // The edges of the short form: nothing left, the singular, the last count without hours, a
    // whole hour that drops its minutes, both parts together, and one minute short of a day.
    const QList<int> minutes{0, 1, 59, 60, 61, 1439};
    // Share of 1440 minutes gone, cut to a whole number: 59 left is 1381/1440 = 95.9, so 95, and
    // 1439 left is 1/1440, so 0. With 0 left the row still has 99, not 100. The test body repeats
    // this mapping, so the two must change together.
    const QList<int> percentages{99, 99, 95, 95, 95, 0};
    // en_GB counts the hours from 0, en_US from 12 AM; Spanish writes the hour without a leading zero.
    const Language languages[] = {
        {"", "en_GB", "00:00", "24:00", "%1%",
            {"0m remaining", "1m remaining", "59m remaining", "1h remaining", "1h 1m remaining", "23h 59m remaining"}},
        {"", "en_US", "12:00 AM", "12:00 AM", "%1%",
            {"0m remaining", "1m remaining", "59m remaining", "1h remaining", "1h 1m remaining", "23h 59m remaining"}},
        {"de", "de_DE", "00:00", "24:00", "%1\u00a0%",
            {"noch 0 Min.", "noch 1 Min.", "noch 59 Min.", "noch 1 Std.", "noch 1 Std. 1 Min.",
                "noch 23 Std. 59 Min."}},
        {"fr", "fr_FR", "00:00", "24:00", "%1\u202f%",
            {"il reste 0 min", "il reste 1 min", "il reste 59 min", "il reste 1 h", "il reste 1 h 1 min",
                "il reste 23 h 59 min"}},
        {"es", "es_ES", "0:00", "24:00", "%1\u00a0%",
            {"quedan 0 min", "queda 1 min", "quedan 59 min", "queda 1 h", "quedan 1 h 1 min", "quedan 23 h 59 min"}},
    };
    for (const Language& l : languages) {
        // The index walks three lists at once: minutes, percentages and the locale's texts.
        for (qsizetype i = 0; i < minutes.size(); ++i) {
            // Rows are named by locale because two entries have an empty language and would
            // otherwise share names. The pattern's %1 takes the number and its other percent sign
            // stays: "%1%" with 95 gives "95%".
            QTest::addRow("%s, %d min left", l.locale, minutes[i])
                << l.language << l.locale << minutes[i] << QString::fromUtf8(l.percentFormat).arg(percentages[i])
                << QString::fromUtf8(l.remaining.at(static_cast<std::size_t>(i))) << QString::fromUtf8(l.start)
                << QString::fromUtf8(l.end);
        }
    }
}

// Checks four texts for one row. The first two come from the translation, the two hour labels from
// the locale alone.
void TestDayTexts::formatting()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(int, minutesLeft);

    const InLocale in(language, locale);
    // Stops here if a translation failed to load, or if one is active on an untranslated row;
    // otherwise the failure would show up further down as a puzzling difference in wording.
    QCOMPARE(in.translated(), !language.isEmpty());
    // What a day of 1440 minutes has gone with so many left.
    const std::int64_t percentage = minutesLeft == 1439 ? 0 : (minutesLeft <= 1 ? 99 : 95);
    const QtTranslator translator;
    // QTEST compares with the current row's column of the given name, so these strings must match
    // the names given to addColumn.
    QTEST(q(solvane::l10n::percentageText(translator, percentage)), "percentage");
    QTEST(q(solvane::l10n::remainingText(translator, remainingTime(minutesLeft))), "remaining");
    // A default-constructed QLocale is the application's default locale, the one set for this row,
    // so this must come after the InLocale object is made.
    QTEST(solvane::l10n::dayStartLabel(QLocale()), "start");
    // The end of the day differs from its start on a 24-hour clock, 24:00 against 00:00, but is
    // the same 12:00 AM on a 12-hour one.
    QTEST(solvane::l10n::dayEndLabel(QLocale()), "end");
}

// Each language at one moment, once for each way of counting. The label is the title followed by a
// comma and the spoken time, so a change of wording in the title has to be made in both columns.
void TestDayTexts::tooltipAndLabel_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Count>("count");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title");

    // 13h 55m left: 42% gone, 58% left.
    QTest::newRow("untranslated") << "" << Count::elapsed << "42% of today \u00b7 13h 55m remaining"
                                  << "Solvane, 42 percent of today elapsed, 13 hours 55 minutes remaining"
                                  << "Solvane, 42 percent of today elapsed";
    // Counting what is left adds a word to the tooltip too; counting the share gone, the tooltip
    // says just "42% of today" and leaves "elapsed" to the label and the title.
    QTest::newRow("untranslated, left") << "" << Count::left << "58% of today left \u00b7 13h 55m remaining"
                                        << "Solvane, 58 percent of today left, 13 hours 55 minutes remaining"
                                        << "Solvane, 58 percent of today left";
    // The tooltip keeps the language's no-break space before the sign, while the label and the
    // title write "Prozent" out.
    QTest::newRow("de") << "de" << Count::elapsed << "42\u00a0% des Tages \u00b7 noch 13 Std. 55 Min."
                        << "Solvane, 42 Prozent des Tages vergangen, noch 13 Stunden 55 Minuten"
                        << "Solvane, 42 Prozent des Tages vergangen";
    QTest::newRow("de, left") << "de" << Count::left << "58\u00a0% des Tages \u00fcbrig \u00b7 noch 13 Std. 55 Min."
                              << "Solvane, 58 Prozent des Tages \u00fcbrig, noch 13 Stunden 55 Minuten"
                              << "Solvane, 58 Prozent des Tages \u00fcbrig";
    QTest::newRow("fr") << "fr" << Count::elapsed << "42\u202f% de la journ\u00e9e \u00b7 il reste 13 h 55 min"
                        << "Solvane, 42 pour cent de la journ\u00e9e \u00e9coul\u00e9e, il reste 13 heures 55 minutes"
                        << "Solvane, 42 pour cent de la journ\u00e9e \u00e9coul\u00e9e";
    // French puts its word for what is left before the number and changes nothing after it, so the
    // phrase has to be translated as a whole, not put together from parts.
    QTest::newRow("fr, left") << "fr" << Count::left
                              << "encore 58\u202f% de la journ\u00e9e \u00b7 il reste 13 h 55 min"
                              << "Solvane, encore 58 pour cent de la journ\u00e9e, il reste 13 heures 55 minutes"
                              << "Solvane, encore 58 pour cent de la journ\u00e9e";
    QTest::newRow("es") << "es" << Count::elapsed << "42\u00a0% del d\u00eda \u00b7 quedan 13 h 55 min"
                        << "Solvane, ha transcurrido el 42 por ciento del d\u00eda, quedan 13 horas 55 minutos"
                        << "Solvane, ha transcurrido el 42 por ciento del d\u00eda";
    QTest::newRow("es, left") << "es" << Count::left << "queda el 58\u00a0% del d\u00eda \u00b7 quedan 13 h 55 min"
                              << "Solvane, queda el 58 por ciento del d\u00eda, quedan 13 horas 55 minutos"
                              << "Solvane, queda el 58 por ciento del d\u00eda";
}

// The three texts are given the same share, time and way of counting, so they can't disagree about
// the moment they describe.
void TestDayTexts::tooltipAndLabel()
{
    QFETCH(QString, language);
    QFETCH(Count, count);
    // Translated rows use the bare language code as the locale's name too; untranslated ones run
    // in en_US.
    const InLocale in(language, language.isEmpty() ? QStringLiteral("en_US") : language);
    // 13 * 60 + 55 = 835 minutes left, so 605 of 1440 are gone: 42.01%, shown as 42.
    const auto left = remainingTime(13 * 60 + 55);
    // The caller turns the share round, 100 - 42 = 58; the count passed along picks the wording
    // but doesn't change the number. Passing 42 with Count::left would announce 42% left.
    const std::int64_t shown = count == Count::left ? 58 : 42;
    QTEST(q(solvane::l10n::tooltipText(QtTranslator(), shown, left, count)), "tooltip");
    QTEST(q(solvane::l10n::accessibilityLabel(QtTranslator(), shown, left, count)), "label");
    QTEST(q(solvane::l10n::itemTitle(QtTranslator(), shown, count)), "title");
}

// Makes 48 rows in the loop, four languages by three units by four counts, then adds by hand the
// cases a single unit can't show: nothing left, several parts together, and a wait.
void TestDayTexts::spokenDuration_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<TimeUse>("use");
    QTest::addColumn<QString>("text");

    // Each unit alone at 1, 2, 5 and 21, in the singular and the plural of each language.
    struct Unit {
        // Names the row only. Which unit is meant comes from the position in the array, so days,
        // hours and minutes must keep this order.
        const char* name;
        // One text for each entry of the counts below, by position.
        std::array<const char*, 4> texts;
    };
    // 1 against 2 tells singular from plural; 21 makes sure that a number ending in 1 still takes
    // the plural in these languages.
    const std::array counts{1, 2, 5, 21};
    const std::pair<const char*, std::array<Unit, 3>> languages[] = {
        {"",
            {{{"days", {"1 day", "2 days", "5 days", "21 days"}},
                {"hours", {"1 hour", "2 hours", "5 hours", "21 hours"}},
                {"minutes", {"1 minute", "2 minutes", "5 minutes", "21 minutes"}}}}},
        {"de",
            {{{"days", {"1 Tag", "2 Tage", "5 Tage", "21 Tage"}},
                {"hours", {"1 Stunde", "2 Stunden", "5 Stunden", "21 Stunden"}},
                {"minutes", {"1 Minute", "2 Minuten", "5 Minuten", "21 Minuten"}}}}},
        {"fr",
            {{{"days", {"1 jour", "2 jours", "5 jours", "21 jours"}},
                {"hours", {"1 heure", "2 heures", "5 heures", "21 heures"}},
                {"minutes", {"1 minute", "2 minutes", "5 minutes", "21 minutes"}}}}},
        {"es",
            {{{"days", {"1 d\u00eda", "2 d\u00edas", "5 d\u00edas", "21 d\u00edas"}},
                {"hours", {"1 hora", "2 horas", "5 horas", "21 horas"}},
                {"minutes", {"1 minuto", "2 minutos", "5 minutos", "21 minutos"}}}}},
    };
    for (const auto& [language, units] : languages) {
        for (std::size_t unit = 0; unit < units.size(); ++unit) {
            for (std::size_t i = 0; i < counts.size(); ++i) {
                const int n = counts.at(i);
                // The count goes into the column of its own unit and the other two get 0, which
                // also shows that empty parts are left out: German hours at 5 give 0, 5, 0 and "5
                // Stunden". An empty language is tested by its first character, to give the row a
                // readable name.
                QTest::addRow("%s, %d %s", *language != 0 ? language : "untranslated", n, units.at(unit).name)
                    << language << (unit == 0 ? n : 0) << (unit == 1 ? n : 0) << (unit == 2 ? n : 0) << TimeUse::left
                    << QString::fromUtf8(units.at(unit).texts.at(i));
            }
        }
    }
    // Nothing left is said in minutes; French counts 0 with 1.
    QTest::newRow("untranslated, nothing") << "" << 0 << 0 << 0 << TimeUse::left << "0 minutes";
    QTest::newRow("fr, nothing") << "fr" << 0 << 0 << 0 << TimeUse::left << "0 minute";
    // Parts run from the largest unit to the smallest with a space between, and each takes its own
    // plural.
    QTest::newRow("untranslated, every part") << "" << 1 << 2 << 1 << TimeUse::left << "1 day 2 hours 1 minute";
    // Here the middle part is singular between two plurals, so one form chosen for the whole text
    // would fail.
    QTest::newRow("es, every part") << "es" << 4 << 1 << 21 << TimeUse::left << "4 d\u00edas 1 hora 21 minutos";
    // German days take the dative after "in"; the other languages say them alike.
    QTest::newRow("de, a wait of days") << "de" << 2 << 15 << 0 << TimeUse::wait << "2 Tagen 15 Stunden";
    // The dative shows in the plural only: one day stays "1 Tag". The hours are 0 and drop out
    // between day and minute.
    QTest::newRow("de, a wait of one day") << "de" << 1 << 0 << 1 << TimeUse::wait << "1 Tag 1 Minute";
    QTest::newRow("fr, a wait of days") << "fr" << 2 << 15 << 0 << TimeUse::wait << "2 jours 15 heures";
    QTest::newRow("untranslated, a wait") << "" << 2 << 0 << 0 << TimeUse::wait << "2 days";
}

// Checks each row twice, through Qt's translator and through the catalog, against one expected
// text.
void TestDayTexts::spokenDuration()
{
    QFETCH(QString, language);
    QFETCH(int, days);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(TimeUse, use);
    const InLocale in(language, language.isEmpty() ? QStringLiteral("en_US") : language);
    // Built from its parts, in the order days, hours, minutes, so the rows don't depend on how
    // minutes are split into a duration.
    const solvane::core::Duration time{days, hours, minutes};
    QTEST(q(solvane::l10n::spokenDurationText(QtTranslator(), time, use)), "text");
    // An empty language gives a catalog that answers with the source texts, so the untranslated
    // rows need no case of their own.
    const auto catalog = solvane::l10n::Catalog::forLanguage(language.toStdString());
    QTEST(q(solvane::l10n::spokenDurationText(catalog, time, use)), "text");
}

void TestDayTexts::spokenRemaining_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("minutesLeft");
    QTest::addColumn<QString>("text");

    // The verb agrees with one part's count: Spanish "queda" and "quedan".
    QTest::newRow("untranslated, 1 h") << "" << 60 << "1 hour remaining";
    // Time left in a day is not carried into days: 1470 minutes stay 24 hours 30 minutes, not 1
    // day 30 minutes.
    QTest::newRow("untranslated, past 24 h") << "" << 24 * 60 + 30 << "24 hours 30 minutes remaining";
    QTest::newRow("es, 1 min") << "es" << 1 << "queda 1 minuto";
    QTest::newRow("es, 21 h") << "es" << 21 * 60 << "quedan 21 horas";
    // Two parts take the plural verb even though each of them is 1.
    QTest::newRow("es, 1 h 1 min") << "es" << 61 << "quedan 1 hora 1 minuto";
    // Zero is written out and takes the plural, unlike French.
    QTest::newRow("es, 0 min") << "es" << 0 << "quedan 0 minutos";
    QTest::newRow("de, 1 h 5 min") << "de" << 65 << "noch 1 Stunde 5 Minuten";
    QTest::newRow("fr, 2 h") << "fr" << 120 << "il reste 2 heures";
}

void TestDayTexts::spokenRemaining()
{
    QFETCH(QString, language);
    QFETCH(int, minutesLeft);
    const InLocale in(language, language.isEmpty() ? QStringLiteral("en_US") : language);
    QTEST(q(solvane::l10n::spokenRemainingText(QtTranslator(), remainingTime(minutesLeft))), "text");
}

// The locale alone decides these rows; no translation is involved.
void TestDayTexts::hourLabels_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");

    // The C locale's short format has seconds, which the scale leaves out.
    QTest::newRow("C") << "C"
                       << "00:00"
                       << "24:00";
    // Persian: 24-hour, in its own digits, the 24 too.
    QTest::newRow("fa_IR") << "fa_IR"
                           << "\u06f0:\u06f0\u06f0"
                           << "\u06f2\u06f4:\u06f0\u06f0";
    // Egyptian Arabic: 12-hour in Arabic-Indic digits; the end is midnight as the start.
    QTest::newRow("ar_EG") << "ar_EG"
                           << "\u0661\u0662:\u0660\u0660 \u0635"
                           << "\u0661\u0662:\u0660\u0660 \u0635";
    // Korean puts the AM/PM marker first.
    QTest::newRow("ko_KR") << "ko_KR"
                           << "\uc624\uc804 12:00"
                           << "\uc624\uc804 12:00";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "00:00"
                           << "24:00";
}

// The locale is passed in by name, so the application's default locale plays no part.
void TestDayTexts::hourLabels()
{
    QFETCH(QString, locale);
    QTEST(solvane::l10n::dayStartLabel(QLocale(locale)), "start");
    QTEST(solvane::l10n::dayEndLabel(QLocale(locale)), "end");
}

void TestDayTexts::percentageParts_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // The pattern is cut at %1: what stands before it and what follows come back separately, and
    // before + number + after gives the whole text again.
    QTest::newRow("sign after") << "%1%"
                                << ""
                                << "%";
    // The no-break space stays with the sign, not with the number.
    QTest::newRow("spaced sign after") << "%1\u00a0%"
                                       << ""
                                       << "\u00a0%";
    // The first percent sign is plain text and the second opens the placeholder, so "%%1" leaves
    // "%" before the number.
    QTest::newRow("sign before") << "%%1"
                                 << "%"
                                 << "";
    // Without a placeholder the whole pattern counts as what follows the number.
    QTest::newRow("no placeholder") << "%"
                                    << ""
                                    << "%";
}

void TestDayTexts::percentageParts()
{
    QFETCH(QString, pattern);
    const auto parts = solvane::l10n::percentageParts(pattern);
    QTEST(parts.before, "before");
    QTEST(parts.after, "after");
}

// The command line has its texts from a table compiled from the same files as Qt's: every
// language, every count of minutes a day can have left, every percentage, alike.
void TestDayTexts::commandLineSaysTheSame()
{
    for (const auto& [language, locale] : kTranslated) {
        const InLocale in(language, locale);
        // Without the translation, Qt's side would be in English and each comparison below would
        // fail for the wrong reason.
        QVERIFY(in.translated());
        const auto catalog = solvane::l10n::Catalog::forLanguage(language.toStdString());
        // Makes sure the catalog really has this language; an unknown one would answer with an
        // empty name.
        QCOMPARE(QString::fromUtf8(catalog.language()), language);
        const QtTranslator qt;
        // Goes up to 1500 minutes, the length of a day of 25 hours.
        for (std::int64_t minutes = 0; minutes <= 1500; ++minutes) {
            const auto left = remainingTime(minutes);
            // Not the share that belongs to these minutes: it just runs through 0 to 99 again and
            // again, so that each of those numbers gets formatted.
            const std::int64_t percentage = minutes % 100;
            for (const Count count : {Count::elapsed, Count::left}) {
                QCOMPARE(solvane::l10n::tooltipText(catalog, percentage, left, count),
                    solvane::l10n::tooltipText(qt, percentage, left, count));
                QCOMPARE(solvane::l10n::accessibilityLabel(catalog, percentage, left, count),
                    solvane::l10n::accessibilityLabel(qt, percentage, left, count));
                QCOMPARE(solvane::l10n::itemTitle(catalog, percentage, count),
                    solvane::l10n::itemTitle(qt, percentage, count));
            }
        }
    }
}

// What scripts read of the day's time left: the untranslated text, in the command line's catalog;
// days of 23 and 25 hours included, and the minute past 24 hours before the day begins.
void TestDayTexts::scriptsRemaining_data()
{
    // The column's type must be exactly that of the values streamed in, which is why the rows use
    // LL literals: a plain int would not match qint64.
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<QString>("text");
    // Zero minutes are written when there is nothing else to say; at 60 they are dropped.
    QTest::newRow("0") << 0LL << "0m remaining";
    QTest::newRow("1") << 1LL << "1m remaining";
    QTest::newRow("45") << 45LL << "45m remaining";
    QTest::newRow("59") << 59LL << "59m remaining";
    QTest::newRow("60") << 60LL << "1h remaining";
    QTest::newRow("61") << 61LL << "1h 1m remaining";
    QTest::newRow("119") << 119LL << "1h 59m remaining";
    QTest::newRow("180") << 180LL << "3h remaining";
    QTest::newRow("205") << 205LL << "3h 25m remaining";
    // Minutes are not padded: 605 is 10 * 60 + 5, so "10h 5m" and not "10h 05m".
    QTest::newRow("605") << 605LL << "10h 5m remaining";
    QTest::newRow("620") << 620LL << "10h 20m remaining";
    QTest::newRow("625") << 625LL << "10h 25m remaining";
    QTest::newRow("720") << 720LL << "12h remaining";
    QTest::newRow("1023") << 1023LL << "17h 3m remaining";
    QTest::newRow("1380") << 1380LL << "23h remaining";
    // A full 24 hours stays in hours, with no day as a unit.
    QTest::newRow("1440") << 1440LL << "24h remaining";
    QTest::newRow("1441") << 1441LL << "24h 1m remaining";
    QTest::newRow("1500") << 1500LL << "25h remaining";
}

void TestDayTexts::scriptsRemaining()
{
    QFETCH(qint64, minutes);
    // A default-made Catalog answers with the source texts, so no language or locale is set up
    // here.
    QTEST(q(solvane::l10n::remainingText(solvane::l10n::Catalog(), remainingTime(minutes))), "text");
}

// Scripts read the catalog's untranslated texts: the panel's untranslated rendering is the same.
void TestDayTexts::untranslatedIsTheScriptsText()
{
    // An empty language leaves Qt without a translation, so the source texts come through on this
    // side as well.
    const InLocale in(QString(), QStringLiteral("C"));
    const solvane::l10n::Catalog untranslated;
    for (std::int64_t minutes = 0; minutes <= 1500; ++minutes) {
        const auto left = remainingTime(minutes);
        const QtTranslator qt;
        QCOMPARE(solvane::l10n::remainingText(qt, left), solvane::l10n::remainingText(untranslated, left));
        // The share stays at 42 and the way of counting is left to the functions' default; the
        // time left is what varies.
        QCOMPARE(solvane::l10n::tooltipText(qt, 42, left), solvane::l10n::tooltipText(untranslated, 42, left));
        QCOMPARE(
            solvane::l10n::accessibilityLabel(qt, 42, left), solvane::l10n::accessibilityLabel(untranslated, 42, left));
        QCOMPARE(solvane::l10n::itemTitle(qt, 42), solvane::l10n::itemTitle(untranslated, 42));
    }
}

// Ties two lists together: each language the catalog names must also have a translation that Qt
// can load.
void TestDayTexts::everyLanguageIsBuiltIn()
{
    QStringList built;
    for (const std::string_view language : solvane::l10n::Catalog::languages()) {
        built.append(QString::fromUtf8(language));
        QVERIFY2(solvane::l10n::loadTranslations(built.last()) != nullptr, language.data());
    }
    // Compares order as well as content. A new language has to be added here, and to kTranslated
    // above for the sweep to cover it.
    QCOMPARE(built, (QStringList{"de", "es", "fr"}));
    // An unknown language and an empty one give a null pointer, which callers can take as "stay
    // untranslated".
    QVERIFY(solvane::l10n::loadTranslations(QStringLiteral("xx")) == nullptr);
    QVERIFY(solvane::l10n::loadTranslations(QString()) == nullptr);
}

// Makes a QCoreApplication, which installed translators need, without requiring a display.
QTEST_GUILESS_MAIN(TestDayTexts)
#include "tst_daytexts.moc"
