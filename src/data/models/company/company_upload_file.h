#pragma once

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
