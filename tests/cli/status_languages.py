#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""`solvane` in the user's language, chosen from the environment as GNU programs choose it
(LANGUAGE, then the first of LC_ALL, LC_MESSAGES and LANG): the text, waybar's text and tooltip,
the help and the errors; and json, for scripts, the same, byte for byte, in every one of them.
Usage: status_languages.py SOLVANE"""

import json
import os
import subprocess
import sys
import unittest

PROMPTLY = 10
AT = ["--at", "2026-12-18T08:05:00-05:00", "--tz", "America/New_York"]
LOCALE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")


def run(args, **variables):
    """`solvane ARGS` with only the locale variables given set."""
    env = {name: value for name, value in os.environ.items() if name not in LOCALE_VARIABLES}
    env.update(variables)
    return subprocess.run([SOLVANE] + args, env=env, capture_output=True, text=True, timeout=PROMPTLY)


ENVIRONMENTS = {
    "none": {},
    "C": {"LANG": "C.UTF-8"},
    "LANGUAGE=de": {"LANGUAGE": "de"},
    "LANG=fr_FR.UTF-8": {"LANG": "fr_FR.UTF-8"},
    "LC_ALL=es_ES.UTF-8 over LANG": {"LC_ALL": "es_ES.UTF-8", "LANG": "de_DE.UTF-8"},
    "LC_MESSAGES=de_AT": {"LC_MESSAGES": "de_AT.UTF-8"},
    "LANGUAGE with an unknown first": {"LANGUAGE": "pt_BR:fr", "LANG": "de_DE.UTF-8"},
}


class Languages(unittest.TestCase):
    def test_the_text_follows_the_environment(self):
        expected = {
            "none": "33% of today · 15h 55m remaining",
            "C": "33% of today · 15h 55m remaining",
            "LANGUAGE=de": "33\u00a0% des Tages · noch 15 Std. 55 Min.",
            "LANG=fr_FR.UTF-8": "33\u202f% de la journée · il reste 15 h 55 min",
            "LC_ALL=es_ES.UTF-8 over LANG": "33\u00a0% del día · quedan 15 h 55 min",
            "LC_MESSAGES=de_AT": "33\u00a0% des Tages · noch 15 Std. 55 Min.",
            "LANGUAGE with an unknown first": "33\u202f% de la journée · il reste 15 h 55 min",
        }
        for case, variables in ENVIRONMENTS.items():
            with self.subTest(case=case):
                result = run(["status"] + AT, **variables)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertEqual(result.stdout, expected[case] + "\n")

    def test_a_span_follows_the_environment(self):
        # Friday 08:05 in New York: before the work day.
        expected = {
            "none": "0% of the work day · starts in 55m",
            "LANGUAGE=de": "0\u00a0% des Arbeitstags · beginnt in 55 Min.",
            "LANG=fr_FR.UTF-8": "0\u202f% de la journée de travail · commence dans 55 min",
            "LC_ALL=es_ES.UTF-8 over LANG": "0\u00a0% de la jornada laboral · empieza dentro de 55 min",
        }
        for case, text in expected.items():
            with self.subTest(case=case):
                result = run(["status", "--window", "09:00-17:30", "--days", "Mon-Fri"] + AT, **ENVIRONMENTS[case])
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertEqual(result.stdout, text + "\n")
        month = run(["status", "--span", "month"] + AT, LANGUAGE="de")
        self.assertEqual(month.stdout, "55\u00a0% des Monats · noch 13 Tage 15 Std. 55 Min.\n")

    def test_scripts_read_the_same_bytes_everywhere(self):
        spans = ([], ["--window", "09:00-17:30", "--days", "Mon-Fri"], ["--window=22:00-06:00"],
                 ["--span", "week", "--week-start", "Mon"], ["--span=month"], ["--span", "year"])
        for span in spans:
            outputs = {case: run(["status", "--format", "json"] + span + AT, **variables).stdout
                       for case, variables in ENVIRONMENTS.items()}
            with self.subTest(span=span):
                self.assertTrue(outputs["none"].startswith("{"), outputs["none"])
                if not span:
                    self.assertIn("15h 55m remaining", outputs["none"])
                self.assertEqual(set(outputs.values()), {outputs["none"]}, outputs)

    def test_waybar_shows_the_users_words(self):
        # Its text and tooltip are the text format's; its percentage and class stay for style sheets.
        for span in ([], ["--window", "09:00-17:30", "--days", "Mon-Fri"], ["--span=month"]):
            text = {case: run(["status"] + span + AT, **variables).stdout.rstrip("\n")
                    for case, variables in ENVIRONMENTS.items()}
            for case, variables in ENVIRONMENTS.items():
                with self.subTest(case=case, span=span):
                    result = run(["status", "--format=waybar"] + span + AT, **variables)
                    self.assertEqual((result.returncode, result.stderr), (0, ""))
                    shown = json.loads(result.stdout)
                    self.assertEqual(shown["tooltip"], text[case])
                    self.assertTrue(text[case].startswith(shown["text"] + " "), (shown["text"], text[case]))
                    english = json.loads(run(["status", "--format=waybar"] + span + AT).stdout)
                    self.assertEqual((shown["percentage"], shown["class"]), (english["percentage"], english["class"]))

    def test_help_and_errors(self):
        self.assertTrue(run(["--help"], LANGUAGE="de").stdout.startswith("Aufruf: solvane\n"))
        self.assertTrue(run(["--help"], LANG="es_ES.UTF-8").stdout.startswith("Uso: solvane\n"))
        bad = run(["status", "--format=xml"], LANGUAGE="fr")
        self.assertEqual(bad.returncode, 2)
        self.assertEqual(bad.stdout, "")
        self.assertEqual(bad.stderr, "solvane: format «\u00a0xml\u00a0» non valide\u00a0: text, json, waybar ou genmon "
                                     "attendu\n")
        bad_window = run(["status", "--window", "25:00-26:00"], LANGUAGE="de")
        self.assertEqual(bad_window.returncode, 2)
        self.assertTrue(bad_window.stderr.startswith("solvane: ungültiges Zeitfenster „25:00-26:00“: "), bad_window.stderr)
        alone = run(["status", "--days", "Mon-Fri"], LANG="es_ES.UTF-8")
        self.assertEqual((alone.returncode, alone.stderr),
                         (2, "solvane: --days necesita una franja --window que rija esos días\n"))


if __name__ == "__main__":
    SOLVANE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
