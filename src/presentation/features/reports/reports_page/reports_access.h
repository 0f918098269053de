#pragma once

#include <QString>

#include <optional>

struct AuthCompany;

/// The right that keeps the user from the reports, which need both "reports.view" and
/// "company.analytics": none when both are granted, "company.analytics" when only it is
/// missing, else "reports.view" (also without a company).
std::optional<QString> missingReportsPermission(const std::optional<AuthCompany> &company);
