#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""The popover as a screen reader meets it, with the keyboard alone: the running application under
xfce4-panel and openbox on a virtual X server, with an accessibility bus on its private session bus
and Qt's bridge to it on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1), read through pyatspi, in English
and in German.

It opens the popover and Tabs (xdotool) through every screen: progress, settings, the progress
settings and each of their screens, About, and the alert a failed change of launch at login raises
(the autostart folder is a file). At each step the node that has the focus, by its state and by the
focus event it sent, has the role and name a screen reader says; opening focuses the percentage;
each screen takes the focus to its first control when it comes, and Back gives it to the row that
opened the screen; each screen's Tab order goes round its controls and nothing else; the alert
keeps Tab, Space and Return inside itself, disables what is under it and gives the focus back to
the row that raised it. On every screen each node lists each action once, labels are not focusable
(the percentage aside), nothing hidden stays focusable in the tree, every node is named, and the
window's description does not repeat its name. Each screen's tree is printed as a table.

  popover_through_atspi.py SOLVANE

Every wait polls the real state (the tree, the focus events) until it holds: no fixed sleeps.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from accessibility import Accessible, start_accessibility_bus, table  # noqa: E402
from app_in_real_panel import TOOLS, Desktop, Solvane  # noqa: E402
from desktop import Checks, require, wait_for  # noqa: E402

# The focus moves, or the tree settles, within this many seconds of a key, on a loaded machine
# too; a step that misses it is a failure, told with what was focused instead.
STEP = 5.0

BUTTON, CHECK_BOX, RADIO, TEXT, LABEL, ALERT, PANEL = ("push button", "check box", "radio button", "text", "label",
                                                       "alert", "panel")

# Each language's environment, as a user's session sets it, and the names a screen reader says.
LANGUAGES = {
    "en": {
        "env": {"LANGUAGE": "en", "LANG": "C.UTF-8"},
        "percentage": r"\d+ percent of today elapsed",
        "names": {},
        # The locale's week, from its first day.
        "week": ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"],
    },
    "de": {
        "env": {"LANGUAGE": "de", "LANG": "de_DE.UTF-8"},
        "percentage": r"\d+ Prozent des Tages vergangen",
        "names": {
            "Settings": "Einstellungen", "Back": "Zurück", "Show percentage": "Prozentwert anzeigen",
            "Launch at login": "Bei Anmeldung starten", "Progress…": "Fortschritt…",
            "About Solvane": "Über Solvane", "Quit Solvane": "Solvane beenden", "Panel follows": "Leiste folgt",
            "Show time left": "Restliche Zeit anzeigen", "Day starts at": "Tag beginnt um",
            "Work day…": "Arbeitstag…", "Also show in the popover…": "Auch im Fenster anzeigen…",
            "Starts at": "Beginnt um", "Ends at": "Endet um", "Today": "Heute", "Work day": "Arbeitstag",
            "This week": "Diese Woche", "This month": "Dieser Monat", "This year": "Dieses Jahr",
            "Set the Work Day’s Hours…": "Zeiten des Arbeitstags festlegen…",
            "Notifications…": "Mitteilungen…", "Minutes before the end": "Minuten vor dem Ende",
            **{f"When {p}% is gone": f"Wenn {p}\u00a0% vorbei sind" for p in (25, 50, 75, 90, 100)},
        },
        "week": ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"],
    },
}


class Lost(AssertionError):
    """The focus is where the walk cannot go on from."""


class Walk:
    """One application's popover walked with the keyboard, in one language; what fails goes to
    `checks`, and each screen's tree to `tables`."""

    def __init__(self, desktop, app, seen, language, checks):
        self.desktop, self.app, self.seen, self.checks = desktop, app, seen, checks
        self.language = language
        self.words = LANGUAGES[language]
        seen.follow(app.process.pid)
        self.tables = []

    def name(self, english):
        return self.words["names"].get(english, english)

    def node(self, role, english):
        return role, self.name(english)

    def percentage(self, node):
        return node is not None and node.role == LABEL and re.fullmatch(self.words["percentage"], node.name)

    def press(self, *keys):
        self.seen.forget_focus()
        self.desktop.run(["xdotool", "key", "--delay", "30", *keys])

    @staticmethod
    def focused_in(nodes):
        focused = [node for node in nodes if "focused" in node.states]
        return focused[0] if len(focused) == 1 else None

    def settled(self):
        """The tree once a screen change has ended: while one screen fades into the next the
        leaving one is still there (disabled, which Qt 6.4 does not tell AT-SPI). A screen is a
        panel under the window, the progress screen's nodes lie under the window itself; the alert
        lies over a screen."""
        nodes = self.seen.tree()
        top = [node for node in nodes if node.depth == 1 and node.role != ALERT]
        screens = sum(node.role == PANEL for node in top) + any(node.role != PANEL for node in top)
        return nodes if nodes and screens == 1 else None

    def expect_focus(self, matches, what, moves=True):
        """Waits for the focus to be on the node `matches(node)` holds for, in the settled tree and,
        when the step `moves` it, by a focus event from that node since the last key. On a timeout,
        a failure naming what was focused and what was heard. Returns the tree, or None."""
        found = {}

        def landed():
            nodes = self.settled()
            focused = self.focused_in(nodes) if nodes else None
            found.update(focused=focused, heard=self.seen.heard_focus())
            if focused is None or not matches(focused):
                return None
            if moves and focused.key() not in found["heard"]:
                return None
            return nodes
        try:
            return wait_for(landed, what, timeout=STEP)
        except AssertionError:
            self.checks.check(False, f"[{self.language}] {what}: the focus is on {found.get('focused')!r}; focus "
                                     f"events heard: {found.get('heard')!r}")
            return None

    def expect(self, expected, what, moves=True, recover=0):
        """As `expect_focus`, for the node of role and name `expected`. Where it is not focused,
        up to `recover` Tabs bring the focus there, as a user would, so that the walk goes on."""
        nodes = self.expect_focus(lambda node: node.key() == expected, f"{what}: {expected[0]} {expected[1]!r}",
                                  moves)
        if nodes is not None or not recover:
            return nodes
        for _ in range(recover):
            self.press("Tab")
            try:
                nodes = wait_for(lambda: (lambda tree: tree if self.seen.heard_focus() and tree else None)(
                    self.settled()), "a Tab to move the focus", timeout=STEP)
            except AssertionError:
                break
            focused = self.focused_in(nodes)
            if focused is not None and focused.key() == expected:
                return nodes
        raise Lost(f"[{self.language}] Tab does not reach {expected!r} after: {what}")

    def screen(self, title, nodes):
        """The checks every screen's tree passes, and its table."""
        if not nodes:
            nodes = wait_for(self.settled, f"the tree of {title}", timeout=STEP)
        self.tables.append(table(f"{title} [{self.language}]", nodes))
        where = f"[{self.language}] {title}"
        window = nodes[0]
        for node in nodes:
            self.checks.check(len(node.actions) == len(set(node.actions)),
                              f"{where}: {node!r} lists an action more than once: {node.actions}")
            self.checks.check(node.role != LABEL or "focusable" not in node.states or self.percentage(node),
                              f"{where}: the label {node!r} is focusable")
            self.checks.check("focusable" not in node.states or "showing" in node.states,
                              f"{where}: {node!r} is hidden but stays focusable in the tree")
            self.checks.check(node.name != "", f"{where}: a node without a name: {node.row().strip()}")
        self.checks.check(window.description != window.name,
                          f"{where}: the window's description repeats its name: {window.description!r}")
        return nodes

    def round(self, title, controls):
        """Tabs once round the screen's controls, the focus on the first: each Tab moves it to the
        next, and the last Tab back to the first. A screen of one control keeps the focus there."""
        for index in range(1, len(controls) + 1):
            expected = controls[index % len(controls)]
            self.press("Tab")
            self.expect(expected, f"Tab {index} on {title}", moves=len(controls) > 1, recover=len(controls))

    def enter(self, title, keys, controls, opener=None, around=()):
        """Opens the screen `title` with `keys`; it takes the focus to its first control. Then one
        Tab round its `controls`, and its tree checked. With `opener`, Back (the first control)
        then returns to the screen before, `around` its controls, the focus on `opener`."""
        self.press(*keys)
        first = f"{title} takes the focus to its first control"
        nodes = self.expect(controls[0], first, recover=len(controls))
        self.screen(title, nodes)
        self.round(title, controls)
        if opener is not None:
            self.press("space")
            self.expect(opener, f"Back from {title} gives the focus to the row that opened it", recover=len(around))

    def walk(self):
        n = self.node
        app, desktop = self.app, self.desktop
        app.activate(400, 14)
        window = wait_for(app.popover, "the popover to open")
        wait_for(lambda: desktop.focused() == window, "the popover to have the keyboard")

        # Opening: the percentage has the focus, or the window says it in its description.
        def percentage_read(node):
            nodes = self.seen.tree()
            return self.percentage(node) or (nodes and re.fullmatch(self.words["percentage"], nodes[0].description))
        self.screen("the progress screen", self.expect_focus(percentage_read, "opening focuses the percentage"))
        gear = n(BUTTON, "Settings")
        self.press("Tab")
        self.expect(gear, "Tab on the progress screen")
        self.round("the progress screen", [gear])

        back = n(BUTTON, "Back")
        show, launch = n(CHECK_BOX, "Show percentage"), n(CHECK_BOX, "Launch at login")
        progress, about = n(BUTTON, "Progress…"), n(BUTTON, "About Solvane")
        notifications = n(BUTTON, "Notifications…")
        settings = [back, show, launch, progress, notifications, about, n(BUTTON, "Quit Solvane")]
        self.enter("the settings screen", ["space"], settings)

        follows, work_day = n(BUTTON, "Panel follows"), n(BUTTON, "Work day…")
        also_show = n(BUTTON, "Also show in the popover…")
        measure = [back, follows, n(CHECK_BOX, "Show time left"), n(TEXT, "Day starts at"), work_day, also_show]
        self.enter("the progress settings", ["Tab", "Tab", "Tab", "space"], measure)
        spans = ("Today", "Work day", "This week", "This month", "This year")
        self.enter("“Panel follows”", ["Tab", "space"], [back, *(n(RADIO, span) for span in spans)], opener=follows,
                   around=measure)
        days = [(CHECK_BOX, day) for day in self.words["week"]]
        self.enter("the work day", ["Tab", "Tab", "Tab", "space"],
                   [back, n(TEXT, "Starts at"), n(TEXT, "Ends at"), *days], opener=work_day, around=measure)
        self.enter("“Also show”", ["Tab", "space"], [back, *(n(CHECK_BOX, span) for span in spans)],
                   opener=also_show, around=measure)
        # The last row: the next Tab is Back, which leaves the progress settings.
        self.press("Tab")
        self.expect(back, "Tab from the last row of the progress settings", recover=len(measure))
        self.press("space")
        self.expect(progress, "Back from the progress settings gives the focus to the row that opened it",
                    recover=len(settings))

        # Without a work day the switch for its start is disabled: no stop.
        shares = [n(CHECK_BOX, f"When {p}% is gone") for p in (25, 50, 75, 90, 100)]
        self.enter("the notifications", ["Tab", "space"], [back, n(TEXT, "Minutes before the end"), *shares],
                   opener=notifications, around=settings)
        self.enter("About", ["Tab", "space"], [back], opener=about, around=settings)

        # The alert: the autostart folder is a file, so turning launch at login on fails.
        self.press("shift+Tab", "shift+Tab", "shift+Tab")
        self.expect(launch, "Shift+Tab back to “Launch at login”", recover=len(settings))
        shown_before = self.checked(self.settled(), show)
        ok = (BUTTON, "OK")
        self.press("space")
        nodes = self.expect(ok, "the alert takes the focus to its button")
        if nodes:
            self.screen("the login error alert", nodes)
            self.alert_disables_the_rest(nodes, show)
        # Tab stays on OK, and Return then dismisses the alert: had Tab left it, Return would act on
        # what is under it, and the alert would stay.
        self.press("Tab", "Tab", "Return")
        nodes = self.expect(launch, "Return on the alert dismisses it, the focus back on the row that raised it")
        nodes = nodes or self.settled()
        self.checks.check(self.checked(nodes, show) == shown_before,
                          f"[{self.language}] no key under the alert reached “Show percentage”")
        if any(node.role == ALERT for node in nodes or []):
            self.checks.check(False, f"[{self.language}] Tab, Tab, Return on the alert leave it up")
            self.press("Escape")
        self.expect(launch, "back on “Launch at login”", moves=False, recover=len(settings))
        self.checks.check(self.checked(self.settled(), launch) is False,
                          f"[{self.language}] launch at login stays off after the failure")
        self.press("space")
        self.expect(ok, "the alert again")
        self.press("Escape")
        self.expect(launch, "Escape dismisses the alert, the focus back on the row that raised it",
                    recover=len(settings))
        self.checks.check(app.popover() is not None, f"[{self.language}] Escape on the alert leaves the popover open")

        self.press("shift+Tab", "shift+Tab")
        self.expect(back, "Shift+Tab back to Back on the settings screen", recover=len(settings))
        self.press("space")
        self.expect(gear, "Back from the settings screen gives the focus to the gear")
        self.press("Escape")
        wait_for(lambda: app.popover() is None, "Escape to close the popover")

    @staticmethod
    def checked(nodes, expected):
        for node in nodes or []:
            if node.key() == expected:
                return "checked" in node.states
        return None

    def alert_disables_the_rest(self, nodes, show):
        """Under the alert, the controls are disabled or out of the tree, and a screen reader's
        command on one does nothing."""
        alert = next(index for index, node in enumerate(nodes) if node.role == ALERT)
        inside = {index for index in range(alert, len(nodes))
                  if index == alert or all(nodes[i].depth > nodes[alert].depth for i in range(alert + 1, index + 1))}
        for index, node in enumerate(nodes):
            if index in inside or "focusable" not in node.states:
                continue
            self.checks.check("enabled" not in node.states and "sensitive" not in node.states,
                              f"[{self.language}] under the alert, {node!r} is still enabled")
        for action in ("Toggle", "Press"):
            before = self.checked(self.seen.tree(), show)
            self.seen.act(show, action)
            self.checks.check(self.checked(self.seen.tree(), show) == before,
                              f"[{self.language}] under the alert, the screen reader's {action} flips {show!r}")


def main():
    program = os.path.abspath(sys.argv[1])
    require(*TOOLS, "openbox", "xedit", modules=("pyatspi",))
    checks = Checks()
    desktop = Desktop()
    tables = []
    try:
        start_accessibility_bus(desktop)
        # A file where the autostart folder goes: turning launch at login on fails, with the alert.
        with open(os.path.join(desktop.env["XDG_CONFIG_HOME"], "autostart"), "w") as file:
            file.write("not a folder\n")
        seen = Accessible()
        for language, words in LANGUAGES.items():
            app = Solvane(desktop, program, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **words["env"])
            walk = Walk(desktop, app, seen, language, checks)
            try:
                walk.walk()
            except Lost as lost:
                checks.check(False, f"the walk stopped: {lost}")
            finally:
                tables.extend(walk.tables)
                app.process.terminate()
                wait_for(app.gone_from_the_panel, "the application to end")
        seen.close()
    except BaseException:
        print("\n\n".join(tables))
        checks.report([("panel.log", desktop.log("panel.log")), ("atspi", desktop.log("atspi-errors.log"))])
        raise
    finally:
        desktop.close()
    print("\n\n".join(tables))
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
