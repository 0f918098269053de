#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// What the sample page shows besides the settings: the company, its logo, the currency.
struct CustomizerSampleData {
    std::optional<QString> companyName;
    std::optional<QString> companyAddress;
    std::optional<QString> companyPhone;
    std::optional<QString> companyEmail;
    std::optional<QString> companyCountry; // a two-letter code, which reads the phone
    std::optional<QByteArray> logoBytes;
    std::optional<QString> logoUrl;
    bool isLoadingLogo = false;
    QString currencySymbol;
};
