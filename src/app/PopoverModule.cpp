// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "app/Popover.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace solvane::app {

PopoverFactory popoverModule(const QString& folder)
{
    return [folder](PopoverParts parts) -> PopoverMade {
        const QString file = QDir(folder).filePath(QString::fromLatin1(kPopoverModuleFile));
        // A module that does not exist would send QLibrary through its search of name variants.
        if (!QFileInfo(file).isFile()) {
            return {.popover = nullptr, .error = QStringLiteral("the popover module %1 is missing").arg(file)};
        }
        // Kept loaded for the rest of the process: its QML types and resources stay registered with Qt.
        QLibrary library(file);
        if (!library.load()) {
            return {.popover = nullptr,
                .error = QStringLiteral("the popover module cannot be loaded: %1").arg(library.errorString())};
        }
        using Entry = Popover* (*)(PopoverParts*);
        // A reinterpret_cast for a symbol's address as its function
        const auto entry = reinterpret_cast<Entry>(library.resolve(kPopoverModuleEntry));
        if (entry == nullptr) {
            return {.popover = nullptr,
                .error = QStringLiteral("the popover module %1 has no entry %2 (another version?)")
                             .arg(file, QLatin1String(kPopoverModuleEntry))};
        }
        std::unique_ptr<Popover> popover(entry(&parts));
        if (!popover) {
            return {.popover = nullptr, .error = QStringLiteral("the popover module %1 made no popover").arg(file)};
        }
        return {.popover = std::move(popover), .error = {}};
    };
}

} // namespace solvane::app
