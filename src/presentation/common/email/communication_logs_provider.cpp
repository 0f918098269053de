/*
 * Loads the e-mail, SMS and audit logs behind the providers, and resends or sends e-mails. The
 * e-mail list loaders each set one field of an `EmailLogFilter` and share `emailLogsFor`, which
 * ties the list to the e-mail log resource. In the notifier, `resend` reports its progress through
 * the state value, while `send` leaves that value alone and speaks only through its task.
 */
#include "presentation/common/email/communication_logs_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/administration/audit_log_datasource_provider.h"
#include "data/datasources/administration/email_log_datasource_provider.h"
#include "data/datasources/administration/sms_log_datasource_provider.h"

using namespace Qt::StringLiterals;

namespace {

// `reads` names the resource whose change notices make the list load again, and `watch` ties it to
// the data source. The filter is taken by value, so it lasts across the wait.
QCoro::Task<QList<EmailLog>> emailLogsFor(state::Ref &ref, EmailLogFilter filter)
{
    ref.reads({ backendresource::emailLogs });
    const auto source = ref.watch(emailLogDataSourceProvider);
    co_return co_await source->getEmailLogs(filter);
}

} // namespace

QCoro::Task<QList<EmailLog>> loadProjectEmailLogs(state::Ref &ref, QString projectId)
{
    EmailLogFilter filter;
    filter.projectId = projectId;
    co_return co_await emailLogsFor(ref, filter);
}

QCoro::Task<QList<EmailLog>> loadClientEmailLogs(state::Ref &ref, QString clientId)
{
    EmailLogFilter filter;
    filter.clientId = clientId;
    co_return co_await emailLogsFor(ref, filter);
}

QCoro::Task<QList<EmailLog>> loadInvoiceEmailLogs(state::Ref &ref, QString invoiceId)
{
    // The invoice's own mails, not those of every invoice of its project.
    EmailLogFilter filter;
    filter.invoiceId = invoiceId;
    co_return co_await emailLogsFor(ref, filter);
}

QCoro::Task<QList<EmailLog>> loadQuoteEmailLogs(state::Ref &ref, QString quoteId)
{
    EmailLogFilter filter;
    filter.quoteId = quoteId;
    co_return co_await emailLogsFor(ref, filter);
}

QCoro::Task<QList<SmsLog>> loadInvoiceSmsLogs(state::Ref &ref, QString invoiceId)
{
    const auto source = ref.watch(smsLogDataSourceProvider);
    co_return co_await source->getSmsLogs(invoiceId);
}

QCoro::Task<QList<AuditLog>> loadClientAuditLogs(state::Ref &ref, QString clientId)
{
    const auto source = ref.watch(auditLogDataSourceProvider);
    co_return co_await source->getClientAuditLogs(clientId);
}

QCoro::Task<QList<AuditLog>> loadProjectAuditLogs(state::Ref &ref, QString projectId)
{
    const auto source = ref.watch(auditLogDataSourceProvider);
    co_return co_await source->getProjectAuditLogs(projectId);
}

QCoro::Task<EmailLog> loadEmailLogDetail(state::Ref &ref, QString emailLogId)
{
    // The same resource as the lists, so an open e-mail follows the same change notices.
    ref.reads({ backendresource::emailLogs });
    const auto source = ref.watch(emailLogDataSourceProvider);
    co_return co_await source->getEmailDetail(std::move(emailLogId));
}

QCoro::Task<> EmailLogNotifier::resend(QString emailLogId)
{
    // Keeps the notifier alive until the coroutine ends, since `setState` runs after the wait. It
    // needs the notifier to be owned by a `shared_ptr`; otherwise `shared_from_this` throws.
    const auto self = shared_from_this();
    setState(state::AsyncValue<bool>::loading());
    try {
        const auto source = read(emailLogDataSourceProvider);
        co_await source->resendEmail(emailLogId);
        setState(state::AsyncValue<bool>::data(true));
    } catch (...) {
        // Without this the value would stay at loading after a failure. It is set before the
        // rethrow, so watchers and the awaiting caller both learn of the same exception.
        setState(state::AsyncValue<bool>::error(std::current_exception()));
        throw;
    }
}

QCoro::Task<> EmailLogNotifier::send(CustomEmail email)
{
    // Nothing of the notifier is touched after the wait, so unlike `resend` this needs no hold on
    // itself.
    const auto source = read(emailLogDataSourceProvider);
    auto sending = source->sendCustomEmail(std::move(email));
    co_await std::move(sending);
}
