/*
 * Saves the wizard's company through the hooks and makes it the session's own. An existing
 * membership is updated and adopted; otherwise a company is created, then adopted if it is the
 * first or switched to if it is a further one. The id awaiting a switch is kept between calls, so
 * a save depends on how the previous one ended.
 */
#include "presentation/features/company/providers/company_setup_save.h"

#include "core/services/firebase_service.h"
#include "core/services/gtag_service.h"
#include "data/models/identity/user.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

QString analyticsMethod(CompanySetupMode mode)
{
    return mode == CompanySetupMode::AdditionalCompany ? u"additional_company"_s
                                                       : u"company_setup"_s;
}

} // namespace

std::optional<CompanyUploadFile> setupLogoUpload(const std::optional<QByteArray> &logo)
{
    if (!logo)
        return std::nullopt;
    return CompanyUploadFile { .bytes = *logo, .fileName = u"logo.jpg"_s };
}

QCoro::Task<CompanySetupSaveResult> CompanySetupSave::save(CompanySetupMode mode,
    std::optional<QString> membershipCompanyId, nlohmann::ordered_json payload,
    std::optional<QByteArray> logo)
{
    // Checked before anything else, since the company already exists: this path only retries the
    // switch, leaves the payload and logo unused, and returns created as false.
    if (_pendingSwitch) {
        auto switching = switchToCreated(CompanySetupSaveResult());
        co_return co_await std::move(switching);
    }
    // Without a membership either mode creates; with one, only AdditionalCompany does. The update
    // below can therefore dereference the id.
    const bool creates = mode == CompanySetupMode::AdditionalCompany || !membershipCompanyId;
    if (!creates) {
        auto updating = _hooks.update(*membershipCompanyId, payload, setupLogoUpload(logo));
        const Company company = co_await std::move(updating);
        _hooks.adopt(company);
        co_return CompanySetupSaveResult();
    }
    // Added on the create path only, as JSON dumped to text; an update never carries it.
    payload["signup_source"] = QString::fromStdString(GtagService::signupSource().dump());
    auto creating = _hooks.create(payload, setupLogoUpload(logo));
    const Company company = co_await std::move(creating);
    nlohmann::ordered_json analytics = nlohmann::ordered_json::object();
    analytics["method"] = analyticsMethod(mode).toStdString();
    auto logging = FirebaseService::logEvent(u"company_created"_s, analytics);
    co_await std::move(logging);
    CompanySetupSaveResult result;
    result.created = true;
    if (mode != CompanySetupMode::AdditionalCompany) {
        _hooks.adopt(company);
        co_return result;
    }
    // Set before the switch is tried, so a failure there leaves the id for the next save.
    _pendingSwitch = company.id;
    co_return co_await switchToCreated(result);
}

QCoro::Task<CompanySetupSaveResult> CompanySetupSave::switchToCreated(CompanySetupSaveResult result)
{
    try {
        // Needs _pendingSwitch to be set, which both callers ensure.
        co_await _hooks.switchTo(*_pendingSwitch);
        _pendingSwitch.reset();
    } catch (...) {
        // Not rethrown: the company is stored, so the save itself counts as done. The id stays
        // pending because the reset was skipped.
        result.switchFailure = std::current_exception();
    }
    co_return result;
}
