#pragma once

#include "data/models/quotes/quote_pdf_settings.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

/// What the sample quote page is drawn from: the settings being edited, the signed-in company's
/// details, the logo as the form holds it, the user's currency symbol and the selected element.
struct SamplePageInputs {
    QuotePdfSettings settings;
    std::optional<QString> companyName, companyAddress, companyPhone, companyEmail;
    std::optional<QString> companyCountry; // a two-letter code, which reads the phone
    std::optional<QByteArray> logoBytes;
    std::optional<QString> logoUrl;
    bool isLoadingLogo = false;
    QString currencySymbol;
    std::optional<QString> selectedElement;
    std::function<void(const QString &)> onElementTap;
};
