// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solvane::core {

/// The user's preferences, kept between runs.
class PreferenceStore {
public:
    PreferenceStore() = default;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    PreferenceStore(PreferenceStore&&) = delete;
    PreferenceStore& operator=(PreferenceStore&&) = delete;
    virtual ~PreferenceStore() = default;

    /// The boolean stored under `key`; nothing when the key is absent or holds anything else.
    [[nodiscard]] virtual std::optional<bool> boolValue(std::string_view key) const = 0;

    /// Stores `value` under `key`. Never fails visibly: a store that cannot be written keeps the
    /// value for this run only.
    virtual void setBool(std::string_view key, bool value) = 0;

    /// The plain text stored under `key` (UTF-8); nothing when the key is absent or holds
    /// anything else (a list, a typed value).
    [[nodiscard]] virtual std::optional<std::string> text(std::string_view key) const = 0;

    /// Stores `value` under `key`, or removes the key when there is none. Never fails visibly,
    /// as setBool.
    virtual void setText(std::string_view key, std::optional<std::string> value) = 0;
};

} // namespace solvane::core
