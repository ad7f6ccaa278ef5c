// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The item as a panel sees it, on a private session bus with a fake watcher and a fake host on
// connections of their own: registration, the properties on the wire, the icon file, the change
// signals, activation, the menu, a panel restart, and leaving the bus.

#include "BusCalls.h"
#include "FakeWatcher.h"
#include "panel/PanelHost.h"
#include "panel/StatusItem.h"
#include "panel/tray/StatusNotifierItem.h"
#include "support/PrivateBus.h"

#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <memory>

using solvane::panel::PanelIcon;
using solvane::panel::StatusNotifierItem;
using solvane::test::callAndWait;
using solvane::test::FakeWatcher;
using solvane::test::kPromptly;

namespace {
// Drives a StatusNotifierItem over a real bus and checks what a host on another connection gets.
// Before each test init() brings the item to the same state: registered with a fake watcher and
// read once by the host, so that later changes are announced at once. Item, watcher and host live
// in one thread, so calls to the item go through callAndWait(), which keeps the event loop
// running; a blocking call would stall the object that has to answer. Tests that expect signals
// first make a round trip, since the reply arrives behind them.
const QString kSni = QStringLiteral("org.kde.StatusNotifierItem");
const QString kMenu = QStringLiteral("com.canonical.dbusmenu");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");
const QString kMenuPath = QStringLiteral("/MenuBar");
constexpr int kWithinASecond = 1'000; // ms: a restarted panel must get the item back at once

/// The marker pixel: off the diagonal so that swapped rows and columns show, semi-transparent so
/// that premultiplied bytes show, channels all different so that a swapped byte order shows.
constexpr QPoint kMarker{3, 7};
const QRgb kMarkerColour = qRgba(0x11, 0x22, 0x33, 0x80);

/// A strip of the given width, 18 px high (×scale), blank but for the marker.
QImage strip(int width, int scale)
{
    // This format keeps colours unpremultiplied, so the marker's channels are stored as given.
    QImage image(width * scale, 18 * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The marker stays a single pixel at each scale, at (3, 7) and at (6, 14); pixmapsOnTheWire()
    // relies on all other bytes being zero.
    image.setPixel(kMarker * scale, kMarkerColour);
    return image;
}

// The width goes into the root and, less 4, into the bar (44 gives 40), so icons of different
// widths have different file contents.
QByteArray svg(int width)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"18\">"
                          "<rect class=\"ColorScheme-Text\" x=\"2\" y=\"6\" width=\"%2\" height=\"6\" "
                          "fill=\"currentColor\"/></svg>")
        .arg(width)
        .arg(width - 4)
        .toUtf8();
}

PanelIcon icon(int width, const QString& label = QStringLiteral("Day 30% elapsed"),
    const QString& tooltip = QStringLiteral("16 h 48 min left"), const QString& panelLabel = QStringLiteral("30%"))
{
    return {.images = {strip(width, 1), strip(width, 2)},
        .symbolicSvg = svg(width),
        .label = panelLabel,
        .labelGuide = QStringLiteral("99%"),
        .accessibleLabel = label,
        .title = label,
        .tooltip = tooltip};
}

/// `base` a minute later: the accessible label and the tooltip name the time left, the title and
/// the pixels are the same.
PanelIcon aMinuteLater(PanelIcon base)
{
    base.accessibleLabel += QStringLiteral(", 16 h 47 min left");
    base.tooltip = QStringLiteral("16 h 47 min left");
    return base;
}

/// `base` with the SVG's fill a hair longer than any of the pixmaps show.
PanelIcon finerSvg(PanelIcon base)
{
    base.symbolicSvg.replace("width=\"40\"", "width=\"40.0001\"");
    return base;
}

/// `base` with one pixel of its 2x pixmap changed.
PanelIcon oneNewPixel(PanelIcon base)
{
    base.images[1].setPixel(0, 0, qRgba(0, 0, 0, 1));
    return base;
}

/// The item as the application draws it for `host` at `second` of a 24-hour day.
PanelIcon drawnAt(const QString& host, int second, bool showPercentage)
{
    static const solvane::panel::StripRenderer renderer;
    constexpr int kDay = 86'400;
    const double fraction = static_cast<double>(second) / kDay;
    const auto percentage = static_cast<std::int64_t>(std::floor(fraction * 100));
    const int minutesLeft = (kDay - second + 59) / 60;
    const solvane::panel::PanelAppearance appearance{
        .ink = {}, .shape = {}, .host = solvane::panel::hostTraitsOf(host.toStdString()), .deviceScale = 1};
    return solvane::panel::panelIcon(renderer, fraction, percentage, minutesLeft, showPercentage, appearance);
}

// One entry of the array, its fields in the order in which they are on the wire.
struct WirePixmap {
    int width = 0;
    int height = 0;
    QByteArray bytes;
};

/// `a(iiay)` read the way a host reads it, without the item's own streaming code.
QList<WirePixmap> readPixmaps(const QDBusArgument& argument)
{
    // Reading moves a position inside the argument although it is const. The begin and end calls
    // must pair up, and afterwards the position is just past the array, where toolTipOnTheWire()
    // reads on.
    QList<WirePixmap> pixmaps;
    argument.beginArray();
    while (!argument.atEnd()) {
        WirePixmap pixmap;
        argument.beginStructure();
        argument >> pixmap.width >> pixmap.height >> pixmap.bytes;
        argument.endStructure();
        pixmaps.append(pixmap);
    }
    argument.endArray();
    return pixmaps;
}

/// The D-Bus signals of one item, in the order the host received them.
class HostSignals : public QObject {
    Q_OBJECT

public:
    HostSignals(QDBusConnection bus, const QString& service) : m_bus(std::move(bus))
    {
        for (const char* name : {"NewIcon", "NewTitle", "NewToolTip", "NewStatus", "XAyatanaNewLabel"}) {
            const QString signal = QString::fromLatin1(name);
            // One slot serves all five names: QDBusConnection takes slots by their text signature,
            // and a slot with a QDBusMessage parameter can ask the message which signal it was.
            QVERIFY(m_bus.connect(service, kItemPath, kSni, signal, this, SLOT(received(QDBusMessage))));
        }
    }

    // Compared as a whole list, so the order counts and a signal sent twice shows.
    QStringList log;

private slots:
    void received(const QDBusMessage& message) { log.append(message.member()); }

private:
    QDBusConnection m_bus;
};
} // namespace

class TestStatusNotifierItem : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registersWithTheWatcher();
    void properties_data();
    void properties();
    void pixmapsOnTheWire();
    void toolTipOnTheWire();
    void symbolicIconFile();
    void changeSignals_data();
    void changeSignals();
    void changesOfTheDay_data();
    void changesOfTheDay();
    void activation_data();
    void activation();
    void activationToken();
    void menuLayout();
    void menuEvents_data();
    void menuEvents();
    void menuRejectsUnknownItems();
    void restartedWatcherGetsTheItemAgain();
    void watcherThatComesLater();
    void leavesTheBusAtStop();
    void secondItemOnTheSamePathFails();

private:
    [[nodiscard]] QVariant property(const QString& name, const QString& interface = kSni) const;
    /// A round trip to the item from the host: the item's signals sent before it have arrived.
    void syncWithItem() const;
    // For an item other than m_item; its replies and signals keep their order in the same way.
    void syncWith(const QString& service) const;

    // First, so that it goes last.
    solvane::test::PrivateBus m_bus;
    QDBusConnection m_host{QString()};
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<FakeWatcher> m_watcher;
    std::unique_ptr<StatusNotifierItem> m_item;
    int m_watchers = 0;
};

void TestStatusNotifierItem::initTestCase()
{
    const QString error = m_bus.startAs("DBUS_SESSION_BUS_ADDRESS");
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    m_host = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("host"));
    QVERIFY(m_host.isConnected());
}

void TestStatusNotifierItem::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // The watcher takes its name before the item starts, so the item finds it there and registers
    // without waiting for one.
    m_watcher = std::make_unique<FakeWatcher>(QStringLiteral("watcher-%1").arg(++m_watchers));
    QVERIFY(m_watcher->start());
    m_item = std::make_unique<StatusNotifierItem>(QDBusConnection::sessionBus(), m_folder->filePath("icons"));
    m_item->setIcon(icon(44));
    // start() returns the text of an error, or nothing when it succeeded.
    QCOMPARE(m_item->start(), std::nullopt);
    QTRY_COMPARE_WITH_TIMEOUT(m_watcher->registrations, QStringList{m_item->serviceName()}, kPromptly);
    // The watcher's answer comes after the watcher has taken the call.
    QTRY_VERIFY_WITH_TIMEOUT(m_item->isRegistered(), kPromptly);
    // A host reads what the item shows as it takes the item in; after that, changes are announced.
    // What was held until then goes out first.
    QVERIFY(property(QStringLiteral("Title")).isValid());
    // Gives the item a turn of the event loop to send what it held. The round trip after it brings
    // those signals past the host, so a HostSignals made later by a test starts with an empty log.
    QCoreApplication::processEvents();
    syncWithItem();
}

void TestStatusNotifierItem::cleanup()
{
    // The reverse of the order in init(): the item is registered with the watcher and keeps its
    // icon file in the folder, so it goes before both. A test may have reset a member already;
    // reset() on null does nothing.
    m_item.reset();
    m_watcher.reset();
    m_folder.reset();
}

QVariant TestStatusNotifierItem::property(const QString& name, const QString& interface) const
{
    QString error;
    // The item answers on two object paths, one for each interface used here, so the interface
    // decides the path.
    const QString path = interface == kSni ? kItemPath : kMenuPath;
    auto value = solvane::test::readProperty(m_host, m_item->serviceName(), path, interface, name, &error);
    // An invalid value is how a failed read shows. The caller's check would say only that it is
    // invalid, so the bus error is printed here.
    if (!value.isValid()) {
        qWarning("reading %s: %s", qUtf8Printable(name), qUtf8Printable(error));
    }
    return value;
}

void TestStatusNotifierItem::syncWithItem() const
{
    // Status is read because it does not count as a host taking the item in:
    // watcherThatComesLater() reads it and still gets no signals, while reading Title there
    // releases them. The reply cannot overtake signals sent before it, as D-Bus keeps the order of
    // messages between two connections.
    QVERIFY(property(QStringLiteral("Status")).isValid());
}

void TestStatusNotifierItem::syncWith(const QString& service) const
{
    QVERIFY(solvane::test::readProperty(m_host, service, kItemPath, kSni, QStringLiteral("Status")).isValid());
}

void TestStatusNotifierItem::registersWithTheWatcher()
{
    // Only the form is fixed: the process id, then a number above zero without leading zeros, as
    // in "-4711-2".
    static const QRegularExpression form(
        QStringLiteral("^org\\.kde\\.StatusNotifierItem-%1-[1-9][0-9]*$").arg(QCoreApplication::applicationPid()));
    QVERIFY2(form.match(m_item->serviceName()).hasMatch(), qPrintable(m_item->serviceName()));
    // The name the watcher got leads a host to the item's own connection.
    const auto owner = m_host.interface()->serviceOwner(m_item->serviceName());
    // The owner is a unique name such as ":1.5". It must be that of the connection the item was
    // given, since hosts send their calls there.
    QCOMPARE(owner.value(), QDBusConnection::sessionBus().baseService());
}

void TestStatusNotifierItem::properties_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("Id") << "Id" << QVariant(QStringLiteral("org.solvane.Solvane"));
    QTest::newRow("Category") << "Category" << QVariant(QStringLiteral("ApplicationStatus"));
    QTest::newRow("Status") << "Status" << QVariant(QStringLiteral("Active"));
    QTest::newRow("Title is the label") << "Title" << QVariant(QStringLiteral("Day 30% elapsed"));
    QTest::newRow("ItemIsMenu") << "ItemIsMenu" << QVariant(false);
    // A signed zero: properties() compares the type as well, so an unsigned one would fail.
    QTest::newRow("WindowId") << "WindowId" << QVariant(0);
    QTest::newRow("Menu") << "Menu" << QVariant::fromValue(QDBusObjectPath(kMenuPath));
    QTest::newRow("XAyatanaLabel") << "XAyatanaLabel" << QVariant(QStringLiteral("30%"));
    QTest::newRow("XAyatanaLabelGuide") << "XAyatanaLabelGuide" << QVariant(QStringLiteral("99%"));
}

void TestStatusNotifierItem::properties()
{
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    const QVariant value = property(name);
    // QVariant compares numbers across types, so int 0 equals uint 0. The type is checked first
    // because it decides the signature a host sees.
    QCOMPARE(value.metaType(), expected.metaType());
    QCOMPARE(value, expected);
}

void TestStatusNotifierItem::pixmapsOnTheWire()
{
    const auto value = property(QStringLiteral("IconPixmap"));
    // Qt has no ready type for this structure, so it arrives as an argument still to be read.
    QVERIFY(value.canConvert<QDBusArgument>());
    const auto argument = value.value<QDBusArgument>();
    QCOMPARE(argument.currentSignature(), QStringLiteral("a(iiay)"));
    const auto pixmaps = readPixmaps(argument);
    QCOMPARE(pixmaps.size(), 2);

    for (int scale : {1, 2}) {
        // icon() lists the plain image first and the double one second, so scale 1 is at index 0.
        const auto& pixmap = pixmaps[scale - 1];
        QCOMPARE(pixmap.width, 44 * scale);
        QCOMPARE(pixmap.height, 18 * scale);
        // Four bytes a pixel and no padding between rows: 44 × 18 gives 3168 bytes, 88 × 36 gives
        // 12672.
        QCOMPARE(pixmap.bytes.size(), qsizetype{4} * pixmap.width * pixmap.height);
        // Alpha first, then red, green, blue: network byte order of 0xAARRGGBB.
        const QPoint at = kMarker * scale;
        // Rows come one after the other: at scale 1 the marker is pixel 7 × 44 + 3 = 311, byte
        // 1244; at scale 2 it is pixel 14 × 88 + 6 = 1238, byte 4952.
        const auto offset = qsizetype{4} * (at.y() * pixmap.width + at.x());
        // Premultiplied by the alpha of 0x80, the colour bytes would be about 09 11 1a instead.
        QCOMPARE(pixmap.bytes.mid(offset, 4), QByteArray::fromHex("80112233"));
        // None of the marker's four bytes is zero, so exactly four bytes of the whole pixmap may
        // differ from zero.
        QCOMPARE(pixmap.bytes.count('\0'), pixmap.bytes.size() - 4);
    }
}

void TestStatusNotifierItem::toolTipOnTheWire()
{
    const auto argument = property(QStringLiteral("ToolTip")).value<QDBusArgument>();
    QCOMPARE(argument.currentSignature(), QStringLiteral("(sa(iiay)ss)"));
    QString iconName;
    QString title;
    QString description;
    argument.beginStructure();
    // The fields can only be read in the order of the signature. The icon name is read to get past
    // it and is not compared.
    argument >> iconName;
    const auto pixmaps = readPixmaps(argument);
    argument >> title >> description;
    argument.endStructure();
    QCOMPARE(title, QStringLiteral("16 h 48 min left"));
    QCOMPARE(description, QString());
    QVERIFY(pixmaps.isEmpty());
}

void TestStatusNotifierItem::symbolicIconFile()
{
    const QString folder = property(QStringLiteral("IconThemePath")).toString();
    const QString name = property(QStringLiteral("IconName")).toString();
    QCOMPARE(folder, m_folder->filePath("icons"));
    QVERIFY(!name.isEmpty());
    // Nothing for the group or others (Qt's 0x0077 is their six bits).
    QCOMPARE(QFileInfo(folder).permissions() & QFile::Permissions(0x0077), QFile::Permissions());

    QFile file(folder + '/' + name + ".svg");
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray text = file.readAll();
    // The file holds the bytes handed to setIcon(), unaltered.
    QCOMPARE(text, svg(44));
    QXmlStreamReader xml(text);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QStringLiteral("svg"));
    QCOMPARE(xml.attributes().value("width"), QStringLiteral("44"));
    // Reads on to the end, since an error behind the root's opening tag shows only when the reader
    // gets there.
    while (!xml.atEnd()) {
        xml.readNext();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    // Pixmaps alone, for hosts that blur an SVG: no name, and the file is gone.
    PanelIcon pixmapsOnly = icon(44);
    pixmapsOnly.symbolicSvg.clear();
    // setIcon() on a started item takes effect at once, so the next read must already give the new
    // state.
    m_item->setIcon(pixmapsOnly);
    QCOMPARE(property(QStringLiteral("IconName")).toString(), QString());
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
}

void TestStatusNotifierItem::changeSignals_data()
{
    QTest::addColumn<PanelIcon>("next");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("newFile");

    QTest::newRow("identical icon") << icon(44) << QStringList{} << false;
    QTest::newRow("new image") << icon(50) << QStringList{"NewIcon"} << true;
    QTest::newRow("a minute: the tooltip alone") << aMinuteLater(icon(44)) << QStringList{"NewToolTip"} << false;
    QTest::newRow("an SVG finer than its pixmaps") << finerSvg(icon(44)) << QStringList{} << false;
    QTest::newRow("one pixel of one pixmap") << oneNewPixel(icon(44)) << QStringList{"NewIcon"} << true;
    QTest::newRow("new label") << icon(44, "Day 31% elapsed") << QStringList{"NewTitle"} << false;
    QTest::newRow("new tooltip") << icon(44, "Day 30% elapsed", "16 h 47 min left") << QStringList{"NewToolTip"}
                                 << false;
    QTest::newRow("new panel label") << icon(44, "Day 30% elapsed", "16 h 48 min left", "31%")
                                     << QStringList{"XAyatanaNewLabel"} << false;
    QTest::newRow("all new") << icon(39, "Day 31% elapsed", "16 h 47 min left", "31%")
                             << QStringList{"NewIcon", "NewTitle", "NewToolTip", "XAyatanaNewLabel"} << true;
}

void TestStatusNotifierItem::changeSignals()
{
    QFETCH(PanelIcon, next);
    QFETCH(QStringList, expected);
    QFETCH(bool, newFile);

    HostSignals received(m_host, m_item->serviceName());
    const QString before = property(QStringLiteral("IconName")).toString();
    const QString folder = m_folder->filePath("icons");

    m_item->setIcon(next);
    syncWithItem();
    QCOMPARE(received.log, expected);

    const QString after = property(QStringLiteral("IconName")).toString();
    QCOMPARE(after != before, newFile);
    QCOMPARE(property(QStringLiteral("Title")).toString(), next.title);
    // Only the current file is kept.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{after + ".svg"});
}

void TestStatusNotifierItem::changesOfTheDay_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("from"); // s since midnight
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("showPercentage");
    QTest::addColumn<QStringList>("expected");

    // 10:00 is 41.67 % of the day; 42 % begins at 10:04:48.
    const int ten = 36'000;
    const QStringList minute{"NewIcon", "NewToolTip"};
    const QStringList percent{"NewIcon", "NewTitle", "NewToolTip"};
    for (const char* host : {"xfce4-panel", "kded5", "waybar", "my-own-bar"}) {
        // With the popover open the day is redrawn every second: the panel is told only when a
        // pixmap shows it. One pixmap of 24 px or less shows it after several seconds; at every
        // size up to 64 px, most seconds change one: the first second that changes none.
        int second = ten;
        while (drawnAt(host, second + 1, true).images != drawnAt(host, second, true).images) {
            ++second;
        }
        QTest::addRow("%s: a second", host) << host << second << second + 1 << true << QStringList{};
        QTest::addRow("%s: a minute", host) << host << ten << ten + 60 << true << minute;
        QTest::addRow("%s: a whole percent", host) << host << ten + 240 << ten + 300 << true << percent;
        QTest::addRow("%s: a minute, no percentage", host) << host << ten << ten + 60 << false << minute;
    }
    QTest::newRow("GNOME Shell: a whole percent, as the label")
        << "gnome-shell" << ten + 240 << ten + 300 << true
        << QStringList{"NewIcon", "NewTitle", "NewToolTip", "XAyatanaNewLabel"};
}

// What the panel is told as the day goes by, each change once and only what changed: every
// signal costs each host a fetch of the whole item.
void TestStatusNotifierItem::changesOfTheDay()
{
    QFETCH(QString, host);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, showPercentage);

    m_item->setIcon(drawnAt(host, from, showPercentage));
    syncWithItem();
    HostSignals received(m_host, m_item->serviceName());
    const PanelIcon next = drawnAt(host, to, showPercentage);
    m_item->setIcon(next);
    syncWithItem();
    QTEST(received.log, "expected");
    if (from + 1 == to) {
        QVERIFY2(next.symbolicSvg.isEmpty() || next.symbolicSvg != drawnAt(host, from, showPercentage).symbolicSvg,
            "a second moves the SVG's fill");
    }
    // What the host fetches then is the new moment, whatever it was told.
    QCOMPARE(property(QStringLiteral("Title")).toString(), next.title);
    QCOMPARE(readPixmaps(property(QStringLiteral("IconPixmap")).value<QDBusArgument>()).size(), next.images.size());
}

void TestStatusNotifierItem::activation_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QPoint>("point");

    QTest::newRow("click") << "Activate" << QPoint(1203, 14);
    QTest::newRow("middle click") << "SecondaryActivate" << QPoint(640, 1065);
    // Points are signed: a screen to the left of the primary one has negative x, and the value
    // must arrive unclamped.
    QTest::newRow("screen left of the primary") << "Activate" << QPoint(-1700, 12);
}

void TestStatusNotifierItem::activation()
{
    QFETCH(QString, method);
    QFETCH(QPoint, point);

    QSignalSpy activated(m_item.get(), &StatusNotifierItem::activated);
    // Activate and SecondaryActivate both end in the same signal with the same point. The item
    // emits it before its reply reaches the host, so the spy needs no wait of its own.
    const auto reply = callAndWait(m_host, m_item->serviceName(), kItemPath, kSni, method, {point.x(), point.y()});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated.at(0).at(0).toPoint(), point);
}

void TestStatusNotifierItem::activationToken()
{
    const auto reply = callAndWait(m_host, m_item->serviceName(), kItemPath, kSni,
        QStringLiteral("ProvideXdgActivationToken"), {QStringLiteral("token-7")});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(m_item->takeActivationToken(), QStringLiteral("token-7"));
    QCOMPARE(m_item->takeActivationToken(), QString()); // good for one activation only
}

void TestStatusNotifierItem::menuLayout()
{
    QCOMPARE(property(QStringLiteral("Version"), kMenu), QVariant(3u));

    // Asks for the root, 0, with its children to any depth (-1); the empty list asks for all
    // properties.
    const auto reply = callAndWait(
        m_host, m_item->serviceName(), kMenuPath, kMenu, QStringLiteral("GetLayout"), {0, -1, QStringList{}});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(reply.signature(), QStringLiteral("u(ia{sv}av)"));

    // The first argument is the layout's revision number; the tree is the second.
    const auto root = reply.arguments().at(1).value<QDBusArgument>();
    int rootId = -1;
    QVariantMap rootProperties;
    QStringList labels;
    QList<int> ids;
    root.beginStructure();
    root >> rootId >> rootProperties;
    root.beginArray();
    while (!root.atEnd()) {
        // Each child is packed in a variant that holds a structure of the same form as the root.
        // It has to be unpacked first and then read as an argument with a position of its own.
        QDBusVariant child;
        root >> child;
        const auto item = child.variant().value<QDBusArgument>();
        int id = -1;
        QVariantMap itemProperties;
        item.beginStructure();
        item >> id >> itemProperties;
        // The child's own list of children is left unread; ending the structure skips what remains
        // of it.
        item.endStructure();
        ids.append(id);
        labels.append(itemProperties.value("label").toString());
    }
    root.endArray();
    root.endStructure();

    QCOMPARE(rootId, 0);
    QCOMPARE(rootProperties.value("children-display").toString(), QStringLiteral("submenu"));
    QCOMPARE(labels, (QStringList{"Open Solvane", "Quit Solvane"}));
    QCOMPARE(ids.size(), 2);
    // Zero is the root's id, so an entry with that id could not be told from it.
    QVERIFY(ids[0] != ids[1] && ids[0] > 0 && ids[1] > 0);
}

void TestStatusNotifierItem::menuEvents_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("opens");
    QTest::addColumn<int>("quits");

    QTest::newRow("open clicked") << "Event" << 1 << "clicked" << 1 << 0;
    QTest::newRow("quit clicked") << "Event" << 2 << "clicked" << 0 << 1;
    // Only a click acts: hovering over the entry gets a normal reply and emits neither signal.
    QTest::newRow("quit hovered") << "Event" << 2 << "hovered" << 0 << 0;
    QTest::newRow("quit clicked in a group") << "EventGroup" << 2 << "clicked" << 0 << 1;
    // The root is a known id, so hosts that announce the opening of the menu get a reply and not
    // an error.
    QTest::newRow("root opened") << "Event" << 0 << "opened" << 0 << 0;
}

void TestStatusNotifierItem::menuEvents()
{
    QFETCH(QString, method);
    QFETCH(int, id);
    QFETCH(QString, event);
    QFETCH(int, opens);
    QFETCH(int, quits);

    QSignalSpy openSpy(m_item.get(), &StatusNotifierItem::openRequested);
    QSignalSpy quitSpy(m_item.get(), &StatusNotifierItem::quitRequested);
    const QVariant data = QVariant::fromValue(QDBusVariant(QString()));
    const uint timestamp = 42;

    QDBusMessage reply;
    if (method == "Event") {
        reply = callAndWait(m_host, m_item->serviceName(), kMenuPath, kMenu, method, {id, event, data, timestamp});
    } else {
        // A group of one event. Its values are typed in the structure, where the plain call relies
        // on the type of each QVariant for the signature.
        const solvane::panel::DBusMenuEvents group{{id, event, QDBusVariant(QString()), timestamp}};
        reply = callAndWait(m_host, m_item->serviceName(), kMenuPath, kMenu, method, {QVariant::fromValue(group)});
        // EventGroup answers with a list of integers, where Event has no such value to give.
        QCOMPARE(reply.signature(), QStringLiteral("ai"));
    }
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(openSpy.size(), opens);
    QCOMPARE(quitSpy.size(), quits);
}

void TestStatusNotifierItem::menuRejectsUnknownItems()
{
    const QString service = m_item->serviceName();
    // The menu has the ids 0, 1 and 2, so 7 is unknown to it; the error must name the id that was
    // asked for.
    const auto layout = callAndWait(m_host, service, kMenuPath, kMenu, "GetLayout", {7, -1, QStringList{}});
    QCOMPARE(layout.type(), QDBusMessage::ErrorMessage);
    QVERIFY2(layout.errorMessage().contains('7'), qPrintable(layout.errorMessage()));

    const auto event = callAndWait(
        m_host, service, kMenuPath, kMenu, "Event", {7, "clicked", QVariant::fromValue(QDBusVariant(0)), 0u});
    QCOMPARE(event.type(), QDBusMessage::ErrorMessage);
}

void TestStatusNotifierItem::restartedWatcherGetsTheItemAgain()
{
    m_watcher.reset(); // the panel goes away
    // The item must have noticed the loss before the next watcher comes; otherwise isRegistered()
    // below could still be true from the first one.
    QTRY_VERIFY_WITH_TIMEOUT(!m_item->isRegistered(), kPromptly);

    // A new watcher starts with an empty list, so the one entry expected below can only come from
    // a fresh registration.
    auto restarted = std::make_unique<FakeWatcher>(QStringLiteral("watcher-%1").arg(++m_watchers));
    QVERIFY(restarted->start());
    QTRY_COMPARE_WITH_TIMEOUT(restarted->registrations, QStringList{m_item->serviceName()}, kWithinASecond);
    QTRY_VERIFY_WITH_TIMEOUT(m_item->isRegistered(), kPromptly);
    // Keeps the new watcher on the bus until cleanup() takes it down after the item.
    m_watcher = std::move(restarted);
}

void TestStatusNotifierItem::watcherThatComesLater()
{
    m_watcher.reset();
    // Creating a second item beside m_item works because the object paths are taken in start(),
    // not in the constructor. Only early.start() has to wait until m_item is gone.
    StatusNotifierItem early(QDBusConnection::sessionBus(), m_folder->filePath("early"));
    m_item.reset(); // frees the object paths
    QSignalSpy failed(&early, &StatusNotifierItem::registrationFailed);
    QCOMPARE(early.start(), std::nullopt);
    QVERIFY(!early.isRegistered());

    // Changes before any watcher has accepted the item are not announced yet: a host that hears of
    // them before its watcher's answer may drop the item.
    HostSignals received(m_host, early.serviceName());
    // The first icon fills all four parts, and the second changes the image, title and SVG again.
    // Held changes are merged, so NewIcon and NewTitle are still expected once each.
    early.setIcon(icon(44));
    early.setIcon(icon(50, "Day 31% elapsed"));
    syncWith(early.serviceName());
    QCOMPARE(received.log, QStringList());

    FakeWatcher watcher(QStringLiteral("watcher-%1").arg(++m_watchers));
    QVERIFY(watcher.start());
    QTRY_COMPARE_WITH_TIMEOUT(watcher.registrations, QStringList{early.serviceName()}, kPromptly);
    QVERIFY(failed.isEmpty()); // no watcher at the start is no failure
    // Accepted, but no host has read it yet: still nothing. Once one has, each held change once.
    QTRY_VERIFY_WITH_TIMEOUT(early.isRegistered(), kPromptly);
    // Reads Status only, which must not release the held signals.
    syncWith(early.serviceName());
    QCOMPARE(received.log, QStringList());
    QVERIFY(
        solvane::test::readProperty(m_host, early.serviceName(), kItemPath, kSni, QStringLiteral("Title")).isValid());
    // NewToolTip and XAyatanaNewLabel stem from the first icon alone, as the second left both as
    // they were; a held change is not dropped when a later icon does not touch it.
    QTRY_COMPARE_WITH_TIMEOUT(
        received.log, (QStringList{"NewIcon", "NewTitle", "NewToolTip", "XAyatanaNewLabel"}), kPromptly);
}

void TestStatusNotifierItem::leavesTheBusAtStop()
{
    // Both names are noted while the item runs, to look for them after stop().
    const QString service = m_item->serviceName();
    const QString file = m_folder->filePath("icons") + '/' + m_item->iconName() + ".svg";
    QVERIFY(QFile::exists(file));

    // NameOwnerChanged, as hosts watch it; the round trip makes sure the daemon has the match.
    QDBusServiceWatcher watch(service, m_host, QDBusServiceWatcher::WatchForUnregistration);
    QSignalSpy released(&watch, &QDBusServiceWatcher::serviceUnregistered);
    syncWithItem();
    m_item->stop();
    // Waits for the daemon's own notice that the name is free, so the two checks after it cannot
    // run too early.
    QVERIFY(released.wait(kPromptly));
    QCOMPARE(released.at(0).at(0).toString(), service);
    QVERIFY(!m_host.interface()->isServiceRegistered(service).value());
    QVERIFY(!QFile::exists(file));
}

void TestStatusNotifierItem::secondItemOnTheSamePathFails()
{
    // Both items use the session bus connection, and a path on a connection can belong to one
    // object only, so this start must fail.
    StatusNotifierItem second(QDBusConnection::sessionBus(), m_folder->filePath("second"));
    const auto error = second.start();
    QVERIFY(error.has_value());
    QVERIFY2(error->contains("/StatusNotifierItem"), qPrintable(*error));
    QVERIFY(!second.isStarted());
    // A failed start leaves no service name behind; hosts that look for items by name would
    // otherwise find one that cannot answer.
    QVERIFY(!m_host.interface()->isServiceRegistered(second.serviceName()).value());
    // The first item is untouched.
    QCOMPARE(property(QStringLiteral("Id")).toString(), QStringLiteral("org.solvane.Solvane"));
}

// A GUI application: the moments of the day are drawn with the desktop's font.
QTEST_MAIN(TestStatusNotifierItem)
#include "tst_statusnotifieritem.moc"
