#pragma once

#include "data/models/company/company_upload_file.h"

#include "http/form_data.h"

#include <nlohmann/json_fwd.hpp>

#include <QByteArray>
#include <QString>

#include <optional>

/// The content type the backend expects for a file of this name, by its extension.
[[nodiscard]] QByteArray companyFileContentType(const QString &fileName);

/// The company's fields as a multipart form: booleans as "1" and "0", nested objects and lists
/// as their JSON text, null as an empty text, `_method` when the form stands in for another
/// method, then the logo files.
[[nodiscard]] http::FormData buildCompanyFormData(const nlohmann::ordered_json &fields,
    const CompanyLogoChanges &files, const std::optional<QString> &methodOverride);
