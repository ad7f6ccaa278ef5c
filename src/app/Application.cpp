#include "app/Application.h"

#include "app/AppDelegate.h"
#include "panel/X11PanelSurroundings.h"
#include "platform/desktop/DesktopSettings.h"
#include "platform/instance/InstanceEnvironment.h"
#include "platform/instance/SingleInstance.h"
#include "platform/services/SystemServices.h"
#include "platform/settings/SettingsFileWatcher.h"
#include "platform/settings/SettingsPreferenceStore.h"
#include "platform/zone/UserTimeZone.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

// The popover's QML module is linked in statically.
Q_IMPORT_QML_PLUGIN(SolvanePlugin)

#ifndef SOLVANE_VERSION
#error "SOLVANE_VERSION must be defined by the build"
#endif

namespace solvane::app {

bool hasGraphicalSession(const QProcessEnvironment& environment)
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!environment.value(QString::fromLatin1(name)).isEmpty()) {
            return true;
        }
    }
    return false;
}

QIcon applicationIcon(const QString& programFolder)
{
    const QString id = QString::fromLatin1(kApplicationId);
    QIcon icon;
    const QDir icons(programFolder + QStringLiteral("/../share/icons/hicolor"));
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString file = icons.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(id));
        if (QFileInfo::exists(file)) {
            icon.addFile(file, QSize(size, size));
        }
    }
    return QIcon::fromTheme(id, icon);
}

int runApplication(int argc, char* argv[])
{
    if (!hasGraphicalSession(QProcessEnvironment::systemEnvironment())) {
        std::fputs("solvane: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                   "in a terminal, 'solvane status' prints today's progress\n",
            stderr);
        return 1;
    }
    // Before the application object: Qt's platform plugins take the activation tokens out of the
    // environment as they start.
    const platform::InstanceEnvironment instanceEnvironment = platform::InstanceEnvironment::fromProcess();

    // A 300 × 282 popover needs no GPU; the software scene graph costs a fraction of the memory
    // and threads of the default one on a software OpenGL stack.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Widgets only for the XEmbed tray that some panels still offer instead of status notifier items.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("solvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Solvane"));
    QApplication::setApplicationVersion(QStringLiteral(SOLVANE_VERSION));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    // The popover is the only window; closing it must not end the application.
    QApplication::setQuitOnLastWindowClosed(false);

    platform::SingleInstance instance(
        QString::fromLatin1(kApplicationId), QDBusConnection::sessionBus(), instanceEnvironment);
    if (instance.claim() == platform::SingleInstance::Role::secondary) {
        return 0;
    }

    const QIcon icon = applicationIcon(QCoreApplication::applicationDirPath());
    if (!icon.isNull()) {
        QGuiApplication::setWindowIcon(icon);
    }

    const platform::QuitOnTerminationSignals terminationSignals;
    RunningApplication running;
    QObject::connect(
        &instance, &platform::SingleInstance::activateRequested, &running.delegate(), &AppDelegate::reopen);

    const int status = QApplication::exec();
    running.delegate().terminate();
    return status;
}

struct RunningApplication::Parts {
    explicit Parts(std::function<core::Instant()> now)
        : services([] { return platform::userCalendar(); }, QCoreApplication::applicationFilePath().toStdString()),
          surroundings(panel::x11PanelSurroundings()),
          settingsFile(services.preferences().filePath())
    {
        steady.start();
        core::DayClock::Services clock = services.clockServices();
        if (now) {
            clock.now = std::move(now);
        }
        delegate = std::make_unique<AppDelegate>(AppDelegate::Parts{
            .clock = clock,
            .bus = QDBusConnection::sessionBus(),
            .desktop = desktop,
            .settingText = [this](std::string_view key) { return services.preferences().textValue(key); },
            .surroundings = surroundings.get(),
            .quit = [] { QCoreApplication::exit(0); },
            .popover = {.steadyNow = [this] { return steady.elapsed(); }, .afterDelay = {}},
            .panelItem = {},
        });
        // Edits of the settings file while we run: the user's, or another tool's.
        QObject::connect(&settingsFile, &platform::SettingsFileWatcher::changed, delegate.get(), [this] {
            services.preferences().forgetWrittenValues();
            delegate->settingsChanged();
        });
    }

    platform::SystemServices services;
    const platform::DesktopSettings desktop;
    const std::unique_ptr<panel::PanelSurroundings> surroundings;
    platform::SettingsFileWatcher settingsFile;
    QElapsedTimer steady;
    /// Last: made from all of the above, and gone before them.
    std::unique_ptr<AppDelegate> delegate;
};

RunningApplication::RunningApplication(std::function<core::Instant()> now)
    : m_parts(std::make_unique<Parts>(std::move(now)))
{
    m_parts->delegate->launch();
}

RunningApplication::~RunningApplication() = default;

AppDelegate& RunningApplication::delegate()
{
    return *m_parts->delegate;
}

} // namespace solvane::app
