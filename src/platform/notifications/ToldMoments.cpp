// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#include "platform/notifications/ToldMoments.h"

#include "platform/posix/PrivateFolder.h"
#include "platform/posix/RegularFileBytes.h"
#include "platform/posix/ReplaceFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace solvane::platform {
namespace {

// Remembers under each id the moment it was told, in memory and, given a folder, in a small text
// file that outlives the process. The first question or addition reads the file, once; a file or
// folder that is refused leaves the list empty and its reason in distrusted(). Each addition then
// drops old entries and writes the whole list anew. format() and parse() are the two sides of the
// file's form, a header and one line per entry, and must change together.
constexpr std::size_t kMaxIdLength = 100;

// Neither space nor newline is among these, as they part the fields and lines of the file. parse()
// checks ids against this set but format() writes them as given: an id outside it makes the next
// parse() refuse the whole file.
bool isIdCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '@' || c == ':'
        || c == '_' || c == '.' || c == '-';
}

/// Creates the missing folders of `path` down to its parent, each 0700 as the base folders of
/// the XDG Base Directory rules are made; those there already are left as they are.
void makeParents(const std::string& path)
{
    // Starting at 1 passes over the root's slash. "/a/b/c" makes "/a" and "/a/b"; "c" itself is
    // left to privatefolder::make().
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    }
}

} // namespace

ToldMoments::ToldMoments(std::string folder) : m_folder(std::move(folder))
{
}

std::string ToldMoments::stateFolder(const char* xdgStateHome, const char* home)
{
    // A relative XDG_STATE_HOME is invalid by the XDG Base Directory rules, and ignored.
    if (xdgStateHome != nullptr && xdgStateHome[0] == '/') {
        return std::string(xdgStateHome) + "/solvane";
    }
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + "/.local/state/solvane";
    }
    // An empty folder means that the list is kept in memory alone.
    return {};
}

std::string ToldMoments::format(const std::map<std::string, core::Instant>& moments)
{
    std::string text(kHeader);
    text += '\n';
    for (const auto& [id, at] : moments) {
        // Whole seconds are written, so 99.6 comes back as 100. NaN and infinity become 0, as
        // llround() has no defined result for them.
        text += std::to_string(std::isfinite(at) ? std::llround(at) : 0LL) + ' ' + id + '\n';
    }
    return text;
}

std::optional<std::map<std::string, core::Instant>> ToldMoments::parse(std::string_view text)
{
    const auto firstEnd = text.find('\n');
    // A header with nothing after it is a valid, empty list, not a damaged one.
    if (firstEnd == std::string_view::npos || text.substr(0, firstEnd) != kHeader) {
        return std::nullopt;
    }
    std::map<std::string, core::Instant> moments;
    std::string_view rest = text.substr(firstEnd + 1);
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        // Every line ends with its newline: a file cut short is damaged.
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        const auto space = line.find(' ');
        if (space == std::string_view::npos || space == 0) {
            return std::nullopt;
        }
        long long seconds = 0;
        // from_chars() takes a minus sign but no plus or leading blank, and reports overflow. In
        // "12x id" it stops at the x, short of the space, and the line is refused.
        const auto [after, error] = std::from_chars(line.data(), line.data() + space, seconds);
        const std::string_view id = line.substr(space + 1);
        if (error != std::errc() || after != line.data() + space || id.empty() || id.size() > kMaxIdLength
            || !std::all_of(id.begin(), id.end(), isIdCharacter)) {
            return std::nullopt;
        }
        // Of two lines with the same id the later one counts.
        moments[std::string(id)] = static_cast<core::Instant>(seconds);
    }
    return moments;
}

void ToldMoments::load() const
{
    // Marked before reading, so a failed load is not tried again and a later call can't overwrite
    // what add() has put in.
    if (std::exchange(m_loaded, true) || m_folder.empty()) {
        return;
    }
    const uid_t self = ::getuid();
    const std::string path = m_folder + "/" + std::string(kFileName);
    struct stat folder { };
    // No folder yet is the first run's.
    if (::lstat(m_folder.c_str(), &folder) != 0 && errno == ENOENT) {
        return;
    }
    if (auto problem = privatefolder::problemOf(m_folder, self)) {
        m_distrusted = m_folder + " " + *problem;
        return;
    }
    std::string error;
    auto file = OpenRegularFile::open(path.c_str(), kMaxBytes, &error);
    if (!file) {
        // A missing file is no reason for distrust. errno has to be read here before another call
        // changes it.
        if (errno != ENOENT) {
            m_distrusted = path + ": " + error;
        }
        return;
    }
    if (file->status().st_uid != self) {
        m_distrusted = path + ": belongs to user " + std::to_string(file->status().st_uid);
        return;
    }
    const std::optional<std::string> bytes = file->read(&error);
    if (!bytes) {
        m_distrusted = path + ": " + error;
        return;
    }
    // One bad line refuses the whole list; no part of it is kept.
    auto moments = parse(*bytes);
    if (!moments) {
        m_distrusted = path + ": not a list of told moments";
        return;
    }
    m_moments = std::move(*moments);
}

bool ToldMoments::contains(const std::string& id) const
{
    load();
    return m_moments.contains(id);
}

const std::optional<std::string>& ToldMoments::distrusted() const
{
    load();
    return m_distrusted;
}

// Returns what kept the list from being saved, or nothing when it was saved or there is no folder.
// The entry counts in memory even when saving fails.
std::optional<std::string> ToldMoments::add(const std::string& id, core::Instant at, core::Instant now)
{
    load();
    m_moments[id] = at;
    // An entry exactly kKeptFor old stays. The new one goes too if `at` lies further back.
    std::erase_if(m_moments, [&](const auto& entry) { return entry.second < now - kKeptFor; });
    if (m_moments.size() > kMaxEntries) {
        std::vector<std::pair<core::Instant, std::string>> byAge;
        for (const auto& [name, when] : m_moments) {
            byAge.emplace_back(when, name);
        }
        // Oldest first, and by id where moments are equal. With three entries too many, the first
        // three go.
        std::sort(byAge.begin(), byAge.end());
        // The bound is taken from byAge, since m_moments shrinks as the loop runs.
        for (std::size_t i = 0; i < byAge.size() - kMaxEntries; ++i) {
            m_moments.erase(byAge[i].second);
        }
    }
    if (m_folder.empty()) {
        return std::nullopt;
    }
    makeParents(m_folder);
    if (auto problem = privatefolder::make(m_folder, ::getuid())) {
        return m_folder + " " + *problem;
    }
    const std::string path = m_folder + "/" + std::string(kFileName);
    if (auto error = replaceFile(path, format(m_moments), 0600)) {
        return path + ": " + *error;
    }
    return std::nullopt;
}

} // namespace solvane::platform
