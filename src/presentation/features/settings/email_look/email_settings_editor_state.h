#pragma once

#include "data/models/messaging/email_settings.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>

/// What the e-mail look editor shows: the look as loaded, pushed by the screen or answered by a
/// save, the defaults a reset goes back to, the last preview and failure, the logo and the
/// company's own mail server (never its password).
struct EmailSettingsEditorState {
    bool isSaving = false;
    bool isLoadingPreview = false;
    std::optional<EmailSettings> settings;
    std::optional<EmailSettings> defaults;
    bool hasCustomSettings = false;
    TextMap availableVariables;
    std::optional<QString> previewHtml;
    std::optional<QString> error;
    std::optional<QString> emailLogoUrl;
    std::optional<SmtpSettings> smtp;

    [[nodiscard]] EmailSettingsEditorState copyWith(
        const std::function<void(EmailSettingsEditorState &)> &edit) const;
    [[nodiscard]] QString toText() const;
    bool operator==(const EmailSettingsEditorState &) const = default;
};

std::size_t qHash(const EmailSettingsEditorState &state, std::size_t seed = 0);
