/*
 * Holds the pricing settings of the signed-in company as asynchronous state that is loaded on
 * build and replaced after a write. Loading and writing both log a failure and rethrow it, so the
 * caller still learns of it.
 */
#include "presentation/common/quotes/pricing_settings_provider.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_log.h"
#include "core/utils/provider_registry.h"
#include "data/datasources/quotes/pricing_settings_datasource_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

#include <QDebug>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kPricingSettingsRegistration(
    u"pricingSettingsProvider"_s, pricingSettingsProvider);

} // namespace

QCoro::Task<std::optional<PricingSettings>> PricingSettingsNotifier::build()
{
    // Kept: no reads(...). The settings change only through this holder's own write, whose
    // answer it publishes; the company notice that write sends would read them a second time.
    const std::optional<QString> companyId = watch(currentCompanyIdProvider);
    // Watched before the company check, so both dependencies are registered even when the build
    // ends without a company.
    const auto source = watch(pricingSettingsDataSourceProvider);
    if (!companyId)
        co_return std::nullopt;
    try {
        co_return co_await source->get(*companyId);
    } catch (...) {
        qDebug().noquote() << u"Error fetching pricing settings: "_s
                + describeFailure(std::current_exception());
        throw;
    }
}

// Uses read instead of watch, since a write must not subscribe the holder to anything.
QCoro::Task<> PricingSettingsNotifier::updateSettings(nlohmann::ordered_json changes)
{
    try {
        const std::optional<QString> companyId = read(currentCompanyIdProvider);
        if (!companyId)
            throw AppException(u"No company is signed in"_s);
        const auto source = read(pricingSettingsDataSourceProvider);
        auto updating = source->update(*companyId, std::move(changes));
        // Reached only once the backend has answered; an exception from the await skips it, which
        // keeps the earlier value in place.
        setData(co_await std::move(updating));
    } catch (...) {
        qDebug().noquote() << u"Error updating pricing settings: "_s
                + describeFailure(std::current_exception());
        throw;
    }
}
