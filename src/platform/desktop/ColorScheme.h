// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

namespace solvane::platform {

/// The light or dark appearance the user asked the desktop for, from whichever source reports one.
enum class ColorScheme {
    unknown, ///< no preference, or nobody to ask
    preferDark,
    preferLight,
};

} // namespace solvane::platform
