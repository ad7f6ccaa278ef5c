#pragma once

namespace solvane::core {

/// A point in time: seconds since 1970-01-01 00:00:00 UTC, leap seconds not counted (POSIX time).
using Instant = double;

/// A length of time in seconds.
using Seconds = double;

} // namespace solvane::core
