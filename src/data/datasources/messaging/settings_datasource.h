#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/messaging/email_settings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class ApiClient;

/// The company's settings documents on the backend: the look of the e-mails the backend sends with
/// the company's own mail server, and the SMS settings with the verification of sandbox numbers.
/// Mail-server settings carry a password: they go to the backend as given and are never written
/// anywhere else.
class SettingsDataSource : public BaseDataSource {
public:
    explicit SettingsDataSource(std::shared_ptr<ApiClient> client);

    /// The HTML that wraps every e-mail; empty when the backend has none.
    QCoro::Task<QString> getEmailWrapper(QString companyId);
    QCoro::Task<EmailSettingsResponse> getEmailSettings(QString companyId);
    /// The SMS settings object as the backend keeps it.
    QCoro::Task<Json> getSmsSettings(QString companyId);

    /// The HTML of an e-mail with `settings` applied, or with the stored ones when none.
    QCoro::Task<QString> getEmailPreview(QString companyId, std::optional<Json> settings);
    QCoro::Task<EmailSettings> updateEmailSettings(QString companyId, Json settings);
    /// Back to the defaults, which it answers.
    QCoro::Task<EmailSettings> resetEmailSettings(QString companyId);
    /// The address of the stored logo.
    QCoro::Task<QString> uploadEmailLogo(QString companyId, QByteArray bytes, QString fileName);
    QCoro::Task<> removeEmailLogo(QString companyId);
    QCoro::Task<> sendTestEmail(QString companyId, QString email);
    QCoro::Task<SmtpSettings> updateSmtpSettings(QString companyId, Json settings);
    /// Succeeds when the backend could use the stored mail server.
    /// Connects to the saved server and signs in; gives what the server answered.
    QCoro::Task<QString> testSmtpSettings(QString companyId);
    QCoro::Task<> deleteSmtpSettings(QString companyId);
    QCoro::Task<Json> updateSmsSettings(QString companyId, bool enabled, QStringList events);
    QCoro::Task<> sendTestSms(QString companyId, QString phone);
    /// The backend sends a code to the number.
    QCoro::Task<> requestSandboxVerification(QString companyId, QString phone);
    /// The numbers verified so far.
    QCoro::Task<QStringList> confirmSandboxVerification(
        QString companyId, QString phone, QString code);
    /// The numbers still verified.
    QCoro::Task<QStringList> removeSandboxVerifiedNumber(QString companyId, QString phone);

private:
    QCoro::Task<> sendTest(QString path, Json body, QString failureText);

    std::shared_ptr<ApiClient> _client;
};
