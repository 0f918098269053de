/*
 * Turns the form's values into requests to the tax rate datasource. Each write reads the
 * datasource, awaits one request and, on an exception, logs it and throws it on, so the caller can
 * still tell the user. `update` and `setActive` share `sendChanges` and differ in how many fields
 * their changes carry. The notifier's own state is a constant, so watching it tells nothing about
 * a write.
 */
#include "presentation/features/settings/tax_rates/tax_rate_manager.h"

#include "core/errors/error_messages.h"
#include "core/utils/debug_log.h"
#include "data/datasources/billing/tax_rate_datasource.h"
#include "data/datasources/billing/tax_rate_datasource_provider.h"
#include "data/models/billing/tax_rate.h"

using namespace Qt::StringLiterals;

namespace {

void logTaxRateFailure(const QString &operation, const std::exception_ptr &failure)
{
    debugLog(u"❌ [TaxRateManager] "_s + operation + u" failed: "_s + friendlyErrorMessage(failure));
}

// The texts and changes come by value, so they live in the coroutine across its suspension. The
// datasource comes by reference and must outlive the awaited task.
QCoro::Task<> sendChanges(
    TaxRateDatasource &datasource, QString companyId, QString rateId, TaxRateChanges changes)
{
    auto updating
        = datasource.updateTaxRate(std::move(companyId), std::move(rateId), std::move(changes));
    co_await std::move(updating);
}

} // namespace

TaxRateChanges taxRateEdit(const TaxRateInput &form)
{
    // An unset field means "not sent", as `setActive` relies on, so an emptied state needs its own
    // flag. State "CA" gives `clearState` false; no state gives true.
    return { .isActive = form.isActive,
        .name = form.name,
        .taxPercentage = form.taxPercentage,
        .state = form.state,
        .clearState = !form.state,
        .description = form.description };
}

QCoro::Task<TaxRateActionsIdle> TaxRateManager::build()
{
    co_return TaxRateActionsIdle {};
}

QCoro::Task<> TaxRateManager::create(QString companyId, TaxRateInput rate)
{
    try {
        const auto datasource = read(taxRateDatasourceProvider);
        auto creating = datasource->createTaxRate(std::move(companyId),
            NewTaxRate { .name = rate.name,
                .taxPercentage = rate.taxPercentage,
                .state = rate.state,
                .description = rate.description,
                .isActive = rate.isActive });
        co_await std::move(creating);
    } catch (...) {
        // The try also covers reading the datasource. The bare `throw` passes on the same
        // exception, so the caller's failure handler gets the original error.
        logTaxRateFailure(u"create"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<> TaxRateManager::update(QString companyId, QString rateId, TaxRateInput rate)
{
    try {
        const auto datasource = read(taxRateDatasourceProvider);
        auto updating
            = sendChanges(*datasource, std::move(companyId), std::move(rateId), taxRateEdit(rate));
        co_await std::move(updating);
    } catch (...) {
        logTaxRateFailure(u"update"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<> TaxRateManager::setActive(QString companyId, QString rateId, bool active)
{
    try {
        const auto datasource = read(taxRateDatasourceProvider);
        // Just `isActive` is filled in, so name, percentage, state and description are left out of
        // the request. It is logged as an update because it is the same request.
        auto updating = sendChanges(*datasource, std::move(companyId), std::move(rateId),
            TaxRateChanges { .isActive = active });
        co_await std::move(updating);
    } catch (...) {
        logTaxRateFailure(u"update"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<> TaxRateManager::remove(QString companyId, QString rateId)
{
    try {
        const auto datasource = read(taxRateDatasourceProvider);
        auto removing = datasource->deleteTaxRate(std::move(companyId), std::move(rateId));
        co_await std::move(removing);
    } catch (...) {
        logTaxRateFailure(u"delete"_s, std::current_exception());
        throw;
    }
}
