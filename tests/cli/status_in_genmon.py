#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""`solvane status --format genmon` as Xfce's Generic Monitor plugin reads it. The click's command,
split as the plugin splits it (GLib's g_shell_parse_argv), must be exactly the path of the running
file, wherever that file lives and whatever its path holds; under a real xfce4-panel on Xvfb the
plugin must run the command, and a click on its text must start Solvane from that very file. The
screenshot is kept as genmon-in-xfce-panel.png in the working folder.

Usage: status_in_genmon.py SOLVANE (run with Debian's /usr/bin/python3, which has python3-gi)
"""

import contextlib
import glob
import os
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop import XDesktop, dominant_colour, first_watch_line, require, wait_for  # noqa: E402

SOLVANE = None
# 2026-12-18 12:00 UTC: half of the day gone.
NOON = ["--at", "@1797595200", "--tz", "UTC"]
BLOCK = "<txt>50%</txt><bar>50</bar><tool>50% of today \u00b7 12h remaining</tool>"
# Folder names that a shell, or a careless quoting, would split, expand or run.
AWKWARD = ["my apps", "it's", '"$HOME" & `id`; x', "back\\slash \\", "two\nlines", "'", "a&amp;b"]
PANEL_SIZE = 28


def tag(block, name):
    """What the plugin takes for the tag `name`: from its first opening to the first closing after
    that, or None."""
    begin = block.find(f"<{name}>")
    end = block.find(f"</{name}>")
    return block[begin + len(name) + 2:end] if begin != -1 and end > begin else None


class Installed:
    """The solvane program as a file at `folder`/solvane, by the same inode where it can be: the
    running file's path (/proc/self/exe) is then that path. The programs it hands the panel and the
    watch to go beside it, as in the build tree."""

    def __init__(self, root, folder):
        os.makedirs(os.path.join(root, folder))
        self.path = os.path.join(root, folder, "solvane")
        for name in ("solvane", "solvane-panel", "solvane-watch"):
            original = os.path.join(os.path.dirname(SOLVANE), name)
            try:
                os.link(original, os.path.join(root, folder, name))
            except OSError:
                shutil.copy2(original, os.path.join(root, folder, name))


class GenmonOutput(unittest.TestCase):
    def setUp(self):
        # Beside the build, so that a hard link reaches the program.
        self.root = tempfile.mkdtemp(prefix="genmon-", dir=os.getcwd())
        self.addCleanup(shutil.rmtree, self.root, ignore_errors=True)

    def test_the_click_runs_exactly_the_running_file(self):
        for folder in AWKWARD:
            with self.subTest(folder=folder):
                program = Installed(self.root, folder).path
                block = subprocess.run([program, "status", "--format", "genmon"] + NOON, capture_output=True,
                                       text=True, check=True).stdout
                self.assertTrue(block.startswith(BLOCK), block)
                for name in ("txtclick", "click"):
                    ok, argv = GLib.shell_parse_argv(tag(block, name))
                    self.assertEqual(argv, [program])

    def test_a_path_with_a_tag_opener_gets_no_click(self):
        program = Installed(self.root, "x</txtclick><img>y").path
        block = subprocess.run([program, "status", "--format", "genmon"] + NOON, capture_output=True, text=True,
                               check=True).stdout
        self.assertEqual(block, BLOCK + "\n")

    def test_the_watch_prints_one_block_a_line(self):
        program = Installed(self.root, "watch me").path
        line, status, said = first_watch_line([program, "status", "--watch", "--format", "genmon", "--tz", "UTC"])
        self.assertEqual((status, said), (0, ""))
        self.assertRegex(line, r"^<txt>(\d+)%</txt><bar>\1</bar><tool>\1% of today \u00b7 [^<]* remaining</tool>"
                         r"<txtclick>[^<]*</txtclick><click>[^<]*</click>\n$")
        self.assertEqual(GLib.shell_parse_argv(tag(line, "txtclick"))[1], [program])


class GenmonInXfcePanel(unittest.TestCase):
    """The plugin in xfce4-panel, on a private session bus under Xvfb."""

    def setUp(self):
        require("Xvfb", "xdpyinfo", "xfce4-panel", "xdotool", "xwd", "convert", "dbus-daemon")
        self.assertTrue(glob.glob("/usr/lib/*/xfce4/panel/plugins/libgenmon.so"),
                        "not installed: xfce4-genmon-plugin (`./scripts/setup.sh test` installs it)")
        self.root = tempfile.mkdtemp(prefix="genmon-panel-", dir=os.getcwd())
        self.addCleanup(shutil.rmtree, self.root, ignore_errors=True)

    def configure_panel(self, config, command):
        """One panel along the top holding only the plugin, which runs `command` every minute."""
        channel = os.path.join(config, "xfce4", "xfconf", "xfce-perchannel-xml")
        os.makedirs(channel)
        with open(os.path.join(channel, "xfce4-panel.xml"), "w") as f:
            f.write(f"""<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="{PANEL_SIZE}"/>
      <property name="plugin-ids" type="array"><value type="int" value="1"/></property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="genmon"/>
  </property>
</channel>
""")
        os.makedirs(os.path.join(config, "xfce4", "panel"))
        # The plugin's own settings file, as its properties dialog writes it: a backslash in a value
        # is doubled. Its label is off, as a user would have it.
        with open(os.path.join(config, "xfce4", "panel", "genmon-1.rc"), "w") as f:
            f.write(f"Command={command.replace(chr(92), chr(92) * 2)}\nUseLabel=0\nText=\nUpdatePeriod=60000\n")

    def test_a_click_on_the_text_starts_solvane_from_its_file(self):
        program = Installed(self.root, "it's \"$HOME\" & `id` \\ x").path
        desktop = XDesktop(folder=self.root)
        self.addCleanup(desktop.close)
        self.configure_panel(desktop.env["XDG_CONFIG_HOME"], shlex.join([program, "status", "--format", "genmon"] + NOON))
        desktop.start_xvfb(640, 120)
        desktop.start_bus()
        desktop.spawn(["xfce4-panel", "--disable-wm-check"], stdout=desktop.log_file("panel.log"),
                      stderr=subprocess.STDOUT)

        try:
            # The plugin's text shows at the panel's left end once it has run the command.
            def drawn_columns():
                rows = desktop.screen_rows()[0]
                background = dominant_colour(rows, (0, 0, 640, PANEL_SIZE))
                return [x for x in range(0, 200) if any(rows[y][x] != background for y in range(PANEL_SIZE))]

            # The same twice running: the panel has settled where it is.
            columns = wait_for(lambda: (lambda c: c if c and c == drawn_columns() else None)(drawn_columns()),
                               "the plugin to show its text")
            desktop.screenshot("genmon-in-xfce-panel.png")

            desktop.run(["xdotool", "mousemove", str(columns[0] + 3), str(PANEL_SIZE // 2), "click", "1"])
            started = wait_for(lambda: desktop.owner_pid("org.solvane.Solvane"), "Solvane to start from the click")
            try:
                # The front end became the panel application beside it.
                self.assertEqual(os.readlink(f"/proc/{started}/exe"),
                                 os.path.join(os.path.dirname(program), "solvane-panel"))
            finally:
                with contextlib.suppress(ProcessLookupError):
                    os.kill(started, signal.SIGTERM)
        except AssertionError:
            print("panel.log:", desktop.log("panel.log")[-2000:])
            raise


if __name__ == "__main__":
    SOLVANE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
