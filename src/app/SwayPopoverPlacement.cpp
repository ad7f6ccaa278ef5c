// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "app/SwayPopoverPlacement.h"

#include "app/PopoverPlacement.h"
#include "platform/sway/SwayArea.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>
#include <utility>

namespace solvane::app {

namespace {

using platform::sway::MessageType;
using platform::sway::SwayIpcClient;

constexpr std::uint32_t kWindowEvent = 3;

bool succeeded(const std::optional<QJsonDocument>& reply)
{
    if (!reply) {
        return false;
    }
    // A command answers with one result per command it ran; subscribe with a single object.
    if (reply->isObject()) {
        return reply->object().value(QLatin1String("success")).toBool();
    }
    const QJsonArray results = reply->array();
    return !results.isEmpty() && results.first().toObject().value(QLatin1String("success")).toBool();
}

} // namespace

SwayPopoverPlacement::SwayPopoverPlacement(Options options, QObject* parent)
    : QObject(parent), m_options(std::move(options))
{
}

void SwayPopoverPlacement::placeOpening(QSize size)
{
    finish();
    m_size = size;
    auto* client = new SwayIpcClient(m_options.socketPath, m_options.ipc, this);
    m_client = client;
    connect(client, &SwayIpcClient::ended, client, &QObject::deleteLater);
    auto outputs = std::make_shared<std::optional<QJsonDocument>>();
    client->request(
        MessageType::getOutputs, {}, [outputs](std::optional<QJsonDocument> reply) { *outputs = std::move(reply); });
    client->request(MessageType::getWorkspaces, {}, [this, client, outputs](std::optional<QJsonDocument> reply) {
        const std::optional<platform::sway::SwayArea> area
            = (*outputs && reply) ? platform::sway::focusedArea(**outputs, *reply) : std::nullopt;
        if (!area || client != m_client) {
            client->end();
            return;
        }
        m_target = trayCornerGeometry(area->output, area->usable, m_size);
        // Subscribed first: a window mapped after this is announced, one mapped before it is
        // found by the command that follows, sway taking both in order.
        client->request(MessageType::subscribe, R"(["window"])", [client](const std::optional<QJsonDocument>& answer) {
            if (!succeeded(answer)) {
                client->end();
            }
        });
        moveTo(*m_target, QStringLiteral("pid=%1").arg(m_options.pid));
    });
    connect(client, &SwayIpcClient::eventArrived, this, [this, client](std::uint32_t type, const QJsonDocument& body) {
        const QJsonObject event = body.object();
        const QJsonObject container = event.value(QLatin1String("container")).toObject();
        const QString change = event.value(QLatin1String("change")).toString();
        if (client != m_client || type != kWindowEvent || !m_target || (change != u"new" && change != u"floating")
            || container.value(QLatin1String("pid")).toInteger(-1) != m_options.pid) {
            return;
        }
        moveTo(*m_target, QStringLiteral("con_id=%1").arg(container.value(QLatin1String("id")).toInteger(-1)));
    });
}

void SwayPopoverPlacement::moveTo(const QRect& geometry, const QString& criteria)
{
    SwayIpcClient* client = m_client;
    if (client == nullptr) {
        return;
    }
    // Our process has one window on Wayland, the popover: the tray item is not a window there.
    const QByteArray command = QStringLiteral("[%1] move absolute position %2 %3")
                                   .arg(criteria)
                                   .arg(geometry.x())
                                   .arg(geometry.y())
                                   .toUtf8();
    client->request(
        MessageType::runCommand, command, [this, client, geometry](const std::optional<QJsonDocument>& reply) {
            // Before sway has mapped the window nothing matches, and the window event moves it.
            if (succeeded(reply) && client == m_client) {
                emit placed(geometry);
                finish();
            }
        });
}

void SwayPopoverPlacement::finish()
{
    m_target.reset();
    if (SwayIpcClient* client = std::exchange(m_client, nullptr)) {
        client->end();
    }
}

} // namespace solvane::app
