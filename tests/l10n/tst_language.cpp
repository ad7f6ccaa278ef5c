// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Which language the user asks for, and the command line's catalog that answers: the choice in GNU
// programs' order, plural forms, and texts filled in without being read twice.

#include "l10n/Catalog.h"
#include "l10n/Language.h"
#include "l10n/Translator.h"

#include <QTest>

#include <map>

using solvane::l10n::Catalog;
using solvane::l10n::Message;

namespace {
/// An environment of `variables`, "NAME=value" each.
solvane::l10n::Environment environmentOf(const QStringList& variables)
{
    // Shared, because the function returned below outlives this call: it holds the map, and copies
    // of it use the same one.
    auto values = std::make_shared<std::map<std::string, std::string>>();
    for (const QString& variable : variables) {
        // Cuts at the first equals sign, so a value may contain more of them.
        const auto equals = variable.indexOf('=');
        (*values)[variable.left(equals).toStdString()] = variable.mid(equals + 1).toStdString();
    }
    // Answers as getenv does: null for a name that isn't set, an empty string for "LC_ALL=". The
    // returned pointers stay good because the map lives on in the function and is not changed
    // again.
    return [values](const char* name) -> const char* {
        const auto found = values->find(name);
        return found == values->end() ? nullptr : found->second.c_str();
    };
}

// Texts the translation files hold for the command line, in the context the catalog keeps.
constexpr Message kMinutesLeft{"DayTexts", "%Lnm remaining", "time left: minutes only", true};
// Its forms differ in every language, French's too.
constexpr Message kSpokenMinutes{"DayTexts", "%Ln minutes", "spoken time: minutes", true};
// Context, source and disambiguation together find a translation, so the three must match the
// translation files exactly; the last field says whether the text takes a count.
constexpr Message kTooltip{"DayTexts", "%1 of today · %2", "panel item tooltip", false};
} // namespace

// Uses the catalog alone, without Qt's translators or a locale, so its answers can't depend on the
// machine's settings.
class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void pluralForms_data();
    void pluralForms();
    void untranslatedFallsBackToTheSource();
    void arguments_data();
    void arguments();
};

// An empty expected language means the untranslated English texts, whether chosen by the user or
// for want of a translation.
void TestLanguage::choice_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");

    QTest::newRow("nothing set") << QStringList{} << "";
    // Codeset, modifier and region are cut off, leaving the language: "de_DE.UTF-8" gives "de".
    QTest::newRow("LANG with codeset") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("LANG with modifier") << QStringList{"LANG=fr_BE@euro"} << "fr";
    QTest::newRow("a desktop's dash") << QStringList{"LANG=es-MX"} << "es";
    QTest::newRow("LANGUAGE alone, in the C locale") << QStringList{"LANGUAGE=de", "LANG=C.UTF-8"} << "de";
    QTest::newRow("LANGUAGE before LC_ALL") << QStringList{"LANGUAGE=fr", "LC_ALL=de_DE.UTF-8"} << "fr";
    // Entries are tried from the left: pt_BR and xx have no translation, es_ES gives "es", and de
    // is not reached.
    QTest::newRow("LANGUAGE's first one we have") << QStringList{"LANGUAGE=pt_BR:xx:es_ES:de"} << "es";
    QTest::newRow("LANGUAGE with empty entries") << QStringList{"LANGUAGE=::fr::"} << "fr";
    // English counts as found, though it has no translation: the search ends there, before de and
    // before LANG.
    QTest::newRow("English first in LANGUAGE") << QStringList{"LANGUAGE=en_GB:de", "LANG=fr_FR.UTF-8"} << "";
    // When no entry of LANGUAGE can be served, the choice falls through to the locale variables.
    QTest::newRow("none of LANGUAGE: the locale") << QStringList{"LANGUAGE=pt:ja", "LANG=es_ES.UTF-8"} << "es";
    QTest::newRow("LC_ALL before LC_MESSAGES")
        << QStringList{"LC_ALL=fr_FR", "LC_MESSAGES=de_DE", "LANG=es_ES"} << "fr";
    QTest::newRow("LC_MESSAGES before LANG") << QStringList{"LC_MESSAGES=de_DE", "LANG=es_ES"} << "de";
    QTest::newRow("an empty LC_ALL counts as unset") << QStringList{"LC_ALL=", "LANG=de_DE"} << "de";
    // As gettext: only the first of LC_ALL, LC_MESSAGES and LANG that is set decides.
    QTest::newRow("LC_ALL without translation hides LANG") << QStringList{"LC_ALL=ja_JP", "LANG=de_DE"} << "";
    // C asks for untranslated texts and ends the search; LANG is not looked at.
    QTest::newRow("the C locale") << QStringList{"LC_ALL=C", "LANG=de_DE"} << "";
    QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX"} << "";
    QTest::newRow("no language, only a codeset") << QStringList{"LANG=.UTF-8"} << "";
}

// Runs the whole choice on a made-up environment; the process's own variables are not read.
void TestLanguage::choice()
{
    QFETCH(QStringList, environment);
    const Catalog catalog = Catalog::forEnvironment(environmentOf(environment));
    QTEST(QString::fromUtf8(catalog.language()), "language");
}

// The second column picks the message: the spoken one has separate singular and plural forms in
// German and French, where the rows of the short one look alike.
void TestLanguage::pluralForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("spoken");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");

    QTest::newRow("untranslated 1") << "" << false << 1 << "1m remaining";
    QTest::newRow("untranslated 0") << "" << false << 0 << "0m remaining";
    QTest::newRow("es 1: singular") << "es" << false << 1 << "queda 1 min";
    QTest::newRow("es 0: plural") << "es" << false << 0 << "quedan 0 min";
    QTest::newRow("es 21: plural") << "es" << false << 21 << "quedan 21 min";
    // French counts 0 with 1.
    QTest::newRow("fr 0: singular") << "fr" << true << 0 << "0 minute";
    QTest::newRow("fr 1: singular") << "fr" << true << 1 << "1 minute";
    QTest::newRow("fr 2: plural") << "fr" << true << 2 << "2 minutes";
    QTest::newRow("de 1") << "de" << false << 1 << "noch 1 Min.";
    QTest::newRow("de 59") << "de" << false << 59 << "noch 59 Min.";
    QTest::newRow("de 1, spoken: singular") << "de" << true << 1 << "1 Minute";
    QTest::newRow("de 0, spoken: plural") << "de" << true << 0 << "0 Minuten";
}

void TestLanguage::pluralForms()
{
    QFETCH(QString, language);
    QFETCH(bool, spoken);
    QFETCH(int, count);
    const Catalog catalog = Catalog::forLanguage(language.toStdString());
    // The count does two things: it chooses the plural form and takes the place of %Ln in it.
    QTEST(QString::fromStdString(catalog.translate(spoken ? kSpokenMinutes : kMinutesLeft, count)), "text");
}

// A text is found only if context, source and disambiguation all match; each message here differs
// in one of them and must come back as its own source.
void TestLanguage::untranslatedFallsBackToTheSource()
{
    const Message unknown{"DayTexts", "No such text", nullptr, false};
    const Message otherContext{"Elsewhere", kTooltip.source, kTooltip.disambiguation, false};
    const Message otherDisambiguation{kTooltip.context, kTooltip.source, "another use", false};
    for (const std::string_view language : Catalog::languages()) {
        const Catalog catalog = Catalog::forLanguage(language);
        QCOMPARE(catalog.language(), language);
        // Shows that the translation exists, so that the fallbacks below come from the changed key
        // and not from an empty catalog.
        QVERIFY(catalog.translate(kTooltip) != kTooltip.source);
        QCOMPARE(catalog.translate(unknown), std::string("No such text"));
        QCOMPARE(catalog.translate(otherContext), std::string(kTooltip.source));
        QCOMPARE(catalog.translate(otherDisambiguation), std::string(kTooltip.source));
    }
    // An unknown language isn't an error: it gives the untranslated catalog, with an empty name.
    QCOMPARE(Catalog::forLanguage("xx").language(), std::string_view());
    QCOMPARE(Catalog::forLanguage("xx").translate(kTooltip), std::string(kTooltip.source));
}

void TestLanguage::arguments_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");

    QTest::newRow("in order") << "%1 of today · %2"
                              << "A of today · B";
    QTest::newRow("reordered") << "%2, %1"
                               << "B, A";
    QTest::newRow("repeated") << "%1%1"
                              << "AA";
    // A placeholder without a value stays in the text as it is.
    QTest::newRow("no value for %3") << "%1 %3"
                                     << "A %3";
    QTest::newRow("a sign after") << "%1%"
                                  << "A%";
    QTest::newRow("a trailing sign") << "100%"
                                     << "100%";
    // In "%%1" the first sign is kept and the second starts the placeholder, giving "%A".
    QTest::newRow("not a placeholder") << "%n %x %%1"
                                       << "%n %x %A";
}

void TestLanguage::arguments()
{
    QFETCH(QString, pattern);
    // The values' own placeholders are not filled in again.
    const std::string withValues = solvane::l10n::withArguments(pattern.toStdString(), {"A", "B"});
    QTEST(QString::fromStdString(withValues), "text");
    // Replacing one placeholder after the other would first give "%2 and %2" and then "x and x"; a
    // single pass keeps the inserted "%2".
    QCOMPARE(solvane::l10n::withArguments("%1 and %2", {"%2", "x"}), std::string("%2 and x"));
}

// No application object is made: nothing tested here needs one.
QTEST_APPLESS_MAIN(TestLanguage)
#include "tst_language.moc"
