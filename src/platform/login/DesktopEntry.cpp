// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/login/DesktopEntry.h"

namespace solvane::platform {
namespace {

// Reads, edits and writes the main group of a desktop entry as plain text. parse() checks every
// line and keeps the main group's values raw in m_values, from which string() and boolean() read.
// edited() works on the text itself, not on a parsed entry, and leans on parse() having accepted
// that text. An `Exec` value has two layers: execCommandLine() then escapeString() when writing,
// string() then splitExec() when reading; swapping them breaks the backslashes.
constexpr std::string_view kMainGroup = "Desktop Entry";
constexpr std::string_view kBlanks = " \t";
/// The characters that force an `Exec` argument into double quotes.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
/// The characters that take a backslash inside double quotes.
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

std::string_view trimLeft(std::string_view text)
{
    // Text of blanks only gives an empty view. Otherwise the result points into the caller's text,
    // which must outlive it.
    const auto start = text.find_first_not_of(kBlanks);
    return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

std::string_view trimRight(std::string_view text)
{
    const auto end = text.find_last_not_of(kBlanks);
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

/// `%%` as `%`; any other field code dropped, since nothing (no file, no URL) is passed at login.
std::string expandFieldCodes(std::string_view commandLine)
{
    std::string expanded;
    expanded.reserve(commandLine.size());
    for (std::size_t i = 0; i < commandLine.size(); ++i) {
        if (commandLine[i] != '%') {
            expanded += commandLine[i];
        } else if (++i < commandLine.size() && commandLine[i] == '%') {
            expanded += '%';
        }
    }
    return expanded;
}

/// A line of a file without its end, and its end ("\n", "\r\n" or none at the end of the file).
struct Line {
    std::string_view body;
    std::string_view end;
};

std::vector<Line> splitLines(std::string_view text)
{
    std::vector<Line> lines;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        // Without a newline, find() gives npos and substr() takes all the rest, so the last line
        // is kept with an empty end.
        Line line{text.substr(0, newline), {}};
        if (newline != std::string_view::npos) {
            line.end = text.substr(newline, 1);
            if (line.body.ends_with('\r')) {
                line.body.remove_suffix(1);
                line.end = text.substr(newline - 1, 2);
            }
        }
        // Body and end together are exactly the bytes taken: `a=1\r\n` has a body of 3 and an end
        // of 2, so 5 go. edited() relies on this to give untouched lines back unchanged.
        text.remove_prefix(line.body.size() + line.end.size());
        lines.push_back(line);
    }
    return lines;
}

/// A group header's name, or nothing for another line. Call only on text that parse() reads.
std::optional<std::string_view> groupName(std::string_view line)
{
    line = trimRight(trimLeft(line));
    if (!line.starts_with('[')) {
        return std::nullopt;
    }
    // parse() has refused headers without a closing bracket or a name, so cutting one character
    // from each side leaves the name.
    return line.substr(1, line.size() - 2);
}

} // namespace

// Takes one line per round off the front of the text and gives up at the first malformed one.
// Lines of other groups are checked just as strictly, though their keys are not stored.
std::optional<DesktopEntry> DesktopEntry::parse(std::string_view text)
{
    DesktopEntry entry;
    bool inAnyGroup = false;
    bool inMainGroup = false;
    bool sawMainGroup = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        line = trimLeft(line);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            line = trimRight(line);
            // The shortest header is a bracket pair around one character, so `[]` is refused.
            if (line.size() < 3 || line.back() != ']') {
                return std::nullopt;
            }
            const std::string_view name = line.substr(1, line.size() - 2);
            if (name.find_first_of("[]") != std::string_view::npos) {
                return std::nullopt;
            }
            inAnyGroup = true;
            // Set anew at each header, so another group ends the main one, and a second main
            // header resumes it.
            inMainGroup = name == kMainGroup;
            sawMainGroup = sawMainGroup || inMainGroup;
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos || !inAnyGroup) {
            return std::nullopt;
        }
        const std::string_view key = trimRight(line.substr(0, equals));
        if (key.empty()) {
            return std::nullopt;
        }
        if (inMainGroup) {
            // Only the first `=` splits, so `Exec=env A=1 app` keeps `env A=1 app`. Blanks at the
            // end of the value stay in it: `Hidden=true ` is not "true" to boolean().
            entry.m_values.insert_or_assign(std::string(key), std::string(trimLeft(line.substr(equals + 1))));
        }
    }
    if (!sawMainGroup) {
        return std::nullopt;
    }
    return entry;
}

// Works in two passes: the first finds which lines the changes touch and where new keys go, the
// second copies the text line by line. Nothing can be written in the first, since only at its end
// is a key's last occurrence known.
std::string DesktopEntry::edited(std::string_view text, const std::vector<Change>& changes)
{
    const std::vector<Line> lines = splitLines(text);
    // Per line, the change that its key takes; and per change, the last line of its key.
    std::vector<const Change*> changeOf(lines.size(), nullptr);
    // An entry still empty after the first pass means that the key is not in the text and has to
    // be added.
    std::vector<std::optional<std::size_t>> lastLine(changes.size());
    std::optional<std::size_t> lastKeyLine;
    std::optional<std::size_t> mainHeader;
    bool inMainGroup = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view body = trimLeft(lines[i].body);
        if (body.empty() || body.front() == '#') {
            continue;
        }
        if (const auto name = groupName(body)) {
            inMainGroup = *name == kMainGroup;
            if (inMainGroup && !mainHeader) {
                mainHeader = i;
            }
            continue;
        }
        if (!inMainGroup) {
            continue;
        }
        // Counts every key line, also one about to be removed: it marks a position, not a line
        // that must survive.
        lastKeyLine = i;
        const std::string_view key = trimRight(body.substr(0, body.find('=')));
        for (std::size_t c = 0; c < changes.size(); ++c) {
            if (changes[c].key == key) {
                changeOf[i] = &changes[c];
                lastLine[c] = i;
            }
        }
    }
    const std::size_t insertAfter = lastKeyLine.value_or(mainHeader.value_or(0));
    const std::string_view newline = !lines.empty() && !lines.front().end.empty() ? lines.front().end : "\n";

    std::string result;
    result.reserve(text.size() + 64);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const Change* change = changeOf[i]) {
            // changeOf points into `changes`, so the pointer's distance from the start is the
            // change's index.
            const auto c = static_cast<std::size_t>(change - changes.data());
            // A line that fails this test is an earlier duplicate or a removed key, and leaves the
            // output, line end included.
            if (change->value && lastLine[c] == i) {
                // The key, `=` and the blanks after it as the user wrote them.
                const std::string_view body = lines[i].body;
                const auto equals = body.find('=');
                // In `Name = Old` the `=` is at 5 and the value starts at 7, so `Name = ` is kept
                // and the new value follows. An empty value has no start, and the whole body is
                // kept.
                const auto valueStart = body.find_first_not_of(kBlanks, equals + 1);
                result.append(body.substr(0, valueStart == std::string_view::npos ? body.size() : valueStart));
                result += *change->value;
                result.append(lines[i].end);
            }
        } else {
            result.append(lines[i].body);
            result.append(lines[i].end);
        }
        // Stands outside the branch above, so that new keys are added even when the line at this
        // position was itself dropped.
        if (i == insertAfter) {
            for (std::size_t c = 0; c < changes.size(); ++c) {
                if (!changes[c].value || lastLine[c]) {
                    continue;
                }
                // The file's last line may lack its line end; without this the new key would be
                // glued to it.
                if (!result.empty() && result.back() != '\n') {
                    result += newline;
                }
                result += changes[c].key + '=' + *changes[c].value;
                result += newline;
            }
        }
    }
    return result;
}

std::optional<std::string> DesktopEntry::string(std::string_view key) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        return std::nullopt;
    }
    // Unescaping waits until here because only the caller knows that the key holds a string.
    return unescapeString(found->second);
}

std::optional<bool> DesktopEntry::boolean(std::string_view key) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        return std::nullopt;
    }
    if (found->second == "true") {
        return true;
    }
    if (found->second == "false") {
        return false;
    }
    return std::nullopt;
}

std::string DesktopEntry::escapeString(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (text[i]) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case ' ':
            // A text of one space is both first and last, and becomes `\s`. Inner spaces stay, so
            // ` a b` becomes `\sa b`.
            escaped += i == 0 || i + 1 == text.size() ? "\\s" : " ";
            break;
        default:
            escaped += text[i];
        }
    }
    return escaped;
}

std::optional<std::string> DesktopEntry::unescapeString(std::string_view value)
{
    std::string text;
    text.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            text += value[i];
            continue;
        }
        // Steps onto the character after the backslash; with none left, the escape is incomplete.
        if (++i == value.size()) {
            return std::nullopt;
        }
        switch (value[i]) {
        case 's':
            text += ' ';
            break;
        case 'n':
            text += '\n';
            break;
        case 't':
            text += '\t';
            break;
        case 'r':
            text += '\r';
            break;
        case '\\':
            text += '\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return text;
}

std::string DesktopEntry::execCommandLine(const std::vector<std::string>& argv)
{
    std::string commandLine;
    for (const std::string& argument : argv) {
        // An empty argument is written as two quotes, so the line is empty only before the first
        // argument and no separator is lost.
        if (!commandLine.empty()) {
            commandLine += ' ';
        }
        const bool quoted = argument.empty() || argument.find_first_of(kReserved) != std::string::npos;
        if (quoted) {
            commandLine += '"';
        }
        for (const char c : argument) {
            // Doubled inside and outside quotes alike, since field codes are expanded before
            // quotes are read. `a b` and `50%` give `"a b" 50%%`.
            if (c == '%') {
                commandLine += "%%";
                continue;
            }
            if (quoted && kEscapedInQuotes.find(c) != std::string_view::npos) {
                commandLine += '\\';
            }
            commandLine += c;
        }
        if (quoted) {
            commandLine += '"';
        }
    }
    return commandLine;
}

std::optional<std::vector<std::string>> DesktopEntry::splitExec(std::string_view commandLine)
{
    // Launchers expand the field codes in the whole line first and split it into words after.
    const std::string line = expandFieldCodes(commandLine);
    std::vector<std::string> words;
    std::string word;
    // Tells an empty quoted argument, which counts as a word, from mere blanks between words.
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\n') {
            if (inWord) {
                words.push_back(std::move(word));
                word.clear();
                inWord = false;
            }
            continue;
        }
        inWord = true;
        if (c == '"') {
            // Stops on the closing quote, which the outer loop then steps over. The word stays
            // open, so `a"b c"d` is the one word `ab cd`.
            for (++i;; ++i) {
                if (i == line.size()) {
                    return std::nullopt;
                }
                if (line[i] == '"') {
                    break;
                }
                // Before any other character the backslash is kept as an ordinary one.
                if (line[i] == '\\' && i + 1 < line.size() && kEscapedInQuotes.find(line[i + 1]) != std::string::npos) {
                    ++i;
                }
                word += line[i];
            }
        } else if (c == '\'') {
            // Nothing is escaped inside single quotes, so the next one always closes.
            const auto close = line.find('\'', i + 1);
            if (close == std::string::npos) {
                return std::nullopt;
            }
            word.append(line, i + 1, close - i - 1);
            i = close;
        } else if (c == '\\') {
            if (++i == line.size()) {
                return std::nullopt;
            }
            word += line[i];
        } else {
            word += c;
        }
    }
    if (inWord) {
        // The last word has no blank after it to end it.
        words.push_back(std::move(word));
    }
    return words;
}

bool DesktopEntry::fitsString(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            // Tab, newline and carriage return pass because escapeString() can spell them out.
            if ((lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r') || lead == 0x7f) {
                return false;
            }
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t code = 0;
        // 0xc0 and 0xc1 could only start overlong forms, and 0x80 to 0xbf only continue a
        // character, so none of them may lead.
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
            code = lead & 0x1fU;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            code = lead & 0x0fU;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            code = lead & 0x07U;
        } else {
            return false;
        }
        // Keeps the loop below from reading past the end when the text stops inside a character.
        if (text.size() - i < length) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0U) != 0x80U) {
                return false;
            }
            // Each following byte adds six bits: e2 82 ac goes from 0x2 to 0x82 to 0x20ac.
            code = (code << 6U) | (next & 0x3fU);
        }
        // The lead byte alone does not rule these out: e0 80 af decodes to 0x2f, which fits in one
        // byte, and f4 can lead to codes above 0x10ffff.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) {
            return false;
        }
        i += length;
    }
    return true;
}

} // namespace solvane::platform
