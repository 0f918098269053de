#pragma once

#include "presentation/features/settings/email_look/email_settings_editor_state.h"

#include "state/state.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <functional>
#include <optional>

/// The company's e-mail look as the look screen edits it. The load turns a failure into a state
/// with `error`; the look, logo and test e-mail operations keep the failure's text in `error`
/// and answer false or nothing, the mail server operations throw `AppException`. Without a
/// company nothing is sent. Each result is applied to the state as it
/// stands when the reply arrives, and a preview reply that an earlier request was overtaken by
/// is dropped, so the last preview asked for is the one shown.
class EmailSettingsNotifier final : public state::AsyncNotifier<EmailSettingsEditorState> {
public:
    QCoro::Task<EmailSettingsEditorState> build() override;

    /// Renders `overrideSettings` (the JSON form of a whole look), or the stored look when none.
    QCoro::Task<> loadPreview(std::optional<nlohmann::ordered_json> overrideSettings = {});
    /// Renders the state's look.
    QCoro::Task<> refreshPreview();
    void updateLocalSettings(EmailSettings settings);
    /// The logo's address, or nothing when the upload failed.
    QCoro::Task<std::optional<QString>> uploadLogo(QByteArray bytes, QString fileName);
    QCoro::Task<bool> removeLogo();
    QCoro::Task<bool> sendTestEmail(QString email);
    /// Each throws `AppException` when refused.
    QCoro::Task<void> saveSmtp(nlohmann::ordered_json server);
    /// What the saved server answered when it let the company in.
    QCoro::Task<QString> testSmtp();
    QCoro::Task<void> removeSmtp();
    QCoro::Task<bool> saveSettings(EmailSettings settings);
    /// Answers after the preview of the reset look has come back.
    QCoro::Task<bool> resetSettings();

private:
    std::optional<QString> companyId();
    QString companyOrThrow();
    bool holdsState() const { return state().hasValue(); }
    void change(const std::function<void(EmailSettingsEditorState &)> &edit);
    void keepError(const std::exception_ptr &failure);

    std::uint64_t _previewRequests = 0;
};

inline const auto emailSettingsProvider = state::asyncNotifierProvider<EmailSettingsNotifier>();
