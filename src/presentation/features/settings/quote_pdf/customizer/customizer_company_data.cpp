/*
 * Fills the customizer form's sample data in stages. The name and currency symbol are set at once
 * from state already held, then two coroutines add the logo and the contact details as they
 * arrive. They share the form's sample data, so after waiting each one reads it afresh, changes
 * its own fields and sets it back. Both hold the form through a QPointer and stop if it was
 * destroyed meanwhile.
 */
#include "presentation/features/settings/quote_pdf/customizer/customizer_company_data.h"

#include "core/errors/error_messages.h"
#include "core/providers/http_client_provider.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/debug_log.h"
#include "core/utils/numbers/app_currency.h"
#include "core/utils/provider_future.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/company/company_details_provider.h"
#include "presentation/common/quotes/pdf/pdf_asset_fetch.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/features/settings/quote_pdf/customizer/quote_pdf_customizer_form.h"

#include "http/client.h"
#include "state/container.h"

#include <QPointer>
#include <QStringList>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kSampleLogoTimeout = std::chrono::seconds(15);

// Absent and empty parts are skipped so that no stray comma appears: "1 Main St", no city, "TX",
// "75001" gives "1 Main St, TX, 75001". With no part left the result is nullopt, not an empty
// string.
std::optional<QString> joinedAddress(const Company &company)
{
    QStringList parts;
    for (const std::optional<QString> &part :
        { company.address, company.city, company.state, company.zipCode }) {
        if (part && !part->isEmpty())
            parts.append(*part);
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(u", "_s);
}

QCoro::Task<> loadFullCompanyData(QPointer<QuotePdfCustomizerForm> form)
{
    const std::optional<QString> companyId = form->companyId();
    if (!companyId)
        co_return;
    try {
        auto reading = readProviderFuture(form->scope(), companyDetailsProvider(*companyId));
        const Company company = co_await std::move(reading);
        // The form can be closed while the details are being read.
        if (!form)
            co_return;
        // Read after the wait, not before: a copy taken earlier would undo what the logo load set
        // in the meantime.
        CustomizerSampleData data = form->sampleData();
        data.companyAddress = joinedAddress(company);
        data.companyPhone = company.phone;
        data.companyEmail = company.email;
        data.companyCountry = countryCodeOf(company.country);
        form->setSampleData(data);
    } catch (...) {
        debugLog(u"Failed to load full company data: "_s
            + friendlyErrorMessage(std::current_exception()));
    }
}

QCoro::Task<> loadLogo(QPointer<QuotePdfCustomizerForm> form, QString url)
{
    const QString origin
        = backendWebOrigin(form->scope().read(httpClientProvider)->options().baseUrl);
    // An http(s) address is used as it stands; another value is resolved against the backend's web
    // origin.
    const bool absolute = url.startsWith(u"http://"_s) || url.startsWith(u"https://"_s);
    const QString address = absolute ? url : pdfAssetAddress(url, origin);
    // The loading state is published before the fetch, so the page can show it during the wait.
    CustomizerSampleData loading = form->sampleData();
    loading.isLoadingLogo = true;
    loading.logoUrl = address;
    form->setSampleData(loading);
    std::optional<QByteArray> bytes;
    try {
        auto fetching = fetchCompanyPicture(form->scope(), address, kSampleLogoTimeout);
        bytes = co_await std::move(fetching);
    } catch (...) {
        debugLog(u"Failed to load logo: "_s + friendlyErrorMessage(std::current_exception()));
    }
    // Reached after success and failure alike, so the loading flag is cleared in both cases.
    if (!form)
        co_return;
    CustomizerSampleData done = form->sampleData();
    done.isLoadingLogo = false;
    // Without bytes the earlier picture stays in the sample data.
    if (bytes)
        done.logoBytes = *bytes;
    form->setSampleData(done);
}

} // namespace

void startLoadingCompanyData(QuotePdfCustomizerForm &form)
{
    const std::optional<AuthCompany> company = form.scope().read(signedInCompanyProvider);
    CustomizerSampleData data = form.sampleData();
    const auto userSettings = form.scope().read(userSettingsProvider);
    // Settings that hold no value yet give the symbol of USD.
    data.currencySymbol = AppCurrency::fromCode(userSettings.hasValue()
            ? std::optional<QString>(userSettings.value().currency)
            : std::optional<QString>(u"USD"_s))
                              .symbol();
    if (company)
        data.companyName = company->name;
    // Set before the loads start; setting this copy later could overwrite their results.
    form.setSampleData(data);
    if (company) {
        const std::optional<QString> &pdfLogo = form.settings().pdfLogoUrl;
        // An empty PDF logo address counts as none and falls back to the company's logo.
        const std::optional<QString> url = pdfLogo && !pdfLogo->isEmpty() ? pdfLogo : company->logo;
        if (url && !url->isEmpty())
            startLoadingLogo(form, *url);
    }
    QPointer<QuotePdfCustomizerForm> guarded(&form);
    runForOwner(&form, [guarded] { return loadFullCompanyData(guarded); });
}

void startLoadingLogo(QuotePdfCustomizerForm &form, QString url)
{
    QPointer<QuotePdfCustomizerForm> guarded(&form);
    runForOwner(&form, [guarded, url] { return loadLogo(guarded, url); });
}
