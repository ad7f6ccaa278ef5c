// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <string_view>

// What Xfce's Generic Monitor plugin (xfce4-genmon-plugin) reads from a command's output: tags such
// as <txt>, <bar>, <tool> and <txtclick>, each found by a plain search for its opening and closing
// text anywhere in the output.
namespace solvane::cli {

/// `text` as Pango markup, which the plugin reads between <txt> and between <tool>: `&`, `<` and `>`
/// as entities. A text that is not valid markup would show nothing at all.
[[nodiscard]] std::string markupEscaped(std::string_view text);

/// The command line that runs the program at the absolute path `program`, and nothing else, when
/// given between <txtclick> or <click>; nothing when no command line can (or the path is relative).
///
/// The plugin takes a click's command as it stands, not as markup, and splits it into words as
/// g_shell_parse_argv does, without a shell: so the path goes in single quotes, each `'` in it as
/// `'\''`, and every other byte as it is (`&`, `$`, `"`, `\`, spaces and newlines included). A `<`
/// cannot be carried: the plugin's search would take `</txtclick>` in a path for the end of the
/// command and `<img>` for a tag of its own, and no quoting hides a byte from that search.
[[nodiscard]] std::optional<std::string> genmonCommand(std::string_view program);

} // namespace solvane::cli
