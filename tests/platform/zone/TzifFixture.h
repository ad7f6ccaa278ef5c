// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

// Compiled zone files written byte by byte, for the cases the system's database does not hold:
// other versions, leap-second tables, odd footers and broken files.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace solvane::test {

struct TzifFixture {
    struct Type {
        std::int32_t utOffset = 0; // seconds east of UTC
        std::uint8_t daylight = 0; // 1 for daylight time; anything else makes a broken file
        std::string abbreviation;
        int abbreviationAt = -1; // where its name starts among the names; -1: where it is written
    };
    struct Leap {
        std::int64_t at = 0; // in the file's own time scale, which counts earlier leap seconds
        std::int32_t correction = 0; // seconds, in total, from then on
    };

    /// '\0' for version 1 (32-bit data only), or '2', '3', '4'.
    char version = '2';
    std::vector<std::int64_t> transitions;
    std::vector<std::uint8_t> transitionTypes;
    std::vector<Type> types;
    std::vector<Leap> leaps;
    /// The text between the footer's two newlines; nothing writes no footer bytes at all.
    std::optional<std::string> footer = std::string();

    /// The file. Version 2 and later files carry the 32-bit data too, cut to what 32 bits hold, as
    /// zic writes them: a reader that takes that block for the whole loses what lies beyond 2038.
    [[nodiscard]] std::string bytes() const
    {
        std::string out = block(4);
        if (version != '\0') {
            out += block(8);
            if (footer) {
                out += '\n' + *footer + '\n';
            }
        }
        return out;
    }

private:
    static void put(std::string& out, std::int64_t value, int width)
    {
        for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) {
            out += static_cast<char>((static_cast<std::uint64_t>(value) >> shift) & 0xffU);
        }
    }

    [[nodiscard]] std::string block(int width) const
    {
        const auto fits = [width](std::int64_t t) { return width == 8 || (t >= INT32_MIN && t <= INT32_MAX); };
        std::vector<std::size_t> kept;
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            if (fits(transitions[i])) {
                kept.push_back(i);
            }
        }
        std::vector<Leap> keptLeaps;
        for (const Leap& leap : leaps) {
            if (fits(leap.at)) {
                keptLeaps.push_back(leap);
            }
        }
        std::string names;
        std::vector<std::size_t> nameAt;
        for (const Type& type : types) {
            nameAt.push_back(names.size());
            names += type.abbreviation + '\0';
        }

        std::string out = "TZif";
        out += version;
        out += std::string(15, '\0');
        const auto count = [&out](std::size_t n) { put(out, static_cast<std::int64_t>(n), 4); };
        count(types.size()); // isutcnt
        count(types.size()); // isstdcnt
        count(keptLeaps.size());
        count(kept.size());
        count(types.size());
        count(names.size());
        for (const std::size_t i : kept) {
            put(out, transitions[i], width);
        }
        for (const std::size_t i : kept) {
            out += static_cast<char>(transitionTypes[i]);
        }
        for (std::size_t i = 0; i < types.size(); ++i) {
            put(out, types[i].utOffset, 4);
            out += static_cast<char>(types[i].daylight);
            out += static_cast<char>(
                types[i].abbreviationAt < 0 ? nameAt[i] : static_cast<std::size_t>(types[i].abbreviationAt));
        }
        out += names;
        for (const Leap& leap : keptLeaps) {
            put(out, leap.at, width);
            put(out, leap.correction, 4);
        }
        out += std::string(2 * types.size(), '\0'); // wall-clock, local-time indicators
        return out;
    }
};

} // namespace solvane::test
