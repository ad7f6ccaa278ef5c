#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
# Sets Solvane up on Debian 12: installs the Debian packages that are missing, builds, and then
#   start  runs Solvane in the panel (arguments after "start" go to it: `start status` prints
#          today's status instead)
#   test   builds and runs the whole test suite twice, warnings as errors both times: with the
#          sanitizers, then optimised as distributions build it (RelWithDebInfo)
set -euo pipefail

mode=${1:-}
case "$mode" in
start | test) shift ;;
*)
    echo "usage: $0 start [ARGS...] | test" >&2
    exit 2
    ;;
esac

cd "$(dirname "${BASH_SOURCE[0]}")/.."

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
    # The static checks of .clang-tidy (clang-tidy 14 and its parallel driver).
    packages+=(clang-tidy-14)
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
    # The Debian package built, checked and unpacked; the man page rendered; the shells' completions.
    packages+=(build-essential dpkg-dev debhelper fakeroot lintian man-db bash-completion zsh fish)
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
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)

if [ "$mode" = start ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$jobs"
    exec build/release/src/solvane "$@"
fi

# The sanitizers find memory and undefined-behaviour faults; the optimised build finds what only
# -O2 shows (the compiler's deeper warnings, code that relied on -O0). The Debian package is built
# in the first pass only: it compiles the tree optimised itself.
for preset in ci ci-optimised; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
