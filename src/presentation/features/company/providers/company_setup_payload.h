#pragma once

#include "presentation/features/company/providers/company_setup_steps.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

/// What the wizard's fields hold when the company is saved.
struct CompanySetupValues {
    CompanySetupMode mode = CompanySetupMode::FirstCompany;
    QString name;
    QString tradeName;
    QString description;
    std::optional<QString> phone;
    std::optional<QString> whatsapp;
    QString email;
    QString zipCode;
    QString address;
    QString city;
    QString state;
    QString country;
    bool usesWhatsApp = false;
    /// The subdomain as the save may send it (see PortalSubdomainCheck::subdomainToSend).
    std::optional<QString> subdomain;
    bool wantsConsultation = false;
    QString consultationLanguage; // the effective language
    QString consultationChannel; // the effective channel
    std::optional<double> latitude;
    std::optional<double> longitude;
    /// What the company prices in and counts its days in; empty ones are not sent.
    QString currency;
    QString timezone;
};

/// A phone as the backend stores it: only its decimal digits and "+".
QString cleanedPhone(const std::optional<QString> &phone);

/// A country as the backend stores it: the ISO code of the country the text names ("United
/// States", "USA"), which the company's paper, units and formats follow; else the text, trimmed.
QString storedCountry(const QString &country);

/// The body of the company's create or update. Texts are trimmed and a text that ends up empty
/// is left out, so an update never clears a stored value.
nlohmann::ordered_json buildCompanyPayload(const CompanySetupValues &values);
