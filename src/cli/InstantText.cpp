// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "cli/InstantText.h"

#include "platform/zone/ZoneCalendar.h"

#include <date/date.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace solvane::cli {
namespace {

// Turns a text into an instant, in seconds since 1970, or into the reason why it is refused.
// parseInstant first tells the two forms apart by a leading "@"; the rest is read from left to
// right, with digits and take removing what they accept from the front of the same view, so the
// order of the calls is the grammar. The value stays an integer and decimal text until
// decimalToDouble rounds it once. Both forms end with the same isPlaceable check.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Reads exactly `count` digits.
std::optional<int> digits(std::string_view& text, std::size_t count)
{
    if (text.size() < count) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!isDigit(text[i])) {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    // The view moves on only after every digit has been checked, so a failed read leaves the text
    // as it was.
    text.remove_prefix(count);
    return value;
}

// Removes the first character if it is one of `anyOf`. Otherwise, and on an empty text, it returns
// false and leaves the view alone, which lets callers use it for optional parts.
bool take(std::string_view& text, std::string_view anyOf)
{
    if (text.empty() || anyOf.find(text.front()) == std::string_view::npos) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

/// A decimal text to the nearest double; nothing for one too large to be finite.
std::optional<double> decimalToDouble(const std::string& decimal)
{
    double value = 0.0;
    const auto [end, error]
        = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value, std::chars_format::fixed);
    // from_chars stops quietly at the first character it cannot use, so the end pointer is
    // compared too: only a text read in full counts.
    if (error != std::errc{} || end != decimal.data() + decimal.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

/// whole + 0.fraction, as one decimal text, so that the sum is rounded once.
std::string decimalSum(std::int64_t whole, std::string fraction)
{
    // Zeros must leave here: the complement below would keep them and still lower the whole by
    // one, making -5 and "00" into "-4.00".
    if (fraction.find_first_not_of('0') == std::string::npos) {
        return std::to_string(whole);
    }
    if (whole >= 0) {
        return std::to_string(whole) + '.' + fraction;
    }
    // -w + 0.f = -((w - 1) + (1 - 0.f)): take the ten's complement of the fraction's digits.
    bool borrow = true;
    // From the last digit: trailing zeros stay 0 and pass the borrow on, the first other digit is
    // taken from 10, the rest from 9. For -2 and "250", 0 stays 0, 5 gives 5 and 2 gives 7, so the
    // result is "-1.750".
    for (auto c = fraction.rbegin(); c != fraction.rend(); ++c) {
        const int digit = *c - '0';
        const int complemented = borrow ? (digit == 0 ? 0 : 10 - digit) : 9 - digit;
        borrow = borrow && digit == 0;
        *c = static_cast<char>('0' + complemented);
    }
    // The sign is written by hand because the whole part can become 0: -1 and "5" give "-0.5".
    return '-' + std::to_string(-whole - 1) + '.' + fraction;
}

} // namespace

InstantOrError parseInstant(std::string_view text)
{
    if (take(text, "@")) {
        std::string decimal;
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            // Only a minus is carried over, as from_chars accepts no leading plus.
            if (text.front() == '-') {
                decimal += '-';
            }
            text.remove_prefix(1);
        }
        const auto dot = text.find('.');
        const auto whole = text.substr(0, dot);
        const auto fraction = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
        const auto allDigits
            = [](std::string_view s) { return std::all_of(s.begin(), s.end(), [](char c) { return isDigit(c); }); };
        // One side of the point may be empty, so "@.5" and "@5." pass, but not both. A second
        // point lands in `fraction` and fails the digit check.
        if ((whole.empty() && fraction.empty()) || !allDigits(whole) || !allDigits(fraction)) {
            return InstantError::notSeconds;
        }
        decimal += whole.empty() ? "0" : std::string(whole);
        if (!fraction.empty()) {
            decimal += '.';
            decimal += fraction;
        }
        const auto value = decimalToDouble(decimal);
        if (!value) {
            return InstantError::notFinite;
        }
        if (!platform::ZoneCalendar::isPlaceable(*value)) {
            return InstantError::outOfRange;
        }
        return *value;
    }

    // Years of more than four digits, or signed (ISO 8601's expanded form), are read so that the
    // rest is still checked, and then refused as out of range: a proxy year of the same place in
    // the 400-year Gregorian cycle stands in for them meanwhile.
    bool beyond = false;
    // Stays empty when fewer than four digits are found, which ends the chain of reads below in
    // expectedInstant.
    std::optional<int> year;
    {
        const bool negative = !text.empty() && text.front() == '-';
        const bool sign = negative || (!text.empty() && text.front() == '+');
        std::size_t length = sign ? 1 : 0;
        int cycle = 0; // the year modulo 400
        int value = 0; // the year while it has four digits
        while (length < text.size() && isDigit(text[length])) {
            const int digit = text[length] - '0';
            // Reduced at each digit, so a year of any length cannot overflow: the largest step is
            // 399 * 10 + 9.
            cycle = (cycle * 10 + digit) % 400;
            // Stops growing once it reaches 10'000, for the same reason. It is used as the year
            // only when there are exactly four digits.
            value = value < 10'000 ? value * 10 + digit : value;
            ++length;
        }
        const std::size_t count = length - (sign ? 1 : 0);
        if (count >= 4) {
            // The number of digits decides, not the value, so a fifth digit counts even after
            // leading zeros. "-0000" is still the year 0.
            beyond = count > 4 || (negative && value != 0);
            // -0001 has cycle 1 and becomes 2399, and 10000 becomes 2000. Leap years match, so
            // "10000-02-29" passes the day check and "10001-02-29", read as 2001, does not.
            year = beyond ? 2000 + (negative ? (400 - cycle) % 400 : cycle) : value;
            text.remove_prefix(length);
        }
    }
    // Each read runs only if the one before it succeeded, so the single test of `minute` covers
    // everything from the year on.
    const bool dash1 = year && take(text, "-");
    const auto month = dash1 ? digits(text, 2) : std::nullopt;
    const bool dash2 = month && take(text, "-");
    const auto day = dash2 ? digits(text, 2) : std::nullopt;
    const bool separator = day && take(text, "Tt ");
    const auto hour = separator ? digits(text, 2) : std::nullopt;
    const bool colon = hour && take(text, ":");
    const auto minute = colon ? digits(text, 2) : std::nullopt;
    if (!minute) {
        return InstantError::expectedInstant;
    }
    int second = 0;
    std::string fraction;
    if (take(text, ":")) {
        const auto s = digits(text, 2);
        if (!s) {
            return InstantError::secondsDigits;
        }
        second = *s;
        // The fraction is kept as text, with all its digits, so that nothing is rounded before the
        // sum.
        if (take(text, ".,")) {
            while (!text.empty() && isDigit(text.front())) {
                fraction += text.front();
                text.remove_prefix(1);
            }
            if (fraction.empty()) {
                return InstantError::fractionDigits;
            }
        }
    }

    int offsetSign = 0;
    int offsetHours = 0;
    int offsetMinutes = 0;
    if (take(text, "Zz")) {
        offsetSign = 1;
    } else if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        offsetSign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
        const auto h = digits(text, 2);
        if (!h) {
            return InstantError::offsetHours;
        }
        offsetHours = *h;
        // "+01" may end here, but whatever follows must be minutes, with or without the colon:
        // "+0130" and "+01:30" are the same offset.
        if (!text.empty()) {
            take(text, ":");
            const auto m = digits(text, 2);
            if (!m) {
                return InstantError::offsetMinutes;
            }
            offsetMinutes = *m;
        }
    } else {
        return InstantError::offsetRequired;
    }
    if (!text.empty()) {
        return InstantError::textAfterOffset;
    }

    // Ranges are checked only once the whole text has the right form, so "2026-13-01T00:00" is
    // refused for its missing offset, not for its month.
    const date::year_month_day ymd{
        date::year{*year}, date::month{static_cast<unsigned>(*month)}, date::day{static_cast<unsigned>(*day)}};
    // Before the whole date, whose ok() is false for a bad month too and would blame the day.
    if (!ymd.month().ok()) {
        return InstantError::monthRange;
    }
    if (!ymd.ok()) {
        return InstantError::dayOfMonth;
    }
    // A leap second, written as 60, is refused here as well.
    if (*hour > 23 || *minute > 59 || second > 59) {
        return InstantError::timeOfDay;
    }
    if (offsetHours > 23 || offsetMinutes > 59) {
        return InstantError::offsetRange;
    }
    // Comes last, so that a far year with a wrong month, day, time or offset is refused for that
    // reason first.
    if (beyond) {
        return InstantError::outOfRange;
    }

    const std::int64_t days = date::sys_days{ymd}.time_since_epoch().count();
    const auto seconds = [](std::int64_t h, std::int64_t m, std::int64_t s) { return h * 3600 + m * 60 + s; };
    const std::int64_t offset = offsetSign * seconds(offsetHours, offsetMinutes, 0);
    // The offset is how far local time is ahead of UTC, so it is subtracted.
    // "1970-01-01T00:00:00.25+01:00" gives 0 + 0 - 3600, and decimalSum makes "-3599.75" of it.
    const std::int64_t whole = days * 86'400 + seconds(*hour, *minute, second) - offset;
    // A sum of a whole number below 2^53 and a decimal fraction: finite. Its offset can still take
    // it out of the years 0000 to 9999.
    const double instant = *decimalToDouble(decimalSum(whole, fraction));
    if (!platform::ZoneCalendar::isPlaceable(instant)) {
        return InstantError::outOfRange;
    }
    return instant;
}

} // namespace solvane::cli
