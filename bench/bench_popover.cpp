// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// How long the popover's view takes to its first frame, and how much memory the QML engine adds.
//   bench_popover [--platform xcb]    (headless by default)
// Prints, in milliseconds: the first view (engine, module and view made, window shown, first frame),
// the same window shown again after hiding (what each later opening costs), and a second view made
// with the warmed engine; then the resident and proportional memory before the engine was made and
// after the first frame. Renders with the software scene graph, as the application does.

#include "FakeDay.h"
#include "ui/PopoverScene.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(SolvanePlugin)

namespace {
/// A field of /proc/self/status or smaps_rollup, in kB.
long procField(const char* file, const char* field)
{
    QFile f(QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

/// Shows the window and waits for its next frame; milliseconds from `since`.
double showAndWaitForFrame(QQuickWindow& window, const QElapsedTimer& since)
{
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
    window.show();
    loop.exec();
    return static_cast<double>(since.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    solvane::test::FakeDay day;

    const long rssBefore = procField("/proc/self/status", "VmRSS");
    const long pssBefore = procField("/proc/self/smaps_rollup", "Pss");

    QElapsedTimer first;
    first.start();
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(300, 282);
    solvane::ui::PopoverScene scene(*engine, *day.clock());
    if (const QString errors = scene.load(window); !errors.isEmpty()) {
        std::fprintf(stderr, "bench_popover: %s\n", qPrintable(errors));
        return 1;
    }
    const double firstFrame = showAndWaitForFrame(window, first);

    const long rssAfter = procField("/proc/self/status", "VmRSS");
    const long pssAfter = procField("/proc/self/smaps_rollup", "Pss");

    window.hide();
    QCoreApplication::processEvents();
    QElapsedTimer again;
    again.start();
    const double reshown = showAndWaitForFrame(window, again);

    QElapsedTimer warm;
    warm.start();
    QQuickWindow second;
    second.resize(300, 282);
    solvane::ui::PopoverScene secondScene(*engine, *day.clock());
    if (const QString errors = secondScene.load(second); !errors.isEmpty()) {
        std::fprintf(stderr, "bench_popover: %s\n", qPrintable(errors));
        return 1;
    }
    const double warmFrame = showAndWaitForFrame(second, warm);

    std::printf("first view to first frame      %8.1f ms\n", firstFrame);
    std::printf("shown again to its frame       %8.1f ms\n", reshown);
    std::printf("second view, warm engine       %8.1f ms\n", warmFrame);
    std::printf("resident memory  %6ld kB -> %6ld kB  (+%ld kB)\n", rssBefore, rssAfter, rssAfter - rssBefore);
    std::printf("proportional     %6ld kB -> %6ld kB  (+%ld kB)\n", pssBefore, pssAfter, pssAfter - pssBefore);
    return 0;
}
