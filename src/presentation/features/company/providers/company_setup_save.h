#pragma once

#include "data/models/company/company_upload_file.h"
#include "presentation/features/company/providers/company_setup_steps.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json_fwd.hpp>
#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

struct Company;

/// What the save reaches the backend and the session through.
struct CompanySetupSaveHooks {
    std::function<QCoro::Task<Company>(nlohmann::ordered_json, std::optional<CompanyUploadFile>)>
        create;
    std::function<QCoro::Task<Company>(
        QString, nlohmann::ordered_json, std::optional<CompanyUploadFile>)>
        update;
    /// Makes a further company the active one (reloading the session).
    std::function<QCoro::Task<>(QString)> switchTo;
    /// Turns the saved company into the session's membership.
    std::function<void(const Company &)> adopt;
};

/// How a save ended when the company was stored.
struct CompanySetupSaveResult {
    bool created = false;
    /// Set when a further company exists on the backend but could not be made the active one.
    std::exception_ptr switchFailure;
};

/// The wizard's save: creates or updates the company and makes it the session's company. A
/// further company that was created but not switched to is remembered, so that the next save
/// only retries the switch instead of creating the company a second time.
class CompanySetupSave {
public:
    explicit CompanySetupSave(CompanySetupSaveHooks hooks)
        : _hooks(std::move(hooks))
    { }

    /// `membershipCompanyId` is the session's company, none without a membership. Failures of
    /// the create or the update reach the caller.
    QCoro::Task<CompanySetupSaveResult> save(CompanySetupMode mode,
        std::optional<QString> membershipCompanyId, nlohmann::ordered_json payload,
        std::optional<QByteArray> logo);

    /// The id of a created company still waiting to become the active one.
    [[nodiscard]] const std::optional<QString> &pendingSwitch() const { return _pendingSwitch; }

private:
    QCoro::Task<CompanySetupSaveResult> switchToCreated(CompanySetupSaveResult result);

    CompanySetupSaveHooks _hooks;
    std::optional<QString> _pendingSwitch;
};

/// The file part the wizard sends a picked logo as.
std::optional<CompanyUploadFile> setupLogoUpload(const std::optional<QByteArray> &logo);
