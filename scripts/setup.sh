#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
# Sets Solvane up on Debian 12: installs the Debian packages that are missing, then
#   start      starts Solvane detached from the terminal and returns: the installed one, else the
#              build's (built first); its output goes to $XDG_STATE_HOME/solvane/solvane.log.
#              Arguments after "start" run it in the foreground instead (`start status` prints
#              today's line)
#   test       builds and runs the whole test suite twice, warnings as errors both times: with the
#              sanitizers, then optimised as distributions build it (RelWithDebInfo)
#   install    builds the Debian package in build/deb/ and installs it with apt, which brings in
#              what it depends on
#   uninstall  removes the installed package
set -euo pipefail

mode=${1:-}
case "$mode" in
start | test | install | uninstall) shift ;;
*)
    echo "usage: $0 start [ARGS...] | test | install | uninstall" >&2
    exit 2
    ;;
esac
if [ "$mode" != start ] && (($#)); then
    echo "$0 $mode takes no arguments" >&2
    exit 2
fi

cd "$(dirname "${BASH_SOURCE[0]}")/.."

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
# apt as root, without questions; it waits for a while for another apt or dpkg to finish rather
# than fail at once on their lock.
run_apt() {
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=120 "$@"
}

package_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

if [ "$mode" = uninstall ]; then
    if ! package_installed solvane; then
        echo "Solvane is not installed."
        exit 0
    fi
    run_apt purge -y solvane
    exit 0
fi

# The installed Solvane, started detached: nothing to build.
log_dir=${XDG_STATE_HOME:-}
case "$log_dir" in
/*) ;;
*) log_dir=$HOME/.local/state ;;
esac
log_dir=$log_dir/solvane
start_detached() {
    local program=$1
    mkdir -p "$log_dir"
    local log=$log_dir/solvane.log
    echo "--- $(date -Is) $program" >>"$log"
    # A session of its own, so that closing the terminal (SIGHUP to its session) leaves it running.
    setsid "$program" </dev/null >>"$log" 2>&1 &
    local pid=$!
    # A program that cannot start (no display) ends at once: say so here rather than only in the
    # log. One still running after 2 s has started; one that ended with status 0 handed over to
    # the Solvane already running.
    local tries=0
    while kill -0 "$pid" 2>/dev/null && ((tries < 20)); do
        sleep 0.1
        tries=$((tries + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "Solvane is running (process $pid); its output goes to $log"
        return 0
    fi
    local status=0
    wait "$pid" || status=$?
    if ((status == 0)); then
        echo "Solvane was running already: it opened its popover."
        return 0
    fi
    echo "Solvane did not start (exit status $status):" >&2
    tail -n 5 "$log" >&2
    return "$status"
}
if [ "$mode" = start ] && package_installed solvane && [ -x /usr/bin/solvane ]; then
    if (($#)); then
        exec /usr/bin/solvane "$@"
    fi
    start_detached /usr/bin/solvane
    exit
fi

packages=(
    cmake ninja-build g++ pkg-config libxcb1-dev libfontconfig-dev
    # sd-bus, for the programs without Qt: the front end's hand-over and the watch.
    libsystemd-dev
    qt6-base-dev
    qt6-declarative-dev qt6-declarative-dev-tools qml6-module-qtquick qml6-module-qtquick-window
    qml6-module-qtqml qml6-module-qtqml-workerscript
    libhowardhinnant-date-dev tzdata
    # The translations: Qt's lupdate and lrelease with their CMake functions, and Python for the
    # command line's table of them.
    qt6-l10n-tools qt6-tools-dev python3
)
if [ "$mode" = install ] || [ "$mode" = test ]; then
    # The Debian package built.
    packages+=(build-essential dpkg-dev debhelper fakeroot)
fi
if [ "$mode" = test ]; then
    # A font the status item's tests name, so that they know its glyphs' advances.
    packages+=(fonts-dejavu-core)
    # Private D-Bus buses with mock system services, and real desktop-entry tools.
    packages+=(python3 python3-dbusmock dbus-daemon desktop-file-utils libglib2.0-bin qml6-module-qttest)
    # GNOME's interface settings, which gsettings reads for the popover's colour scheme.
    packages+=(gsettings-desktop-schemas)
    # glibc's locale sources, which the tests compile for the locale's first day of the week.
    packages+=(locales)
    # A faster clock for the benchmark of the watch's CPU an hour (bench/lighter_processes.py).
    packages+=(faketime)
    # The QML linter reads the types of the modules the popover imports; AppStream's validator.
    packages+=(qml6-module-qtqml-models appstream)
    # The static checks of .clang-tidy (clang-tidy 14 and its parallel driver), and the layout of
    # .clang-format (clang-format 14).
    packages+=(clang-tidy-14 clang-format-14)
    # A real panel under a virtual X server, and the tools that look at it and click it.
    packages+=(xvfb xfce4-panel xfconf trayer openbox xdotool x11-apps x11-utils imagemagick)
    # A dark root window behind a tray narrower than the screen.
    packages+=(x11-xserver-utils)
    # Xfce's own window manager, with its compositor, for the popover's window.
    packages+=(xfwm4)
    # Xfce's Generic Monitor plugin for `status --format genmon`, and GLib's command-line splitting.
    packages+=(xfce4-genmon-plugin python3-gi gir1.2-glib-2.0)
    # waybar's tray under a headless sway, its screenshots, and Qt as a Wayland client.
    packages+=(sway waybar grim qt6-wayland dbus-bin)
    # An XSETTINGS manager whose settings the tests edit.
    packages+=(xsettingsd)
    # A real notification server, whose window shows the notifications and takes the click.
    packages+=(dunst)
    # An accessibility bus and a screen reader's view of it: the popover read through AT-SPI.
    packages+=(at-spi2-core python3-pyatspi)
    # The Flatpak manifest read as flatpak-builder reads it, and parsed for its permissions.
    packages+=(flatpak-builder python3-yaml)
    # The Debian package built, checked and unpacked; the man page rendered; the shells' completions.
    packages+=(lintian man-db bash-completion zsh fish)
    # Plasma's panel and GNOME Shell with its AppIndicator extension, the two most used hosts of
    # panel items (about 330 MB to download and 1.1 GB on disk beyond the packages above).
    packages+=(plasma-workspace kded5 plasma-desktop-data gnome-shell gnome-shell-extension-appindicator)
    # Breeze's colour schemes, which lookandfeeltool writes into kdeglobals when it switches to
    # Breeze Dark and back.
    packages+=(kde-style-breeze)
    # Adwaita-dark itself, so that xfce4-panel draws dark under the theme the popover's test names.
    packages+=(gnome-themes-extra)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    run_apt update
    run_apt install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)

if [ "$mode" = start ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$jobs"
    if (($#)); then
        exec build/release/src/solvane "$@"
    fi
    start_detached "$PWD/build/release/src/solvane"
    exit
fi

if [ "$mode" = install ]; then
    # dpkg-buildpackage writes its packages beside the tree it builds, so it builds a copy of the
    # tree under build/deb/, without the builds and the repository. The tests are left out of this
    # build (nocheck, and the nocheck profile for their build dependencies): `test` runs them.
    work=$PWD/build/deb
    rm -rf "$work"
    mkdir -p "$work/solvane"
    tar --exclude=./build --exclude=./.git --exclude=./debian/build --exclude=__pycache__ -cf - . |
        tar -xf - -C "$work/solvane"
    (cd "$work/solvane" &&
        DEB_BUILD_OPTIONS="nocheck noautodbgsym parallel=$jobs" DEB_BUILD_PROFILES=nocheck \
            dpkg-buildpackage -us -uc -b)
    debs=("$work"/solvane_*.deb)
    # A path, so that apt takes the file rather than looking the name up in its lists, and
    # resolves its dependencies as for any package.
    run_apt install -y "${debs[0]}"
    echo "Installed: $(dpkg-query -W -f='${Package} ${Version}' solvane); run \`solvane\` or choose Solvane in the menu."
    exit 0
fi

# The sanitizers find memory and undefined-behaviour faults; the optimised build finds what only
# -O2 shows (the compiler's deeper warnings, code that relied on -O0). The Debian package is built
# in the first pass only: it compiles the tree optimised itself.
for preset in ci ci-optimised; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
