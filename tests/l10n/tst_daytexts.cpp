// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The day's texts as the panel and the popover show them, through the built-in translations and
// the locale: the percentage, the hours at the ends of the day and the time left; and the command
// line's catalog, which must say the same in every language.

#include "core/DaySnapshot.h"
#include "core/StatusText.h"
#include "l10n/Catalog.h"
#include "l10n/DayTexts.h"
#include "l10n/qt/LocaleFormat.h"
#include "l10n/qt/QtTranslator.h"
#include "l10n/qt/Translations.h"
#include "support/InLocale.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <memory>

using solvane::core::remainingTime;
using solvane::l10n::QtTranslator;
using solvane::test::InLocale;
using solvane::test::q;

namespace {
/// The languages there are translations for, with a locale of each for its numbers and hours.
const QList<std::pair<QString, QString>> kTranslated{{"de", "de_DE"}, {"fr", "fr_FR"}, {"es", "es_ES"}};
} // namespace

class TestDayTexts : public QObject {
    Q_OBJECT

private slots:
    void formatting_data();
    void formatting();
    void tooltipAndLabel_data();
    void tooltipAndLabel();
    void hourLabels_data();
    void hourLabels();
    void percentageParts_data();
    void percentageParts();
    void commandLineSaysTheSame();
    void untranslatedIsTheScriptsText();
    void everyLanguageIsBuiltIn();
};

void TestDayTexts::formatting_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("minutesLeft");
    QTest::addColumn<QString>("percentage");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");

    struct Language {
        const char* language;
        const char* locale;
        const char* start;
        const char* end;
        // The percentage at each count of minutes left: 99, 99, 95, 95, 95, 0.
        const char* percentFormat;
        std::array<const char*, 6> remaining;
    };
    const QList<int> minutes{0, 1, 59, 60, 61, 1439};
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
            {"0 min restante", "1 min restante", "59 min restantes", "1 h restante", "1 h 1 min restantes",
                "23 h 59 min restantes"}},
        {"es", "es_ES", "0:00", "24:00", "%1\u00a0%",
            {"quedan 0 min", "queda 1 min", "quedan 59 min", "queda 1 h", "quedan 1 h 1 min", "quedan 23 h 59 min"}},
    };
    for (const Language& l : languages) {
        for (qsizetype i = 0; i < minutes.size(); ++i) {
            QTest::addRow("%s, %d min left", l.locale, minutes[i])
                << l.language << l.locale << minutes[i] << QString::fromUtf8(l.percentFormat).arg(percentages[i])
                << QString::fromUtf8(l.remaining.at(static_cast<std::size_t>(i))) << QString::fromUtf8(l.start)
                << QString::fromUtf8(l.end);
        }
    }
}

void TestDayTexts::formatting()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(int, minutesLeft);

    const InLocale in(language, locale);
    QCOMPARE(in.translated(), !language.isEmpty());
    // What a day of 1440 minutes has gone with so many left.
    const std::int64_t percentage = minutesLeft == 1439 ? 0 : (minutesLeft <= 1 ? 99 : 95);
    const QtTranslator translator;
    QTEST(q(solvane::l10n::percentageText(translator, percentage)), "percentage");
    QTEST(q(solvane::l10n::remainingText(translator, remainingTime(minutesLeft))), "remaining");
    QTEST(solvane::l10n::dayStartLabel(QLocale()), "start");
    QTEST(solvane::l10n::dayEndLabel(QLocale()), "end");
}

void TestDayTexts::tooltipAndLabel_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title");

    QTest::newRow("untranslated") << ""
                                  << "42% of today \u00b7 13h 55m remaining"
                                  << "Solvane, 42 percent of today elapsed, 13h 55m remaining"
                        << "Solvane, 42 percent of today elapsed";
    QTest::newRow("de") << "de"
                        << "42\u00a0% des Tages \u00b7 noch 13 Std. 55 Min."
                        << "Solvane, 42 Prozent des Tages vergangen, noch 13 Std. 55 Min."
                        << "Solvane, 42 Prozent des Tages vergangen";
    QTest::newRow("fr") << "fr"
                        << "42\u202f% de la journ\u00e9e \u00b7 13 h 55 min restantes"
                        << "Solvane, 42 pour cent de la journ\u00e9e \u00e9coul\u00e9e, 13 h 55 min restantes"
                        << "Solvane, 42 pour cent de la journ\u00e9e \u00e9coul\u00e9e";
    QTest::newRow("es") << "es"
                        << "42\u00a0% del d\u00eda \u00b7 quedan 13 h 55 min"
                        << "Solvane, ha transcurrido el 42 por ciento del d\u00eda, quedan 13 h 55 min"
                        << "Solvane, ha transcurrido el 42 por ciento del d\u00eda";
}

void TestDayTexts::tooltipAndLabel()
{
    QFETCH(QString, language);
    const InLocale in(language, language.isEmpty() ? QStringLiteral("en_US") : language);
    const auto left = remainingTime(13 * 60 + 55);
    QTEST(q(solvane::l10n::tooltipText(QtTranslator(), 42, left)), "tooltip");
    QTEST(q(solvane::l10n::accessibilityLabel(QtTranslator(), 42, left)), "label");
    QTEST(q(solvane::l10n::itemTitle(QtTranslator(), 42)), "title");
}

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

    QTest::newRow("sign after") << "%1%"
                                << ""
                                << "%";
    QTest::newRow("spaced sign after") << "%1\u00a0%"
                                       << ""
                                       << "\u00a0%";
    QTest::newRow("sign before") << "%%1"
                                 << "%"
                                 << "";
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
        QVERIFY(in.translated());
        const auto catalog = solvane::l10n::Catalog::forLanguage(language.toStdString());
        QCOMPARE(QString::fromUtf8(catalog.language()), language);
        const QtTranslator qt;
        for (std::int64_t minutes = 0; minutes <= 1500; ++minutes) {
            const auto left = remainingTime(minutes);
            const std::int64_t percentage = minutes % 100;
            QCOMPARE(solvane::l10n::tooltipText(catalog, percentage, left),
                solvane::l10n::tooltipText(qt, percentage, left));
            QCOMPARE(solvane::l10n::accessibilityLabel(catalog, percentage, left),
                solvane::l10n::accessibilityLabel(qt, percentage, left));
            QCOMPARE(solvane::l10n::itemTitle(catalog, percentage), solvane::l10n::itemTitle(qt, percentage));
        }
    }
}

// Scripts read the core's untranslated texts: the untranslated rendering is the same.
void TestDayTexts::untranslatedIsTheScriptsText()
{
    const InLocale in(QString(), QStringLiteral("C"));
    const solvane::l10n::Catalog untranslated;
    for (std::int64_t minutes = 0; minutes <= 1500; ++minutes) {
        const auto left = remainingTime(minutes);
        QCOMPARE(solvane::l10n::remainingText(untranslated, left), solvane::core::remainingText(minutes));
        QCOMPARE(solvane::l10n::remainingText(QtTranslator(), left), solvane::core::remainingText(minutes));
        const std::string english = solvane::core::remainingText(minutes);
        QCOMPARE(solvane::l10n::tooltipText(untranslated, 42, left), solvane::core::tooltipText(42, english));
        QCOMPARE(
            solvane::l10n::accessibilityLabel(untranslated, 42, left), solvane::core::accessibilityLabel(42, english));
        QCOMPARE(solvane::l10n::itemTitle(untranslated, 42), solvane::core::itemTitle(42));
    }
}

void TestDayTexts::everyLanguageIsBuiltIn()
{
    QStringList built;
    for (const std::string_view language : solvane::l10n::Catalog::languages()) {
        built.append(QString::fromUtf8(language));
        QVERIFY2(solvane::l10n::loadTranslations(built.last()) != nullptr, language.data());
    }
    QCOMPARE(built, (QStringList{"de", "es", "fr"}));
    QVERIFY(solvane::l10n::loadTranslations(QStringLiteral("xx")) == nullptr);
    QVERIFY(solvane::l10n::loadTranslations(QString()) == nullptr);
}

QTEST_GUILESS_MAIN(TestDayTexts)
#include "tst_daytexts.moc"
