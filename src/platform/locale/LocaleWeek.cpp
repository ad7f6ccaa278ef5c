// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/locale/LocaleWeek.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <string_view>

namespace solvane::platform {
namespace {

/// The locale's name for LC_TIME, as setlocale(LC_TIME, "") would choose it.
std::string_view timeLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

} // namespace

core::Weekday localeFirstWeekday()
{
    const std::string_view name = timeLocaleName();
    if (name == "C" || name == "POSIX" || name.starts_with("C.")) {
        return core::Weekday::monday;
    }
    // A locale of its own, so that nothing global of this process changes.
    const locale_t locale = ::newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        return core::Weekday::monday;
    }
    // _NL_TIME_WEEK_1STDAY is a date (YYYYMMDD, 19971130 a Sunday, 19971201 a Monday) whose
    // weekday is day 1; _NL_TIME_FIRST_WEEKDAY counts the week's first day from it, from 1.
    const auto firstOfWeek1
        = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(::nl_langinfo_l(_NL_TIME_WEEK_1STDAY, locale)));
    const int firstWeekday = static_cast<unsigned char>(*::nl_langinfo_l(_NL_TIME_FIRST_WEEKDAY, locale));
    ::freelocale(locale);
    const std::chrono::year_month_day first{std::chrono::year{static_cast<int>(firstOfWeek1 / 10000)},
        std::chrono::month{firstOfWeek1 / 100 % 100}, std::chrono::day{firstOfWeek1 % 100}};
    if (!first.ok()) {
        return core::Weekday::monday;
    }
    const auto sundayBased = static_cast<int>(std::chrono::weekday{std::chrono::sys_days{first}}.c_encoding());
    if (firstWeekday < 1 || firstWeekday > 7) {
        return core::Weekday::monday;
    }
    const int weekday = (sundayBased + firstWeekday - 1) % 7; // 0 Sunday
    return static_cast<core::Weekday>((weekday + 6) % 7);
}

} // namespace solvane::platform
