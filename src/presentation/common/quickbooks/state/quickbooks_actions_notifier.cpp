/*
 * Runs QuickBooks commands while publishing one shared progress state for whoever watches them.
 * Building the holder stores the datasource, which the commands then use, so the build must come
 * before any command. Apart from the preview, commands go through a common wrapper that sets the
 * state to loading, awaits the call, and then either resets the state or records the failure and
 * throws it on. The caller therefore gets the result or the exception directly, while watchers see
 * the same outcome through the state. As there is one state for all commands, it shows whichever
 * change came last, not a progress per command.
 */
#include "presentation/common/quickbooks/state/quickbooks_actions.h"

#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"
#include "presentation/common/quickbooks/state/quickbooks_log.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;
using Phase = QuickBooksActionProgress::Phase;

namespace {

// A command whose account of what it did nobody reads.
QCoro::Task<> withoutAnswer(QCoro::Task<Json> command)
{
    // Awaiting as a statement drops the JSON but not an exception, so track still sees a failure.
    // The result is a Task<>, which makes track take its void branch.
    co_await std::move(command);
}

} // namespace

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.
QuickBooksActionProgress QuickBooksActions::build()
{
    // Read once: a new client of a new session comes with a new holder.
    _quickBooks = read(quickBooksDatasourceProvider);
    // The idle state is a default-constructed progress, the same value that track sets again after
    // a success.
    return {};
}

// Wraps a started command in the progress state. The command is evaluated as an argument, so it is
// called before the state turns to loading. A value in `logged` is the name under which a failure
// is logged; nullopt means the failure is only recorded in the state and thrown. Being a template
// defined in this .cpp, it is instantiated by the calls below.
template <typename T>
QCoro::Task<T> QuickBooksActions::track(QCoro::Task<T> command, std::optional<QString> logged)
{
    // setState does nothing once this holder is unmounted: a late end touches no state.
    setState({ .phase = Phase::Loading });
    // Kept outside the try so that the exception outlives its handler and can be logged, stored
    // and rethrown afterwards.
    std::exception_ptr failure;
    try {
        // A void command has no result to hold, and `T result` would not compile for it, hence the
        // compile-time branch. Both branches return, so the code after the try is reached only
        // through the catch.
        if constexpr (std::is_void_v<T>) {
            co_await std::move(command);
            setState({});
            co_return;
        } else {
            T result = co_await std::move(command);
            // The state is reset before the result is handed over, so a caller that resumes with
            // the answer no longer finds its own command loading.
            setState({});
            co_return result;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // For example, a failing syncClient passes "syncClient" and gives an entry that begins
    // "QuickBooks ERROR in syncClient: ".
    if (logged)
        logQuickBooksError(*logged, failure);
    setState({ .phase = Phase::Failed, .failure = failure });
    // Recording the failure does not consume it: the caller gets the same exception and has to
    // handle it as well.
    std::rethrow_exception(failure);
}

QCoro::Task<QString> QuickBooksActions::getAuthUrl()
{
    logQuickBooks(u"QuickBooks: Requesting auth URL..."_s);
    auto pending = track(_quickBooks->getAuthUrl(), u"getAuthUrl"_s);
    QString address = co_await std::move(pending);
    // Reached only when the await did not throw. The entry tells of the success and leaves the
    // address out.
    logQuickBooks(u"QuickBooks: Auth URL received successfully"_s);
    co_return address;
}

QCoro::Task<> QuickBooksActions::disconnect()
{
    auto pending = track(_quickBooks->disconnect());
    co_await std::move(pending);
}

QCoro::Task<Json> QuickBooksActions::syncProducts()
{
    auto pending = track(_quickBooks->syncProducts());
    co_return co_await std::move(pending);
}

QCoro::Task<Json> QuickBooksActions::syncCustomers()
{
    auto pending = track(_quickBooks->syncCustomers());
    co_return co_await std::move(pending);
}

QCoro::Task<Json> QuickBooksActions::importUpdates()
{
    auto pending = track(_quickBooks->importUpdates());
    co_return co_await std::move(pending);
}

QCoro::Task<Json> QuickBooksActions::syncAll()
{
    auto pending = track(_quickBooks->syncAll());
    co_return co_await std::move(pending);
}

QCoro::Task<> QuickBooksActions::updateSyncSettings(Json settings)
{
    auto pending = track(_quickBooks->updateSyncSettings(std::move(settings)));
    co_await std::move(pending);
}

QCoro::Task<Json> QuickBooksActions::syncPreview()
{
    // Only a look: it shows no progress.
    auto pending = _quickBooks->syncPreview();
    // Without track a failure is neither logged here nor put in the state; it reaches the caller
    // alone.
    co_return co_await std::move(pending);
}

QCoro::Task<Json> QuickBooksActions::syncExecute(
    QStringList operations, std::optional<QStringList> orderIds)
{
    auto pending = track(_quickBooks->syncExecute(std::move(operations), std::move(orderIds)));
    co_return co_await std::move(pending);
}

// Answers with the datasource's account of the export, so the caller can read what became of the
// orders.
QCoro::Task<Json> QuickBooksActions::bulkExportOrders(QStringList orderIds)
{
    auto pending = track(_quickBooks->bulkExportOrders(std::move(orderIds)));
    co_return co_await std::move(pending);
}

QCoro::Task<> QuickBooksActions::retryExport(QString syncLogId)
{
    auto pending = track(_quickBooks->retryExport(std::move(syncLogId)));
    co_await std::move(pending);
}

QCoro::Task<> QuickBooksActions::importProjectDocument(
    QString projectId, QString entity, QString quickBooksId)
{
    auto pending = track(_quickBooks->importProjectDocument(
        std::move(projectId), std::move(entity), std::move(quickBooksId)));
    co_await std::move(pending);
}

QCoro::Task<Json> QuickBooksActions::syncProjectSection(QString projectId, QString section)
{
    // The section's failures are logged by name; importProjectDocument and
    // associateDocumentToProject pass no name and log nothing here.
    auto pending = track(_quickBooks->syncProjectSection(std::move(projectId), std::move(section)),
        u"syncProjectSection"_s);
    co_return co_await std::move(pending);
}

QCoro::Task<> QuickBooksActions::associateDocumentToProject(
    QString entityId, QString entityType, QString projectId)
{
    auto pending = track(_quickBooks->associateDocumentToProject(
        std::move(entityId), std::move(entityType), std::move(projectId)));
    co_await std::move(pending);
}

QCoro::Task<Json> QuickBooksActions::syncClient(QString clientId)
{
    auto pending = track(_quickBooks->syncClient(std::move(clientId)), u"syncClient"_s);
    co_return co_await std::move(pending);
}

QCoro::Task<> QuickBooksActions::syncCustomer(QString clientId)
{
    // withoutAnswer sits inside track, not around it, so the loading state lasts until the
    // datasource call has ended.
    auto pending
        = track(withoutAnswer(_quickBooks->syncCustomer(std::move(clientId))), u"syncCustomer"_s);
    co_await std::move(pending);
}

QCoro::Task<> QuickBooksActions::linkCustomer(QString clientId, QString quickBooksCustomerId)
{
    auto pending = track(
        _quickBooks->createCustomerMapping(std::move(clientId), std::move(quickBooksCustomerId)));
    co_await std::move(pending);
}

QCoro::Task<> QuickBooksActions::unlinkCustomer(QString quickBooksCustomerId)
{
    // The mapping is found by the QuickBooks customer's id, whereas linkCustomer needs both ids to
    // create it.
    auto pending = track(_quickBooks->deleteCustomerMappingByQbId(std::move(quickBooksCustomerId)));
    co_await std::move(pending);
}

QCoro::Task<> QuickBooksActions::importCustomer(QuickBooksCustomerImport customer)
{
    auto pending = track(withoutAnswer(_quickBooks->importSingleCustomer(std::move(customer))));
    co_await std::move(pending);
}

QCoro::Task<> QuickBooksActions::importInvoice(QuickBooksInvoiceImport invoice)
{
    auto pending = track(withoutAnswer(_quickBooks->importInvoiceAsOrder(std::move(invoice))));
    co_await std::move(pending);
}

QCoro::Task<> QuickBooksActions::importClientHistory(QString clientId)
{
    auto pending = track(withoutAnswer(_quickBooks->importClientHistory(std::move(clientId))));
    co_await std::move(pending);
}
