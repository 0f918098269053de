/*
 * Checks the name shown for a target field: the catalogue's word in the interface language when
 * the field's key is known there, and the label sent by the backend otherwise. Every row of the
 * table builds its own catalogue for a language and compares one label.
 */
#include "data/models/clients/csv_import_models.h"
#include "l10n/app_localizations.h"
#include "presentation/features/imports/csv/csv_field_labels.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace Qt::StringLiterals;

namespace csvfieldlabelstest {

struct LabelCase {
    const char *name;
    QLocale::Language language;
    const char *key;
    // Differs from `shown` in each row with a known key, so falling back to it by mistake fails
    // the row; for po_number the two are equal.
    const char *backendLabel;
    const char *shown;
};

class CsvTargetFieldLabel : public testing::TestWithParam<LabelCase> { };

TEST_P(CsvTargetFieldLabel, IsTheCataloguesNameOfAKnownFieldAndTheBackendsOtherwise)
{
    const LabelCase &given = GetParam();
    const AppLocalizations l10n(QLocale(given.language, QLocale::AnyTerritory));
    // Read as UTF-8 because labels such as "Número do pedido" carry accents.
    const TargetField field { .key = QString::fromUtf8(given.key),
        .label = QString::fromUtf8(given.backendLabel) };
    EXPECT_EQ(csvTargetFieldLabel(field, l10n), QString::fromUtf8(given.shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvTargetFieldLabel,
    testing::Values(
        LabelCase { "phoneInPortuguese", QLocale::Portuguese, "phone", "Phone", "Telefone" },
        LabelCase { "cityInSpanish", QLocale::Spanish, "city", "City", "Ciudad" },
        LabelCase { "zipInPortuguese", QLocale::Portuguese, "zip_code", "Zip code", "CEP" },
        LabelCase { "clientEmailInSpanish", QLocale::Spanish, "client_email", "Client email",
            "Correo del Cliente" },
        LabelCase { "validUntilInPortuguese", QLocale::Portuguese, "valid_until", "Valid until",
            "Válido Até" },
        LabelCase { "unknownFieldKeepsTheBackendsLabel", QLocale::Portuguese, "po_number",
            "Número do pedido", "Número do pedido" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace csvfieldlabelstest
