// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/Instant.h"

#include <cstdint>
#include <string_view>
#include <variant>

namespace solvane::cli {

/// Why a text is not an instant: a fixed set, which the command line words in the user's language.
enum class InstantError : std::uint8_t {
    notSeconds, // "@" and no decimal number after it
    notFinite, // "@" and a number too large to be finite
    outOfRange, // outside the years 0000 to 9999 (UTC)
    // The rest: not a valid date and time, for this reason.
    expectedInstant, // neither "@SECONDS" nor "YYYY-MM-DDTHH:MM"
    secondsDigits, // the seconds without two digits
    fractionDigits, // a decimal sign without digits
    offsetHours, // the offset without two digits of hours
    offsetMinutes, // the offset's minutes without two digits
    offsetRequired, // no offset and no Z
    textAfterOffset,
    monthRange, // not 01 to 12
    dayOfMonth, // not a day of that month
    timeOfDay, // not 00:00:00 to 23:59:59
    offsetRange, // beyond ±23:59
};

/// An instant read from the command line, or why it could not be read.
using InstantOrError = std::variant<core::Instant, InstantError>;

/// Reads "@SECONDS" (seconds since 1970 in plain decimal, a sign and a fraction allowed) or an
/// ISO 8601 date and time with an offset or Z ("2026-12-18T09:30:00.5+01:00"; seconds and their
/// fraction optional, 'T' or a space between date and time). The decimal is rounded once, to the
/// nearest double. Instants outside the years 0000 to 9999 (UTC), where days are not placed, are
/// refused as outOfRange, also when written with a longer or signed year ("10000-01-01T00:00Z",
/// "-0001-12-31T00:00Z"), once the rest of the text is a date and time.
[[nodiscard]] InstantOrError parseInstant(std::string_view text);

} // namespace solvane::cli
