# SPDX-FileCopyrightText: 2026 The Solvane developers
# SPDX-License-Identifier: MIT
"""Drives the shells' completions for `solvane` outside an interactive shell: bash's function with
COMP_WORDS as bash sets them, fish's `complete -C`, and zsh's loading through compinit. Used on the
source tree's files and on those of the installed package."""

import os
import shutil
import subprocess
import tempfile

PROMPTLY = 30

# Sources the script, finds the function that `complete -p solvane` names, and calls it as bash
# would for the words given (the last one being completed), printing COMPREPLY a line each.
BASH_DRIVER = r"""
source "$1" || exit 3
shift
spec=$(complete -p solvane) || exit 4
function=$(sed -n 's/.* -F \([^ ]*\) .*/\1/p' <<<"$spec")
COMP_WORDS=("$@")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMP_LINE="$*"
COMP_POINT=${#COMP_LINE}
"$function" solvane "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" || exit 5
printf '%s\n' "${COMPREPLY[@]}"
"""


def _lines(result):
    if result.returncode != 0 or result.stderr:
        raise AssertionError(f"exit status {result.returncode}: {result.stderr}")
    return [line for line in result.stdout.splitlines() if line]


def bash_candidates(script, words, env=None):
    """What bash offers for the command line `words` (its last word being the one completed)."""
    result = subprocess.run(["bash", "--norc", "--noprofile", "-c", BASH_DRIVER, "bash", script, *words],
                            capture_output=True, text=True, env=env, timeout=PROMPTLY)
    return _lines(result)


def fish_candidates(script, line, env=None):
    """What fish offers for the command line `line`, without the descriptions."""
    result = subprocess.run(["fish", "--no-config", "-c", "source $argv[1]; and complete -C $argv[2]", script, line],
                            capture_output=True, text=True, env=env, timeout=PROMPTLY)
    return [candidate.split("\t", 1)[0] for candidate in _lines(result)]


def zsh_loads(folder):
    """That compinit finds `_solvane` in `folder` for the command solvane, and that it loads; the
    completion system itself runs only in an interactive shell."""
    syntax = subprocess.run(["zsh", "-n", os.path.join(folder, "_solvane")], capture_output=True, text=True,
                            timeout=PROMPTLY)
    _lines(syntax)
    with tempfile.TemporaryDirectory() as home:
        result = subprocess.run(
            ["zsh", "-f", "-c", 'fpath=("$1" $fpath); autoload -Uz compinit && compinit -u -D -d "$2/dump" && '
             'print -r -- "$_comps[solvane]" && autoload +X _solvane', "zsh", folder, home],
            capture_output=True, text=True, env=dict(os.environ, HOME=home), timeout=PROMPTLY)
    return _lines(result) == ["_solvane"]


def have(shell):
    return shutil.which(shell) is not None
