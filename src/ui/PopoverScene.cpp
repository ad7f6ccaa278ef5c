// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "ui/PopoverScene.h"

#include "ui/PopoverWindowAccessible.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>

#include <utility>

namespace solvane::ui {

namespace {
// Creates the popover's QML item inside a caller's window and keeps its colours and motion flag in
// step with the application. The constructor registers the icon provider and starts watching the
// application object; load() then creates the item and calls applyPalette(), which the event
// filter calls again on a palette change. Both applyPalette() and setReduceMotion() reach the item
// through m_view, which stays null until load() succeeds.
constexpr auto kProviderId = "solvane";
constexpr auto kIconId = "application-icon";

/// The application's window icon, at the size the image asks for (64 points at the screen's
/// density), so a themed or scalable icon is drawn sharp rather than scaled from one size.
class ApplicationIconProvider final : public QQuickImageProvider {
public:
    ApplicationIconProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) { }

    QPixmap requestPixmap(const QString& /*id*/, QSize* size, const QSize& requestedSize) override
    {
        const QSize wanted = requestedSize.isValid() ? requestedSize : QSize(256, 256);
        QPixmap pixmap = QGuiApplication::windowIcon().pixmap(wanted);
        // The icon may have nothing as large as was asked for, so the size reported is the
        // pixmap's own.
        if (size != nullptr) {
            *size = pixmap.size();
        }
        return pixmap;
    }
};
} // namespace

PopoverScene::PopoverScene(QQmlEngine& engine, ClockBridge& bridge, QObject* parent)
    : QObject(parent), m_engine(engine), m_bridge(bridge)
{
    if (m_engine.imageProvider(QLatin1String(kProviderId)) == nullptr) {
        // The engine owns the provider from here on.
        m_engine.addImageProvider(QLatin1String(kProviderId), new ApplicationIconProvider);
    }
    QGuiApplication::instance()->installEventFilter(this);
}

bool PopoverScene::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on the application object sees the events of every object in its thread, hence the
    // check of `watched`.
    if (watched == QGuiApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) {
        applyPalette();
    }
    return QObject::eventFilter(watched, event);
}

void PopoverScene::applyPalette()
{
    if (!m_view) {
        return;
    }
    // The view's `palette` is a QML palette object; its colour properties are named after the roles.
    auto* palette = m_view->property("palette").value<QObject*>();
    if (palette == nullptr) {
        return;
    }
    const QPalette source = QGuiApplication::palette();
    static constexpr std::pair<const char*, QPalette::ColorRole> roles[] = {
        {"window", QPalette::Window},
        {"windowText", QPalette::WindowText},
        {"base", QPalette::Base},
        {"text", QPalette::Text},
        {"button", QPalette::Button},
        {"buttonText", QPalette::ButtonText},
        {"highlight", QPalette::Highlight},
        {"highlightedText", QPalette::HighlightedText},
        {"link", QPalette::Link},
        {"toolTipBase", QPalette::ToolTipBase},
        {"toolTipText", QPalette::ToolTipText},
        {"placeholderText", QPalette::PlaceholderText},
    };
    // Only the roles that differ: each assignment spreads through every item of the view, and at
    // the first opening the view has the application's colours already (3-4 ms of it).
    for (const auto& [name, role] : roles) {
        const QColor colour = source.color(QPalette::Active, role);
        if (palette->property(name).value<QColor>() != colour) {
            palette->setProperty(name, colour);
        }
    }
}

PopoverScene::~PopoverScene()
{
    // setParentItem() in load() sets the visual parent, not the owner, so the scene deletes the
    // item; if it is already gone, the QPointer is null and nothing happens.
    delete m_view;
}

QUrl PopoverScene::applicationIconSource()
{
    if (QGuiApplication::windowIcon().isNull()) {
        return {};
    }
    // The first part must be the name the provider was registered under, or the engine cannot find
    // it; requestPixmap() ignores the second.
    return QUrl(QStringLiteral("image://%1/%2").arg(QLatin1String(kProviderId), QLatin1String(kIconId)));
}

QString PopoverScene::load(QQuickWindow& window)
{
    if (m_view) {
        return {};
    }
    m_component = std::make_unique<QQmlComponent>(&m_engine);
    // Through the module's import, as any QML user of it would.
    m_component->setData("import Solvane\nPopoverView {}\n", QUrl(QStringLiteral("qrc:/solvane/popover.qml")));
    if (m_component->isError()) {
        return m_component->errorString();
    }
    const QVariantMap properties{
        {QStringLiteral("clock"), QVariant::fromValue(&m_bridge)},
        {QStringLiteral("reduceMotion"), m_reduceMotion},
        {QStringLiteral("iconSource"), applicationIconSource()},
    };
    QObject* object = m_component->createWithInitialProperties(properties);
    auto* view = qobject_cast<QQuickItem*>(object);
    if (view == nullptr) {
        delete object;
        return m_component->errorString();
    }
    // The window's node says the day's state as its description, following it as it changes.
    setAccessibleDescription(window, m_bridge.spokenState());
    connect(&m_bridge, &ClockBridge::snapshotChanged, this, [this, target = QPointer<QQuickWindow>(&window)] {
        if (target) {
            setAccessibleDescription(*target, m_bridge.spokenState());
        }
    });
    view->setParentItem(window.contentItem());
    m_view = view;
    applyPalette();
    return {};
}

void PopoverScene::setReduceMotion(bool reduce)
{
    m_reduceMotion = reduce;
    if (m_view) {
        m_view->setProperty("reduceMotion", reduce);
    }
}

} // namespace solvane::ui
