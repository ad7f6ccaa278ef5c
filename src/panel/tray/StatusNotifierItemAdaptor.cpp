// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "panel/tray/StatusNotifierItemAdaptor.h"

namespace solvane::panel {

StatusNotifierItemAdaptor::StatusNotifierItemAdaptor(StatusNotifierItem* item)
    : QDBusAbstractAdaptor(item), m_item(item)
{
    registerTrayDBusTypes();
    connect(item, &StatusNotifierItem::iconChanged, this, &StatusNotifierItemAdaptor::NewIcon);
    connect(item, &StatusNotifierItem::titleChanged, this, &StatusNotifierItemAdaptor::NewTitle);
    connect(item, &StatusNotifierItem::toolTipChanged, this, &StatusNotifierItemAdaptor::NewToolTip);
    connect(item, &StatusNotifierItem::labelChanged, this, &StatusNotifierItemAdaptor::XAyatanaNewLabel);
}

void StatusNotifierItemAdaptor::Activate(int x, int y)
{
    m_item->activate({x, y});
}

void StatusNotifierItemAdaptor::SecondaryActivate(int x, int y)
{
    // A middle click: the item has one action, so it is the same as a click.
    m_item->activate({x, y});
}

void StatusNotifierItemAdaptor::ContextMenu(int /*x*/, int /*y*/)
{
    // Hosts show the exported menu themselves; an item cannot place a menu on every desktop.
}

void StatusNotifierItemAdaptor::Scroll(int /*delta*/, const QString& /*orientation*/)
{
    // Scrolling means nothing to the item.
}

void StatusNotifierItemAdaptor::ProvideXdgActivationToken(const QString& token)
{
    m_item->provideActivationToken(token);
}

} // namespace solvane::panel
