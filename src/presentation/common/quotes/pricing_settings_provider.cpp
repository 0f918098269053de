#include "presentation/common/quotes/pricing_settings_provider.h"

#include "core/errors/failure_log.h"
#include "core/network/api_client.h"
#include "core/network/api_constants.h"
#include "core/providers/dio_provider.h"
#include "core/utils/provider_registry.h"
#include "data/wire/reply_shapes.h"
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
    const std::optional<QString> companyId = watch(currentCompanyIdProvider);
    const auto client = watch(apiClientProvider);
    if (!companyId)
        co_return std::nullopt;
    try {
        const QString path = ApiConstants::companyPricingSettings(*companyId);
        const http::Query query;
        const http::Response response = co_await client->get(path, query);
        co_return PricingSettings::fromJson(replyshape::dataObject(response.data));
    } catch (...) {
        qDebug().noquote() << u"Error fetching pricing settings: "_s
                + describeFailure(std::current_exception());
        throw;
    }
}

QCoro::Task<bool> PricingSettingsNotifier::updateSettings(nlohmann::ordered_json changes)
{
    try {
        const std::optional<QString> companyId = read(currentCompanyIdProvider);
        if (!companyId)
            co_return false;
        const auto client = read(apiClientProvider);
        const QString path = ApiConstants::companyPricingSettings(*companyId);
        const http::Body body = std::move(changes);
        const http::Query query;
        const http::Response response = co_await client->put(path, body, query);
        setData(PricingSettings::fromJson(replyshape::dataObject(response.data)));
        co_return true;
    } catch (...) {
        qDebug().noquote() << u"Error updating pricing settings: "_s
                + describeFailure(std::current_exception());
        co_return false;
    }
}
