#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""The Debian package as a packager sees it: `dpkg-buildpackage -us -uc -b` on a copy of the source
tree (with nocheck: the test suite that the build would run is this one; without the debug symbols'
package), lintian without errors
or warnings, and the unpacked package's files: the front end runs and finds its programs, the
desktop entry and the metadata validate, the man page renders, and each shell's completion loads
(bash's completes the formats). Prints the package's files.
Usage: debian_package.py SOURCE_DIR. A missing packaging tool fails the run, named."""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import shell_completions as shells  # noqa: E402
from desktop import require  # noqa: E402

PROMPTLY = 30
APP_ID = "org.solvane.Solvane"
# Left out of the copy: builds, and what is not the project's.
NOT_SOURCE = shutil.ignore_patterns("build", ".git", ".cache", "__pycache__", "*.pyc", "compile_commands.json")


def run(command, **kwargs):
    kwargs.setdefault("timeout", PROMPTLY)
    return subprocess.run(command, capture_output=True, text=True, **kwargs)


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="solvane-deb-")
        try:
            cls.build()
        except BaseException:
            shutil.rmtree(cls.work, ignore_errors=True)
            raise

    @classmethod
    def build(cls):
        tree = os.path.join(cls.work, "solvane")
        shutil.copytree(SOURCE, tree, ignore=NOT_SOURCE, symlinks=True)
        # Builds left in the copy by an earlier package build of the source tree itself.
        shutil.rmtree(os.path.join(tree, "debian", "build"), ignore_errors=True)
        env = dict(os.environ, DEB_BUILD_OPTIONS=f"nocheck noautodbgsym parallel={os.cpu_count() or 2}")
        with open(os.path.join(cls.work, "build.log"), "w", encoding="utf-8") as log:
            built = subprocess.run(["dpkg-buildpackage", "-us", "-uc", "-b"], cwd=tree, env=env, stdout=log,
                                   stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, timeout=840)
        if built.returncode != 0:
            with open(os.path.join(cls.work, "build.log"), encoding="utf-8", errors="replace") as log:
                print(log.read()[-6000:])
            raise AssertionError(f"dpkg-buildpackage failed: {built.returncode}")
        (cls.deb,) = glob.glob(os.path.join(cls.work, "solvane_*.deb"))
        (cls.changes,) = glob.glob(os.path.join(cls.work, "solvane_*.changes"))
        cls.root = os.path.join(cls.work, "root")
        subprocess.run(["dpkg-deb", "-x", cls.deb, cls.root], check=True)
        cls.files = sorted("/" + line.split(None, 5)[5].removeprefix("./").split(" -> ")[0]
                           for line in run(["dpkg-deb", "-c", cls.deb], check=True).stdout.splitlines()
                           if not line.startswith("d"))
        print("The package's files:\n  " + "\n  ".join(cls.files), flush=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def installed(self, path):
        return os.path.join(self.root, path.lstrip("/"))

    def test_files(self):
        # Exactly these, as the README and docs/developing.md list them: a file added or lost shows.
        icons = [f"/usr/share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png" for size in (16, 32, 48, 64, 128, 256)]
        expected = {"/usr/bin/solvane", "/usr/libexec/solvane/solvane-panel", "/usr/libexec/solvane/solvane-watch",
                    "/usr/libexec/solvane/solvane-popover.so",
                    f"/usr/share/applications/{APP_ID}.desktop", f"/usr/share/metainfo/{APP_ID}.metainfo.xml",
                    f"/usr/share/dbus-1/services/{APP_ID}.service",
                    *icons, f"/usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
                    f"/usr/share/icons/hicolor/symbolic/apps/{APP_ID}-symbolic.svg",
                    "/usr/share/man/man1/solvane.1.gz", "/usr/share/bash-completion/completions/solvane",
                    "/usr/share/zsh/vendor-completions/_solvane", "/usr/share/fish/vendor_completions.d/solvane.fish",
                    "/usr/share/doc/solvane/copyright", "/usr/share/doc/solvane/changelog.gz"}
        self.assertEqual(set(self.files), expected)

    def test_front_end_uses_the_shared_cxx_runtime(self):
        # debian/rules turns the upstream static runtime off: Debian's copy of libstdc++ serves it.
        needed = run(["objdump", "-p", self.installed("/usr/bin/solvane")], check=True).stdout
        self.assertIn("libstdc++.so.6", needed)

    def test_changelog_names_the_suite(self):
        result = run(["dpkg-parsechangelog", "-l", os.path.join(SOURCE, "debian", "changelog"), "-S", "Distribution"],
                     check=True)
        self.assertEqual(result.stdout.strip(), "bookworm")

    def test_source_package_builds(self):
        # As docs/developing.md says, in a fresh copy holding a build, which must stay out of it.
        folder = os.path.join(self.work, "source")
        tree = os.path.join(folder, "solvane")
        shutil.copytree(SOURCE, tree, ignore=NOT_SOURCE, symlinks=True)
        shutil.rmtree(os.path.join(tree, "debian", "build"), ignore_errors=True)
        os.makedirs(os.path.join(tree, "build", "dev"))
        with open(os.path.join(tree, "build", "dev", "CMakeCache.txt"), "w", encoding="utf-8") as file:
            file.write("# a build\n")
        result = run(["dpkg-buildpackage", "-us", "-uc", "-S"], cwd=tree, timeout=300,
                     env=dict(os.environ, DEB_BUILD_OPTIONS="nocheck"))
        self.assertEqual(result.returncode, 0, result.stdout[-3000:] + result.stderr[-3000:])
        made = sorted(name for name in os.listdir(folder) if name.endswith((".dsc", ".tar.xz")))
        self.assertEqual(made, ["solvane_1.0.dsc", "solvane_1.0.tar.xz"])
        listing = run(["tar", "-tJf", os.path.join(folder, "solvane_1.0.tar.xz")], check=True).stdout.split()
        self.assertIn("solvane/debian/rules", listing)
        self.assertFalse([name for name in listing if "/build/" in name or name.endswith("/build")])
        # And it unpacks and is whole: dpkg-source checks the tarball against the .dsc.
        unpacked = run(["dpkg-source", "-x", "solvane_1.0.dsc", "unpacked"], cwd=folder, timeout=120)
        self.assertEqual(unpacked.returncode, 0, unpacked.stdout + unpacked.stderr)

    def test_lintian(self):
        result = run(["lintian", "--pedantic", "-I", "--fail-on", "error,warning", self.changes], timeout=300)
        print(result.stdout, end="")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertFalse(re.findall(r"(?m)^[EW]: .*", result.stdout))

    def test_front_end_runs(self):
        solvane = self.installed("/usr/bin/solvane")
        version = run([solvane, "--version"])
        self.assertEqual((version.returncode, version.stdout.split()[0]), (0, "solvane"))
        status = run([solvane, "status"])
        self.assertEqual(status.returncode, 0, status.stderr)
        self.assertRegex(status.stdout, r"^\d+% of today")
        json = run([solvane, "status", "--format", "json", "--at", "@0", "--tz", "UTC"])
        self.assertTrue(json.stdout.startswith('{"start":0,"end":86400,'), json.stdout + json.stderr)
        # Without a display, the panel program itself answers: found in libexec beside the front end.
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        panel = run([solvane], env=env)
        self.assertEqual(panel.returncode, 1, panel.stderr)
        self.assertRegex(panel.stderr, r"^solvane: no graphical session")

    def test_desktop_entry_and_service(self):
        entry = self.installed(f"/usr/share/applications/{APP_ID}.desktop")
        result = run(["desktop-file-validate", entry])
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ""))
        with open(entry, encoding="utf-8") as file:
            self.assertIn("DBusActivatable=true\n", file.read())
        with open(self.installed(f"/usr/share/dbus-1/services/{APP_ID}.service"), encoding="utf-8") as file:
            service = file.read()
        self.assertIn(f"Name={APP_ID}\n", service)
        self.assertIn("Exec=/usr/bin/solvane\n", service)

    def test_metainfo(self):
        result = run(["appstreamcli", "validate", "--no-net", "--pedantic",
                      self.installed(f"/usr/share/metainfo/{APP_ID}.metainfo.xml")])
        self.assertEqual(result.returncode, 0, result.stdout)
        issues = re.findall(r"(?m)^[EWI]: .*", result.stdout)
        # AppStream before 1.0 knows no <developer> element: tests/packaging/CMakeLists.txt.
        if "version: 0." in run(["appstreamcli", "--version"]).stdout:
            issues = [issue for issue in issues if not issue.endswith(" unknown-tag developer")]
        self.assertEqual(issues, [])

    def test_man_page(self):
        result = run(["man", "--warnings", "-l", self.installed("/usr/share/man/man1/solvane.1.gz")],
                     env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8"))
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertIn("status", result.stdout)

    def test_completions(self):
        bash = self.installed("/usr/share/bash-completion/completions/solvane")
        self.assertEqual(sorted(shells.bash_candidates(bash, ["solvane", "status", "--format", ""])),
                         ["genmon", "json", "text", "waybar"])
        if shells.have("zsh"):
            self.assertTrue(shells.zsh_loads(self.installed("/usr/share/zsh/vendor-completions")))
        if shells.have("fish"):
            fish = self.installed("/usr/share/fish/vendor_completions.d/solvane.fish")
            self.assertIn("json", shells.fish_candidates(fish, "solvane status --format "))


if __name__ == "__main__":
    SOURCE = os.path.abspath(sys.argv.pop(1))
    require("dpkg-buildpackage", "dh", "lintian", "fakeroot", "man", "desktop-file-validate", "appstreamcli")
    unittest.main(verbosity=2)
