#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""Writes the command line's translation tables (the shape of CatalogData.h) from Qt translation files.

Usage: catalog_from_ts.py OUTPUT.cpp CONTEXTS FILE.ts...
CONTEXTS is a comma-separated list of the contexts to keep: the command line needs only its own.
Texts not yet translated (unfinished), and vanished or obsolete ones, are left out, as lrelease
-nounfinished leaves them out: they show in English.
"""

import sys
import xml.etree.ElementTree as ET

# Qt's numerus rules for the languages we translate into, by the rule names of CatalogData.h. A
# language missing here is an error, not a guess: its rule must be added first.
RULES = {
    "de": ("oneElseOther", 2),
    "en": ("oneElseOther", 2),
    "es": ("oneElseOther", 2),
    "fr": ("upToOneElseOther", 2),
}


def literal(text):
    """A C++ string literal of the UTF-8 bytes of text, octal escapes for all but plain ASCII."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if 0x20 <= byte < 0x7F and char not in '"\\?':
            out.append(char)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def entries(path, contexts):
    root = ET.parse(path).getroot()
    language = root.get("language", "")
    name = language
    rule_of = RULES.get(language) or RULES.get(language.split("_")[0])
    if not rule_of:
        sys.exit(f"{path}: no plural rule for the language {language!r}: add it to {sys.argv[0]}")
    rule, form_count = rule_of
    found = []
    for context in root.iter("context"):
        context_name = context.findtext("name", "")
        if context_name not in contexts:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            source = message.findtext("source", "")
            disambiguation = message.findtext("comment", "")
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
                if len(forms) != form_count:
                    sys.exit(f"{path}: {source!r} has {len(forms)} forms, the language {form_count}")
            else:
                forms = [translation.text or ""]
            if not all(forms):
                continue
            found.append((context_name, source, disambiguation, forms))
    return name, rule, found


def main():
    output, contexts, ts_files = sys.argv[1], set(sys.argv[2].split(",")), sys.argv[3:]
    languages = [entries(path, contexts) for path in ts_files]
    lines = [
        "// Written by catalog_from_ts.py from the translation files; not to be edited.",
        '#include "l10n/CatalogData.h"',
        "",
        "namespace solvane::l10n::catalog {",
        "namespace {",
        "using namespace std::string_view_literals;",
    ]
    for name, _rule, found in languages:
        lines.append(f"constexpr Entry k_{name}[] = {{")
        for context, source, disambiguation, forms in found:
            shown = ", ".join(literal(form) + "sv" for form in forms)
            lines.append(
                f"    {{{literal(context)}sv, {literal(source)}sv, {literal(disambiguation)}sv, {{{shown}}}, {len(forms)}}},"
            )
        if not found:
            lines.append("    {},")
        lines.append("};")
    lines.append("constexpr Language kLanguages[] = {")
    for name, rule, found in languages:
        count = len(found)
        lines.append(f"    {{{literal(name)}sv, PluralRule::{rule}, std::span<const Entry>(k_{name}, {count})}},")
    lines.append("};")
    lines.append("constexpr std::string_view kNames[] = {" + ", ".join(literal(n) + "sv" for n, _, _ in languages) + "};")
    lines += [
        "} // namespace",
        "",
        "std::span<const Language> languages() { return kLanguages; }",
        "std::span<const std::string_view> languageNames() { return kNames; }",
        "",
        "} // namespace solvane::l10n::catalog",
        "",
    ]
    text = "\n".join(lines)
    try:
        with open(output, encoding="utf-8") as existing:
            if existing.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(output, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main()
