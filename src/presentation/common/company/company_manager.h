#pragma once

#include "data/models/company/company_upload_file.h"
#include "data/models/company/subdomain_check_result.h"

#include "state/state.h"

#include <QString>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <optional>

struct Company;

/// The company writes' state: they keep none, a failure reaches the caller.
struct CompanyManagerIdle {
    bool operator==(const CompanyManagerIdle &) const = default;
};

/// Creates and changes the signed-in company, and asks for its deletion. Each write throws
/// `AppException` when refused; its change notice reloads the readers of the company.
class CompanyManager final : public state::Notifier<CompanyManagerIdle> {
public:
    CompanyManagerIdle build() override { return {}; }

    /// Stores only the given `changes` (and the logo files); answers the company as stored,
    /// which the caller may make the session's.
    QCoro::Task<Company> update(
        QString companyId, nlohmann::ordered_json changes, CompanyLogoChanges logos = {});
    /// A new company; the caller decides whether it becomes the session's (a further company
    /// becomes it only once switched to).
    QCoro::Task<Company> create(
        nlohmann::ordered_json fields, std::optional<CompanyUploadFile> logo = {});
    /// Asks for the company's deletion, or withdraws the request; the session reads the
    /// request's date again.
    QCoro::Task<> requestDeletion(QString companyId);
    QCoro::Task<> cancelDeletion(QString companyId);
    /// A link that opens the company's portal as one of its clients sees it, as the backend
    /// answers it.
    QCoro::Task<nlohmann::ordered_json> portalPreviewLink(QString companyId);
    /// Whether the portal subdomain (or the one the company's name gives) is still free.
    QCoro::Task<SubdomainCheckResult> checkSubdomain(
        std::optional<QString> companyName, std::optional<QString> subdomain);
};

/// Kept from its first use: a save still on its way when its page closes finishes.
inline const auto companyManagerProvider
    = state::notifierProvider<CompanyManager>(state::Lifetime::KeepAlive);
