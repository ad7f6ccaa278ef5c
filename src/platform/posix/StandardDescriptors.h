// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

namespace solvane::platform {

/// Opens /dev/null on whichever of the descriptors 0, 1 and 2 are closed, before anything else opens
/// a file: the next file opened would get the lowest free number, and an X connection or a bus
/// socket on 2 would receive every warning written to standard error.
///
/// Standard output is opened read-only, so that writing to it still fails as it did while closed
/// and a command still reports its lost output; standard input and error are opened for what they
/// are for. Where /dev/null cannot be opened, the descriptors stay as they were.
void openNullOnClosedStandardDescriptors() noexcept;

} // namespace solvane::platform
