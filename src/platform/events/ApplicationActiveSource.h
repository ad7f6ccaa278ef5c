// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

namespace solvane::platform {

/// Notices when this application becomes the active one: the GUI application's state turning to
/// active. Silent in a process without a GUI application (made before this source, or never).
class ApplicationActiveSource final : public QObject {
    Q_OBJECT

public:
    explicit ApplicationActiveSource(QObject* parent = nullptr);

signals:
    void applicationBecameActive();

private:
    Qt::ApplicationState m_state = Qt::ApplicationInactive;
};

} // namespace solvane::platform
