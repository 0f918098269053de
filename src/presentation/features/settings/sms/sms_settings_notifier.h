#pragma once

#include "presentation/features/settings/sms/sms_settings_state.h"

#include "state/state.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

/// The signed-in company's SMS settings. A toggle shows at once and saves at once, each save on
/// its own; the last toggle wins: a reply to an earlier save never brings back values a later
/// toggle replaced, and a refused latest save puts back what the backend last stored, with the
/// failure.
class SmsSettingsNotifier final : public state::AsyncNotifier<SmsSettingsState> {
public:
    QCoro::Task<SmsSettingsState> build() override;

    /// Each shows the change at once, before its save is on its way.
    QCoro::Task<> toggleEnabled(bool on);
    QCoro::Task<> toggleEvent(QString key, bool on);
    void clearError();
    /// Each throws `AppException` when refused.
    QCoro::Task<void> requestSandboxVerification(QString phone);
    QCoro::Task<void> confirmSandboxVerification(QString phone, QString code);
    QCoro::Task<void> removeSandboxVerifiedNumber(QString phone);
    QCoro::Task<void> sendTestSms(QString phone);

private:
    QString companyOrThrow();
    QCoro::Task<> publishAndSave(SmsSettingsState changed);
    void publish(const std::function<void(SmsSettingsState &)> &change);

    // The saves started, the latest one's number, and what the backend last stored.
    int _saves = 0;
    int _running = 0;
    int _storedBy = 0;
    bool _storedEnabled = false;
    QStringList _storedEvents;
};

inline const auto smsSettingsProvider = state::asyncNotifierProvider<SmsSettingsNotifier>();
