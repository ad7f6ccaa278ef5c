// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "app/Application.h"

#include "app/AppDelegate.h"
#include "app/MomentAnnouncements.h"
#include "app/Popover.h"
#include "app/PopoverDesktop.h"
#include "app/ProcessTuning.h"
#include "app/StripFontPreparation.h"
#include "app/SwayPopoverPlacement.h"
#include "core/Identity.h"
#include "l10n/qt/Translations.h"
#include "panel/X11PanelSurroundings.h"
#include "platform/bus/BusProbe.h"
#include "platform/desktop/DesktopSettings.h"
#include "platform/events/ApplicationActiveSource.h"
#include "platform/instance/InstanceEnvironment.h"
#include "platform/instance/SingleInstance.h"
#include "platform/posix/Descriptor.h"
#include "platform/scheduling/QtScheduler.h"
#include "platform/services/QuitOnTerminationSignals.h"
#include "platform/services/SystemServices.h"
#include "platform/settings/SettingsFileWatcher.h"
#include "platform/settings/SettingsPreferenceStore.h"
#include "platform/x11/DisplayAnswers.h"
#include "platform/zone/UserTimeZone.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <system_error>

namespace solvane::app {

namespace {

/// Where libwayland looks for the compositor: WAYLAND_DISPLAY itself when it is a path, else the
/// name in XDG_RUNTIME_DIR; nothing when neither gives a path.
QString waylandSocketOf(const QProcessEnvironment& environment)
{
    QString display = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    if (display.startsWith(QLatin1Char('/'))) {
        return display;
    }
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    return runtime.isEmpty() ? QString() : runtime + QLatin1Char('/') + display;
}

bool isXcbOrWayland(QStringView platform)
{
    return platform == u"xcb" || platform.startsWith(u"wayland");
}

} // namespace

std::optional<QString> graphicalPlatform(const QProcessEnvironment& environment, const DisplayProbes& probes)
{
    const QString display = environment.value(QStringLiteral("DISPLAY"));
    const QString wayland = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    // A socket handed over by the compositor that started us: asking it would use it up.
    const bool waylandHandedOver = !environment.value(QStringLiteral("WAYLAND_SOCKET")).isEmpty();
    const auto x11Answers = [&] { return !display.isEmpty() && probes.x11(display); };
    const auto waylandAnswers = [&] {
        if (waylandHandedOver) {
            return true;
        }
        const QString socket = waylandSocketOf(environment);
        return !wayland.isEmpty() && !socket.isEmpty() && probes.wayland(socket);
    };

    const QString chosen = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (!chosen.isEmpty()) {
        // "xcb;wayland", "wayland:option": each name without its options.
        QList<QStringView> names;
        for (const QStringView entry : QStringView(chosen).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            names.append(entry.left(entry.indexOf(QLatin1Char(':'))));
        }
        if (!std::all_of(names.cbegin(), names.cend(), isXcbOrWayland)) {
            return QString();
        }
        const bool reachable = std::any_of(names.cbegin(), names.cend(),
            [&](QStringView name) { return name == u"xcb" ? x11Answers() : waylandAnswers(); });
        return reachable ? std::optional<QString>(QString()) : std::nullopt;
    }

    const bool x11 = x11Answers();
    const bool way = waylandAnswers();
    if (!x11 && !way) {
        return std::nullopt;
    }
    // Where only one of two named displays answers, Qt is told which: it would try the other first,
    // or only the other, and abort when that one fails.
    if (x11 && !way && (!wayland.isEmpty() || waylandHandedOver)) {
        return QStringLiteral("xcb");
    }
    if (way && !x11 && !display.isEmpty()) {
        return QStringLiteral("wayland");
    }
    return QString();
}

DisplayProbes DisplayProbes::ofThisSystem()
{
    const auto x11
        = [](const QString& display) { return platform::x11::displayAnswers(display.toLocal8Bit(), kDisplayLimit); };
    const auto wayland = [](const QString& path) {
        const QByteArray native = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (static_cast<std::size_t>(native.size()) >= sizeof address.sun_path) {
            return false;
        }
        std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
        // Non-blocking: a compositor whose queue of connections is full has stopped taking them.
        const platform::Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        // A reinterpret_cast for the sockets API
        const auto* generic = reinterpret_cast<const sockaddr*>(&address);
        return socket.get() >= 0 && ::connect(socket.get(), generic, sizeof address) == 0;
    };
    return {.x11 = x11, .wayland = wayland};
}

namespace {
/// Square PNG files of known sizes, each read when a size it serves is first asked for, as PNG:
/// QIcon::addFile probes every image format plugin to tell a file's format, and loads them all.
class PngFilesIconEngine final : public QIconEngine {
public:
    /// Pixels of a side → the file.
    explicit PngFilesIconEngine(std::map<int, QString> files) : m_files(std::move(files)) { }

    /// `size` in device pixels, as QIcon asks, whatever the scale it then sets.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal /*scale*/) override
    {
        return pixmap(size, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        const int wanted = std::max(size.width(), size.height());
        if (m_files.empty() || wanted <= 0) {
            return {};
        }
        // The smallest file at least as large, else the largest.
        auto file = m_files.lower_bound(wanted);
        if (file == m_files.end()) {
            file = std::prev(file);
        }
        // Read at each call and kept by none: a window takes its icon once, when it is made, and
        // the pixels would otherwise stay in the process for good.
        QImageReader reader(file->second, "png");
        // Given the format, the reader still asks every image format plugin, loading each,
        // whether it knows the file better.
        reader.setAutoDetectImageFormat(false);
        QPixmap read = QPixmap::fromImage(reader.read());
        if (read.isNull() || read.width() <= wanted) {
            return read;
        }
        return read.scaled(wanted, wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * scale, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        const int wanted = std::max(size.width(), size.height());
        const int largest = m_files.empty() ? 0 : m_files.rbegin()->first;
        const int side = std::min(wanted, largest);
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        QList<QSize> sizes;
        for (const auto& [side, file] : m_files) {
            sizes.append(QSize(side, side));
        }
        return sizes;
    }

    bool isNull() override { return m_files.empty(); }
    [[nodiscard]] QString key() const override { return QStringLiteral("PngFilesIconEngine"); }
    [[nodiscard]] QIconEngine* clone() const override { return new PngFilesIconEngine(*this); }

private:
    std::map<int, QString> m_files;
};
} // namespace

namespace {
/// The icon theme's icon of a name, else a fallback, looked up when first drawn or measured: the
/// lookup reads the theme's index and visits its folders, a few milliseconds that the start of
/// the application does not wait for, as only a window shows the icon.
class ThemeIconEngine final : public QIconEngine {
public:
    ThemeIconEngine(QString name, QIcon fallback) : m_name(std::move(name)), m_fallback(std::move(fallback)) { }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        const QIcon& found = icon();
        // QIcon's own scaled form is not public API before Qt 6.8; its pixmap at a scale is.
        return found.pixmap(size / scale, scale, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    /// The sizes a window offers its window manager, which X11 window systems take all at once
    /// with each window: up to kLargestWindowIcon, or that size alone when the theme has only
    /// larger or scalable ones. The icon still draws at any size.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes = icon().availableSizes(mode, state);
        sizes.removeIf([](QSize size) { return std::max(size.width(), size.height()) > kLargestWindowIcon; });
        if (sizes.isEmpty() && !isNull()) {
            sizes.append(QSize(kLargestWindowIcon, kLargestWindowIcon));
        }
        return sizes;
    }

    // The theme's icon, or else the fallback: null only when both are.
    bool isNull() override { return m_fallback.isNull() && icon().isNull(); }
    [[nodiscard]] QString iconName() override { return icon().name(); }
    [[nodiscard]] QString key() const override { return QStringLiteral("ThemeIconEngine"); }
    [[nodiscard]] QIconEngine* clone() const override { return new ThemeIconEngine(*this); }

private:
    const QIcon& icon()
    {
        if (!m_icon) {
            m_icon = QIcon::fromTheme(m_name, m_fallback);
        }
        return *m_icon;
    }

    QString m_name;
    QIcon m_fallback;
    std::optional<QIcon> m_icon;
};
} // namespace

QIcon applicationIcon(const QString& programFolder)
{
    const QString id = QString::fromLatin1(core::kApplicationId);
    std::map<int, QString> files;
    const QDir icons(programFolder + QStringLiteral("/../share/icons/hicolor"));
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString file = icons.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(id));
        if (QFileInfo::exists(file)) {
            files.emplace(size, file);
        }
    }
    return QIcon(new ThemeIconEngine(id, files.empty() ? QIcon() : QIcon(new PngFilesIconEngine(std::move(files)))));
}

namespace {

/// Greeted before anything connects to it, Qt's own tray, theme and accessibility included: a
/// daemon that does not answer would block QtDBus, and with it the event loop and the end of the
/// process, for 25 s a call. Past that, the application runs without it.
platform::BusAnswer greetSessionBus(const QProcessEnvironment& environment, ProcessTuning& tuning)
{
    const platform::BusAnswer answer
        = platform::awaitBusAnswer(platform::busAddress(QDBusConnection::SessionBus, environment), kSessionBusLimit);
    if (answer == platform::BusAnswer::silent) {
        std::fputs("solvane: the session bus does not answer; running without it\n", stderr);
        tuning.withoutSessionBus();
    }
    return answer;
}

/// The names, the lifetime and the language of the application object just made.
void describeApplication()
{
    QApplication::setApplicationName(QStringLiteral("solvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Solvane"));
    QApplication::setApplicationVersion(QString::fromLatin1(core::kVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(core::kApplicationId));
    // The popover is the only window; closing it must not end the application.
    QApplication::setQuitOnLastWindowClosed(false);
    // Before the item's first texts and before the popover's module makes its QML engine.
    l10n::installTranslations([](const char* name) { return std::getenv(name); });
}

/// The icon of the application's windows, from beside `program` (this executable when empty).
void setWindowIcon(const std::filesystem::path& program)
{
    const QIcon icon = applicationIcon(program.empty() ? QCoreApplication::applicationDirPath()
                                                       : QString::fromStdString(program.parent_path().string()));
    if (!icon.isNull()) {
        QGuiApplication::setWindowIcon(icon);
    }
}

/// The popover module lies beside this program, in the build and installed alike: this
/// executable's folder, empty when it cannot be told.
QString folderOfThisExecutable()
{
    std::error_code unknown;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", unknown);
    return unknown ? QString() : QString::fromStdString(self.parent_path().string());
}

/// Once the item is in the panel, which takes tens of milliseconds: the window icon is looked up in
/// the theme, so that the first opening does not wait for it, and the start's memory is returned.
void settleAfterStart(QApplication& application)
{
    QTimer::singleShot(kSettleAfterStart, &application, [] {
        // The theme's lookup, which the first window would otherwise wait for when it takes its
        // icon. Not a drawing: reading an image touches the image readers' code and data, a fifth
        // of a megabyte of the idle process, for half a millisecond of the first opening.
        if (!QGuiApplication::windowIcon().isNull()) {
            static_cast<void>(QGuiApplication::windowIcon().availableSizes());
        }
        ProcessTuning::returnFreedMemory();
    });
}

} // namespace

int runApplication(int argc, char* argv[], const std::filesystem::path& program)
{
    ProcessTuning tuning;
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const std::optional<QString> platformName = graphicalPlatform(environment, DisplayProbes::ofThisSystem());
    if (!platformName) {
        tuning.withoutFonts();
        std::fputs("solvane: no graphical session (no X or Wayland display answers at DISPLAY or WAYLAND_DISPLAY); "
                   "in a terminal, 'solvane status' prints today's progress\n",
            stderr);
        return 1;
    }
    // Before the application object: Qt's platform plugins take the activation tokens out of the
    // environment as they start.
    const platform::InstanceEnvironment instanceEnvironment = platform::InstanceEnvironment::fromProcess();
    const platform::BusAnswer sessionAnswer = greetSessionBus(environment, tuning);

    tuning.choosePlatformPlugin(*platformName);
    // Widgets only for the XEmbed tray that some panels still offer instead of status notifier items.
    QApplication application(argc, argv);
    tuning.awaitFonts();
    // Then Qt's font database and the strip's metrics, beside the rest of the start.
    const StripFontPreparation stripFont;
    tuning.afterPlatformPlugin();
    describeApplication();

    // From here on a termination signal ends the event loop, or stops it from starting.
    const platform::QuitOnTerminationSignals terminationSignals;
    const QDBusConnection sessionBus = platform::busAfter(sessionAnswer, QDBusConnection::SessionBus);
    // Gone after the instance, whose connections it times.
    platform::QtScheduler instanceScheduler;
    platform::SingleInstance instance(
        QString::fromLatin1(core::kApplicationId), sessionBus, instanceEnvironment, instanceScheduler);
    if (instance.claim() == platform::SingleInstance::Role::secondary) {
        return 0;
    }

    setWindowIcon(program);
    RunningApplication running(sessionBus, popoverModule(folderOfThisExecutable()), {}, program, stripFont.drawing());
    QObject::connect(
        &instance, &platform::SingleInstance::activateRequested, &running.delegate(), &AppDelegate::reopen);
    settleAfterStart(application);
    const int status = QApplication::exec();
    running.delegate().terminate();
    return status;
}

struct RunningApplication::Parts {
    Parts(const QDBusConnection& bus, PopoverFactory makePopover, std::function<core::Instant()> now,
        std::filesystem::path program, panel::IconDrawing drawIcon)
        : surroundings(panel::x11PanelSurroundings()),
          services([] { return platform::userCalendar(); },
              program.empty() ? std::filesystem::path(QCoreApplication::applicationFilePath().toStdString())
                              : std::move(program)),
          desktop(bus),
          popoverDesktop(x11PopoverDesktop()),
          settingsFile(services.preferences().filePath()),
          announcements(bus,
              {.stateFolder = platform::ToldMoments::stateFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")),
                  .report = {}})
    {
        QObject::connect(&applicationActive, &platform::ApplicationActiveSource::applicationBecameActive,
            &services.events(), &platform::SystemEvents::applicationBecameActive);
        steady.start();
        // sway puts a new window in the middle of the output and lets a client place none of its
        // own, but moves one when asked over its IPC.
        const QString swaySocket = qEnvironmentVariable("SWAYSOCK");
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && !swaySocket.isEmpty()) {
            swayPlacement = std::make_unique<SwayPopoverPlacement>(SwayPopoverPlacement::Options{
                .socketPath = swaySocket,
                .pid = QCoreApplication::applicationPid(),
                .ipc = {},
            });
        }
        core::DayClock::Services clock = services.clockServices();
        if (now) {
            clock.now = std::move(now);
        }
        clock.announcer = &announcements;
        delegate = std::make_unique<AppDelegate>(AppDelegate::Parts{
            .clock = clock,
            .bus = bus,
            .desktop = desktop,
            .settingText = [this](std::string_view key) { return services.preferences().textValue(key); },
            .surroundings = surroundings.get(),
            .quit = [] { QCoreApplication::exit(0); },
            .popover = {.steadyNow = [this] { return steady.elapsed(); },
                .afterDelay = {},
                .placeShown = swayPlacement
                    ? std::function<void(QSize)>([this](QSize size) { swayPlacement->placeOpening(size); })
                    : std::function<void(QSize)>(),
                .desktop = popoverDesktop.get()},
            .makePopover = std::move(makePopover),
            .panelItem = {},
            .drawIcon = std::move(drawIcon),
            .afterLaunch = {},
            .currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
        });
        QObject::connect(&announcements, &MomentAnnouncements::openRequested, delegate.get(), &AppDelegate::reopen);
        // Edits of the settings file while we run: the user's, or another tool's.
        QObject::connect(&settingsFile, &platform::SettingsFileWatcher::changed, delegate.get(), [this] {
            services.preferences().forgetWrittenValues();
            delegate->settingsChanged();
        });
    }

    /// First: it starts reading the panel's colour off the screen, which the item's first drawing
    /// waits for, beside the making of the rest.
    const std::unique_ptr<panel::PanelSurroundings> surroundings;
    platform::SystemServices services;
    const platform::ApplicationActiveSource applicationActive;
    const platform::DesktopSettings desktop;
    const std::unique_ptr<PopoverDesktop> popoverDesktop;
    platform::SettingsFileWatcher settingsFile;
    /// The clock's moments as desktop notifications; before the delegate, whose clock tells them.
    MomentAnnouncements announcements;
    QElapsedTimer steady;
    /// Under sway only.
    std::unique_ptr<SwayPopoverPlacement> swayPlacement;
    /// Last: made from all of the above, and gone before them.
    std::unique_ptr<AppDelegate> delegate;
};

RunningApplication::RunningApplication(const QDBusConnection& sessionBus, PopoverFactory makePopover,
    std::function<core::Instant()> now, std::filesystem::path program, panel::IconDrawing drawIcon)
    : m_parts(std::make_unique<Parts>(
        sessionBus, std::move(makePopover), std::move(now), std::move(program), std::move(drawIcon)))
{
    m_parts->delegate->launch();
}

RunningApplication::~RunningApplication() = default;

AppDelegate& RunningApplication::delegate()
{
    return *m_parts->delegate;
}

} // namespace solvane::app
