// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Span.h"

namespace solvane::platform {

/// The first day of the week in this process's LC_TIME locale (LC_ALL, else LC_TIME, else LANG),
/// as glibc's locale data gives it (its first weekday counted from its first day of week 1).
/// Monday, as ISO 8601 has it, for the C and POSIX locales (whose data say Sunday) and for a
/// locale glibc cannot load.
[[nodiscard]] core::Weekday localeFirstWeekday();

} // namespace solvane::platform
