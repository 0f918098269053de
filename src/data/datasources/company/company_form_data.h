#pragma once

#include "http/form_data.h"

#include <nlohmann/json_fwd.hpp>

#include <QByteArray>
#include <QString>

#include <optional>

/// One file handed to the company's multipart requests, with the name it is sent under.
struct CompanyUploadFile {
    QByteArray bytes;
    std::optional<QString> fileName;
};

/// The files that go with a company's fields: a new logo, a new dashboard logo, or the removal
/// of the dashboard logo.
struct CompanyLogoChanges {
    std::optional<CompanyUploadFile> logo;
    std::optional<CompanyUploadFile> dashboardLogo;
    bool removeDashboardLogo = false;

    [[nodiscard]] bool any() const { return logo || dashboardLogo || removeDashboardLogo; }
};

/// The content type the backend expects for a file of this name, by its extension.
[[nodiscard]] QByteArray companyFileContentType(const QString &fileName);

/// The company's fields as a multipart form: booleans as "1" and "0", nested objects and lists
/// as their JSON text, null as an empty text, `_method` when the form stands in for another
/// method, then the logo files.
[[nodiscard]] http::FormData buildCompanyFormData(const nlohmann::ordered_json &fields,
    const CompanyLogoChanges &files, const std::optional<QString> &methodOverride);
