// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Which form the panel item takes: our own item when a watcher is on the bus, nothing when there
// is neither a watcher nor a tray (updates then show nothing), and the move from the tray icon to
// our own item when a panel with a watcher starts later.

#include "BusCalls.h"
#include "FakeWatcher.h"
#include "panel/tray/PanelItem.h"
#include "panel/tray/StatusNotifierItem.h"
#include "panel/tray/TrayDBusTypes.h"
#include "support/PrivateBus.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using solvane::panel::PanelIcon;
using solvane::panel::PanelItem;
using solvane::test::callAndWait;
using solvane::test::FakeWatcher;
using solvane::test::kPromptly;

namespace {
const QString kSni = QStringLiteral("org.kde.StatusNotifierItem");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");

PanelIcon icon(const QString& label)
{
    QImage image(44, 18, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QImage image2x(88, 36, QImage::Format_ARGB32);
    image2x.fill(Qt::black);
    return {.images = {image, image2x},
        .symbolicSvg = QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"/>"),
        .label = {},
        .labelGuide = {},
        .accessibleLabel = label,
        .title = label,
        .tooltip = label};
}

/// The warnings since the last install of keepWarnings.
QStringList g_warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text)
{
    if (type == QtWarningMsg) {
        g_warnings.append(text);
    }
}

/// The items on the bus, as a host without a watcher could find them.
QStringList itemsOnTheBus()
{
    return QDBusConnection::sessionBus().interface()->registeredServiceNames().value().filter(
        QStringLiteral("org.kde.StatusNotifierItem-"));
}
} // namespace

class TestPanelItem : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingWithoutWatcherOrTray();
    void statusNotifierItemWithWatcher();
    void itemWhenAWatcherComesLater();
    void trayIconGivesWayToTheWatcher();
    void intentsFromTheItem();
    void noTooltipWhileHeld();
    void hideTakesTheItemOff();
    void refusalShownEscaped();

private:
    /// The watcher runs in this process: it is the host named here.
    [[nodiscard]] static std::function<QString(quint32)> processNames()
    {
        return [](quint32 pid) {
            return pid == QCoreApplication::applicationPid() ? QStringLiteral("waybar") : QStringLiteral("stranger");
        };
    }
    [[nodiscard]] PanelItem::Options options(bool tray) const
    {
        return {m_folder->filePath("icons"), [tray] { return tray; }, processNames()};
    }
    /// The tooltip's text (its title) that the item on the bus under `service` shows a host.
    [[nodiscard]] QString tooltip(const QString& service) const
    {
        const auto argument = solvane::test::readProperty(m_host, service, kItemPath, kSni, QStringLiteral("ToolTip"))
                                  .value<QDBusArgument>();
        solvane::panel::SniToolTip read;
        argument >> read;
        return read.title;
    }
    /// The title the item on the bus under `service` shows a host.
    [[nodiscard]] QString title(const QString& service) const
    {
        return solvane::test::readProperty(m_host, service, kItemPath, kSni, QStringLiteral("Title")).toString();
    }

    // First, so that it goes last.
    solvane::test::PrivateBus m_bus;
    QDBusConnection m_host{QString()};
    std::unique_ptr<QTemporaryDir> m_folder;
    int m_watchers = 0;
};

void TestPanelItem::initTestCase()
{
    const QString error = m_bus.startAs("DBUS_SESSION_BUS_ADDRESS");
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    m_host = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("host"));
}

void TestPanelItem::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestPanelItem::cleanup()
{
    m_folder.reset();
}

void TestPanelItem::nothingWithoutWatcherOrTray()
{
    // The offscreen platform has no tray: this is the real check, not an injected one.
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    PanelItem item(QDBusConnection::sessionBus(), {m_folder->filePath("icons"), {}, processNames()});
    item.show(icon("Day 30% elapsed"));
    item.update(icon("Day 31% elapsed"));

    QCOMPARE(item.kind(), PanelItem::Kind::none);
    QVERIFY(!item.hasItem());
    QCOMPARE(itemsOnTheBus(), QStringList());
    QVERIFY(!QDir(m_folder->filePath("icons")).exists());
}

void TestPanelItem::statusNotifierItemWithWatcher()
{
    FakeWatcher watcher(QStringLiteral("watcher-%1").arg(++m_watchers));
    QVERIFY(watcher.start());
    PanelItem item(QDBusConnection::sessionBus(), options(true));
    item.show(icon("Day 30% elapsed"));

    QCOMPARE(item.kind(), PanelItem::Kind::statusNotifierItem);
    QVERIFY(item.hasItem());
    QTRY_COMPARE_WITH_TIMEOUT(watcher.registrations.size(), 1, kPromptly);
    const QString service = watcher.registrations.constFirst();
    // The name it registered is the one it holds on the bus.
    QCOMPARE(itemsOnTheBus(), QStringList{service});
    QCOMPARE(title(service), QStringLiteral("Day 30% elapsed"));

    item.update(icon("Day 31% elapsed"));
    QCOMPARE(title(service), QStringLiteral("Day 31% elapsed"));

    // The host is the process that owns the watcher, as the bus tells it.
    QTRY_COMPARE_WITH_TIMEOUT(item.hostProcess(), QStringLiteral("waybar"), kPromptly);
    // A tray icon is nobody's item on the bus.
    item.hide();
    QCOMPARE(item.hostProcess(), QString());
}

void TestPanelItem::itemWhenAWatcherComesLater()
{
    PanelItem item(QDBusConnection::sessionBus(), options(false));
    QSignalSpy kinds(&item, &PanelItem::kindChanged);
    item.show(icon("Day 30% elapsed"));
    item.update(icon("Day 31% elapsed"));
    QVERIFY(!item.hasItem());

    FakeWatcher watcher(QStringLiteral("watcher-%1").arg(++m_watchers));
    QVERIFY(watcher.start());
    QVERIFY(kinds.wait(kPromptly));
    QCOMPARE(item.kind(), PanelItem::Kind::statusNotifierItem);
    QTRY_COMPARE_WITH_TIMEOUT(watcher.registrations.size(), 1, kPromptly);
    // The item appears with what the last update gave, not the first icon.
    QCOMPARE(title(watcher.registrations.constFirst()), QStringLiteral("Day 31% elapsed"));
}

void TestPanelItem::trayIconGivesWayToTheWatcher()
{
    PanelItem item(QDBusConnection::sessionBus(), options(true));
    QSignalSpy kinds(&item, &PanelItem::kindChanged);
    item.show(icon("Day 30% elapsed"));
    QCOMPARE(item.kind(), PanelItem::Kind::trayIcon);
    QVERIFY(item.hasItem());
    QCOMPARE(itemsOnTheBus(), QStringList());

    FakeWatcher watcher(QStringLiteral("watcher-%1").arg(++m_watchers));
    QVERIFY(watcher.start());
    QTRY_COMPARE_WITH_TIMEOUT(item.kind(), PanelItem::Kind::statusNotifierItem, kPromptly);
    QTRY_COMPARE_WITH_TIMEOUT(watcher.registrations.size(), 1, kPromptly);
    QCOMPARE(kinds.size(), 2);
}

void TestPanelItem::intentsFromTheItem()
{
    FakeWatcher watcher(QStringLiteral("watcher-%1").arg(++m_watchers));
    QVERIFY(watcher.start());
    PanelItem item(QDBusConnection::sessionBus(), options(false));
    item.show(icon("Day 30% elapsed"));
    QTRY_COMPARE_WITH_TIMEOUT(watcher.registrations.size(), 1, kPromptly);
    const QString service = watcher.registrations.constFirst();
    QSignalSpy activated(&item, &PanelItem::activated);
    QSignalSpy quit(&item, &PanelItem::quitRequested);

    callAndWait(m_host, service, kItemPath, kSni, QStringLiteral("ProvideXdgActivationToken"), {QStringLiteral("t1")});
    callAndWait(m_host, service, kItemPath, kSni, QStringLiteral("Activate"), {820, 30});
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated.at(0).at(0).toPoint(), QPoint(820, 30));
    QCOMPARE(item.takeActivationToken(), QStringLiteral("t1"));

    // The menu's "Open" has no point of its own (the pointer is on the host's menu then): it asks
    // for the popover without one, for the application to place it by the panel.
    QSignalSpy openRequested(&item, &PanelItem::openRequested);
    const auto click = [&](int id) {
        return callAndWait(m_host, service, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
            QStringLiteral("Event"), {id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
    };
    QCOMPARE(click(1).type(), QDBusMessage::ReplyMessage);
    QCOMPARE(openRequested.size(), 1);
    QCOMPARE(activated.size(), 1);
    QCOMPARE(click(2).type(), QDBusMessage::ReplyMessage);
    QCOMPARE(quit.size(), 1);
}

// While the popover is open the item shows no tooltip (xfce4-panel's would lie over the popover),
// and updates in the meantime keep it empty; released, the latest one shows.
void TestPanelItem::noTooltipWhileHeld()
{
    FakeWatcher watcher(QStringLiteral("watcher-%1").arg(++m_watchers));
    QVERIFY(watcher.start());
    PanelItem item(QDBusConnection::sessionBus(), options(false));
    item.show(icon("Day 30% elapsed"));
    QTRY_COMPARE_WITH_TIMEOUT(watcher.registrations.size(), 1, kPromptly);
    const QString service = watcher.registrations.constFirst();
    QCOMPARE(tooltip(service), QStringLiteral("Day 30% elapsed"));

    item.holdTooltip(true);
    QCOMPARE(tooltip(service), QString());
    item.update(icon("Day 31% elapsed"));
    QCOMPARE(tooltip(service), QString());
    QCOMPARE(title(service), QStringLiteral("Day 31% elapsed"));
    item.holdTooltip(false);
    QCOMPARE(tooltip(service), QStringLiteral("Day 31% elapsed"));
}

void TestPanelItem::hideTakesTheItemOff()
{
    FakeWatcher watcher(QStringLiteral("watcher-%1").arg(++m_watchers));
    QVERIFY(watcher.start());
    auto item = std::make_unique<PanelItem>(QDBusConnection::sessionBus(), options(false));
    item->show(icon("Day 30% elapsed"));
    QCOMPARE(itemsOnTheBus().size(), 1);

    item->hide();
    QVERIFY(!item->hasItem());
    QCOMPARE(itemsOnTheBus(), QStringList());
    QCOMPARE(QDir(m_folder->filePath("icons")).entryList(QDir::Files), QStringList());
    item->update(icon("Day 31% elapsed")); // no item: nothing comes back
    QCOMPARE(itemsOnTheBus(), QStringList());
}

// The watcher is whichever process of the user's took its name: the text of its refusal reaches
// the terminal only with controls, C1 ones too, escaped.
void TestPanelItem::refusalShownEscaped()
{
    FakeWatcher watcher(QStringLiteral("watcher-%1").arg(++m_watchers));
    watcher.refusal = QString::fromUtf8("not now\x1b]0;owned\x07\xc2\x9bK");
    QVERIFY(watcher.start());
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    {
        PanelItem item(QDBusConnection::sessionBus(), options(true));
        item.show(icon("Day 30% elapsed"));
        QVERIFY(QTest::qWaitFor(
            [] { return !g_warnings.filter(QStringLiteral("refused the item")).isEmpty(); }, kPromptly));
    }
    qInstallMessageHandler(previous);
    const QStringList refusals = g_warnings.filter(QStringLiteral("refused the item"));
    QCOMPARE(refusals.size(), 1);
    const QString& warning = refusals.front();
    QVERIFY2(warning.contains(QStringLiteral("not now")), qPrintable(warning));
    for (const QChar c : warning) {
        QVERIFY2(c.unicode() >= 0x20 && (c.unicode() < 0x7f || c.unicode() > 0x9f),
            qPrintable(QStringLiteral("U+%1 in the warning").arg(c.unicode(), 4, 16, QLatin1Char('0'))));
    }
}

QTEST_MAIN(TestPanelItem)
#include "tst_panelitem.moc"
