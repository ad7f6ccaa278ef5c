// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "ui/PopoverWindowAccessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

namespace solvane::ui {
namespace {

/// The window's dynamic property that holds its description: how the factory knows the window,
/// and where the node reads the text afresh each time.
constexpr const char* kDescriptionProperty = "_solvane_accessibleDescription";

/// The item's `Accessible` attached object (its QObject child with the attached type's properties),
/// or null when it has none.
QObject* accessibleAttached(const QQuickItem* item)
{
    for (QObject* child : item->children()) {
        const QMetaObject* type = child->metaObject();
        if (type->indexOfProperty("ignored") >= 0 && type->indexOfProperty("role") >= 0
            && type->indexOfProperty("description") >= 0) {
            return child;
        }
    }
    return nullptr;
}

/// Whether Qt Quick gives `item` a node of its own. An item with an `Accessible` attached object has
/// one unless it is ignored (a node made before it was ignored stays in the cache, so the cache
/// cannot tell); any other has one exactly when Qt Quick's factory makes one for it.
bool isAccessible(QQuickItem* item)
{
    if (const QObject* attached = accessibleAttached(item)) {
        return !attached->property("ignored").toBool();
    }
    return QAccessible::queryAccessibleInterface(item) != nullptr;
}

/// The accessible items under `item`, skipping items that have no node of their own (layout,
/// decoration), as Qt Quick's window node lists them.
void accessibleChildren(QQuickItem* item, QList<QQuickItem*>& into)
{
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (isAccessible(child)) {
            into.append(child);
        } else {
            accessibleChildren(child, into);
        }
    }
}

/// Qt Quick's window node in public terms, with a description of its own.
class WindowNode final : public QAccessibleObject {
public:
    explicit WindowNode(QQuickWindow* window) : QAccessibleObject(window) { }

    [[nodiscard]] QQuickWindow* window() const override { return qobject_cast<QQuickWindow*>(object()); }

    [[nodiscard]] QList<QQuickItem*> rootItems() const
    {
        QList<QQuickItem*> items;
        if (QQuickWindow* shown = window(); shown != nullptr && shown->contentItem() != nullptr) {
            accessibleChildren(shown->contentItem(), items);
        }
        return items;
    }

    [[nodiscard]] QAccessibleInterface* parent() const override
    {
        // A top-level window, as Qt Quick's own node assumes.
        return QAccessible::queryAccessibleInterface(qApp);
    }

    [[nodiscard]] int childCount() const override { return static_cast<int>(rootItems().size()); }

    [[nodiscard]] QAccessibleInterface* child(int index) const override
    {
        const QList<QQuickItem*> items = rootItems();
        return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items.at(index)) : nullptr;
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr ? static_cast<int>(rootItems().indexOf(qobject_cast<QQuickItem*>(child->object())))
                                : -1;
    }

    [[nodiscard]] QAccessibleInterface* focusChild() const override
    {
        QObject* focused = window() != nullptr ? window()->focusObject() : nullptr;
        if (focused == nullptr) {
            return nullptr;
        }
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(focused);
        if (node == nullptr || node == this || node->focusChild() == nullptr) {
            return node;
        }
        return node->focusChild();
    }

    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = childCount() - 1; i >= 0; --i) {
            QAccessibleInterface* node = child(i);
            if (node == nullptr || node->state().invisible) {
                continue;
            }
            if (QAccessibleInterface* inner = node->childAt(x, y)) {
                return inner;
            }
            if (node->rect().contains(x, y)) {
                return node;
            }
        }
        return nullptr;
    }

    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Window; }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state;
        QQuickWindow* shown = window();
        state.active = shown != nullptr && shown == QGuiApplication::focusWindow();
        state.invisible = shown == nullptr || !shown->isVisible();
        return state;
    }

    [[nodiscard]] QRect rect() const override
    {
        QQuickWindow* shown = window();
        return shown != nullptr ? shown->geometry() : QRect();
    }

    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        QQuickWindow* shown = window();
        if (shown == nullptr) {
            return {};
        }
        switch (kind) {
        case QAccessible::Name:
            return shown->title();
        case QAccessible::Description:
            return shown->property(kDescriptionProperty).toString();
        default:
            return {};
        }
    }
};

QAccessibleInterface* windowNodeFactory(const QString& /*className*/, QObject* object)
{
    // Answered at the window's own class, before Qt Quick's factory (installed earlier) is asked.
    auto* window = qobject_cast<QQuickWindow*>(object);
    if (window == nullptr || !window->property(kDescriptionProperty).isValid()) {
        return nullptr;
    }
    return new WindowNode(window);
}

} // namespace

void setAccessibleDescription(QQuickWindow& window, const QString& description)
{
    static const bool installed = [] {
        QAccessible::installFactory(windowNodeFactory);
        return true;
    }();
    Q_UNUSED(installed);
    const QVariant before = window.property(kDescriptionProperty);
    if (before.isValid() && before.toString() == description) {
        return;
    }
    window.setProperty(kDescriptionProperty, description);
    // Told also while no screen reader is there: the platform's bridge drops what nobody hears.
    if (before.isValid()) {
        QAccessibleEvent event(&window, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace solvane::ui
