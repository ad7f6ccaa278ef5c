// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane::platform {

/// The main group ("[Desktop Entry]") of a desktop entry file, and the escaping rules of its values.
///
/// Values are kept as written (escapes unresolved) because a value's escapes depend on its key's type.
class DesktopEntry {
public:
    /// One key of the main group changed: its new value as it is to be written (escapes applied),
    /// or nothing to remove the key.
    struct Change {
        std::string key;
        std::optional<std::string> value;
    };

    /// Nothing when the text is no desktop entry: a line that is neither blank, a comment, a group
    /// header nor `key=value`; a key before the first group; no main group. Other groups are skipped;
    /// a key given twice keeps its last value, as the common desktop libraries read it.
    [[nodiscard]] static std::optional<DesktopEntry> parse(std::string_view text);

    [[nodiscard]] bool has(std::string_view key) const { return m_values.contains(key); }

    /// The value as a string, escapes resolved; nothing when absent or badly escaped. Keys are exact,
    /// so "Name[de]" is another key than "Name".
    [[nodiscard]] std::optional<std::string> string(std::string_view key) const;

    /// The value as a boolean: exactly "true" or "false"; nothing when absent or anything else.
    [[nodiscard]] std::optional<bool> boolean(std::string_view key) const;

    /// `text`, which parse() reads, with `changes` made in its main group and every other byte kept:
    /// comments, blank lines, other groups, the order of the keys, the blanks around `=` and the line
    /// ends (new lines end as the first line does). A key that is set keeps the line of its last
    /// occurrence, the one readers take, and loses the others; a key that is not there yet goes after
    /// the group's last key, in the order of `changes`. A removed key loses every line.
    [[nodiscard]] static std::string edited(std::string_view text, const std::vector<Change>& changes);

    /// The string escape: `\` as `\\`, newline, tab and carriage return as `\n`, `\t`, `\r`, and a
    /// space at either end as `\s` (readers drop the blanks around `=`, and may drop trailing ones).
    [[nodiscard]] static std::string escapeString(std::string_view text);

    /// Whether `text` can stand in a string value: UTF-8 without control characters other than the
    /// tab, newline and carriage return that the string escape spells out.
    [[nodiscard]] static bool fitsString(std::string_view text);

    /// The text of an escaped string value; nothing for an unknown escape or a trailing backslash.
    [[nodiscard]] static std::optional<std::string> unescapeString(std::string_view value);

    /// The command line of an `Exec` key for `argv` (before the string escape): an argument that
    /// is empty or holds a reserved character is double-quoted, with `"`, `` ` ``, `$` and `\`
    /// backslash-escaped inside the quotes, and every `%` is written `%%`.
    [[nodiscard]] static std::string execCommandLine(const std::vector<std::string>& argv);

    /// The arguments of an `Exec` command line (after the string escape is resolved): `%%` read as
    /// `%`, other field codes (`%f`, `%U`, …) dropped, as nothing is passed at login. Also reads what
    /// launchers accept beyond the rules above: single quotes, and backslash escapes outside quotes.
    /// Nothing for an unclosed quote or a dangling backslash.
    [[nodiscard]] static std::optional<std::vector<std::string>> splitExec(std::string_view commandLine);

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

} // namespace solvane::platform
