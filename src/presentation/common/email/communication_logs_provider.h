#pragma once

#include "data/models/administration/audit_log.h"
#include "data/models/administration/custom_email.h"
#include "data/models/administration/email_log.h"
#include "data/models/administration/sms_log.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

QCoro::Task<QList<EmailLog>> loadProjectEmailLogs(state::Ref &ref, QString projectId);
QCoro::Task<QList<EmailLog>> loadClientEmailLogs(state::Ref &ref, QString clientId);
QCoro::Task<QList<EmailLog>> loadInvoiceEmailLogs(state::Ref &ref, QString invoiceId);
QCoro::Task<QList<EmailLog>> loadQuoteEmailLogs(state::Ref &ref, QString quoteId);
QCoro::Task<QList<SmsLog>> loadInvoiceSmsLogs(state::Ref &ref, QString invoiceId);
QCoro::Task<QList<AuditLog>> loadClientAuditLogs(state::Ref &ref, QString clientId);
QCoro::Task<QList<AuditLog>> loadProjectAuditLogs(state::Ref &ref, QString projectId);
QCoro::Task<EmailLog> loadEmailLogDetail(state::Ref &ref, QString emailLogId);

/// Resends logged e-mails; its value is done (true), loading, or the last resend's failure.
class EmailLogNotifier final : public state::Notifier<state::AsyncValue<bool>>,
                               public std::enable_shared_from_this<EmailLogNotifier> {
public:
    state::AsyncValue<bool> build() override { return state::AsyncValue<bool>::data(true); }

    /// Raises the failure as well as showing it in the value.
    QCoro::Task<> resend(QString emailLogId);
    /// Sends an e-mail the user composed; a refusal is thrown and leaves the value as it was.
    QCoro::Task<> send(CustomEmail email);
};

inline const auto projectEmailLogsProvider
    = state::futureProviderFamily<QString>(loadProjectEmailLogs, state::Lifetime::KeepAlive);
inline const auto clientEmailLogsProvider
    = state::futureProviderFamily<QString>(loadClientEmailLogs);
/// The mails that went out for one invoice, keyed by its id.
inline const auto invoiceEmailLogsProvider
    = state::futureProviderFamily<QString>(loadInvoiceEmailLogs);
/// The mails that went out for one quote, keyed by its id.
inline const auto quoteEmailLogsProvider = state::futureProviderFamily<QString>(loadQuoteEmailLogs);
inline const auto invoiceSmsLogsProvider = state::futureProviderFamily<QString>(loadInvoiceSmsLogs);
inline const auto clientAuditLogsProvider
    = state::futureProviderFamily<QString>(loadClientAuditLogs);
inline const auto projectAuditLogsProvider
    = state::futureProviderFamily<QString>(loadProjectAuditLogs, state::Lifetime::KeepAlive);
/// One logged e-mail in full, with its content.
inline const auto emailLogDetailProvider = state::futureProviderFamily<QString>(loadEmailLogDetail);
inline const auto emailLogProvider = state::notifierProvider<EmailLogNotifier>();
