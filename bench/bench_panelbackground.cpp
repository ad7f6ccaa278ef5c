// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The cost of one look at the panel's colour on a real X server: a 26-pixel panel across the top
// of the screen, with tray icons on it, among ordinary windows some of which sit in frames as a
// reparenting window manager makes them. Run by hand against a server of its own:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench/bench_panelbackground [RUNS]

#include "platform/x11/PanelBackground.h"
#include "platform/x11/XScene.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using solvane::platform::x11::PanelBackground;
using solvane::test::XScene;

namespace {

void measure(const char* label, int runs, const std::function<bool()>& look)
{
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(runs));
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        if (!look()) {
            std::fprintf(stderr, "%s: no colour\n", label);
            std::exit(1);
        }
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](std::size_t percent) { return micros[percent * (micros.size() - 1) / 100]; };
    std::printf("%-40s median %7.1f µs   p10 %7.1f   p90 %7.1f   (%d runs)\n", label, at(50), at(10), at(90), runs);
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 500;
    XScene x;
    if (!x.isConnected() || runs <= 0) {
        std::fprintf(stderr, "usage: %s [RUNS], with an X server in DISPLAY\n", argv[0]);
        return 2;
    }
    const int width = x.size().width();

    // The desktop: forty windows, half of them in frames, under the panel.
    for (int index = 0; index < 40; ++index) {
        const QRect rect(index * 37 % (width - 400), 40 + index * 17 % 600, 400, 300);
        const xcb_window_t window = x.window(rect, 0xf6f5f4);
        if (index % 2 == 0) {
            const xcb_window_t client = x.window(QRect(QPoint(), rect.size()), 0xffffff, window);
            x.setManaged(client);
            x.setWindowType(client, {"_NET_WM_WINDOW_TYPE_NORMAL"});
        } else {
            x.setWindowType(window, {"_NET_WM_WINDOW_TYPE_NORMAL"});
        }
    }
    const xcb_window_t panel = x.window(QRect(0, 0, width, 26), 0x2b2e37);
    x.setWindowType(panel, {"_NET_WM_WINDOW_TYPE_DOCK"});
    const xcb_window_t tray = x.window(QRect(width - 300, 0, 200, 26), 0x2b2e37, panel);
    xcb_window_t icon = XCB_WINDOW_NONE;
    for (int slot = 0; slot < 8; ++slot) {
        icon = x.window(QRect(slot * 25, 1, 24, 24), 0xe5a50a, tray);
    }
    x.sync();

    const PanelBackground background(x.connection(), x.screenNumber());
    const QRect iconRect(width - 300 + 7 * 25, 1, 24, 24);
    measure("atPoint, 26-px panel, icon left out", runs,
        [&] { return background.atPoint(iconRect.center(), iconRect).has_value(); });
    measure("atEdge, 26-px panel", runs, [&] { return background.atEdge(iconRect).has_value(); });
    measure("atWindow, icon in the tray", runs, [&] { return background.atWindow(icon).has_value(); });
    return 0;
}
