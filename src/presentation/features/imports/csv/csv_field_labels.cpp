/*
 * Turns a target field of the import into a label in the user's language. The lookup walks a fixed
 * table from field key to catalogue function and falls back to the label that came with the field,
 * so a key missing from the table still gets a name.
 */
#include "presentation/features/imports/csv/csv_field_labels.h"

#include "data/models/clients/csv_import_models.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/client_screens.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/quote_form_list_stage_move.h"

#include <QStringView>

#include <array>

namespace {

// Pairs a key with a function rather than a finished text, so the table can be built at compile
// time and the language is picked on each call.
struct FieldText {
    QStringView key;
    QString (*text)(const AppLocalizations &);
};

// The fields of the clients, quotes and projects imports, by their keys.
constexpr std::array kFieldTexts {
    FieldText { u"name", &texts::name },
    FieldText { u"email", &texts::clientEmailLabel },
    FieldText { u"phone", &texts::phone },
    FieldText { u"cell", &texts::cellPhone },
    FieldText { u"address", &texts::address },
    FieldText { u"city", &texts::city },
    FieldText { u"state", &texts::state },
    FieldText { u"zip_code", &texts::zipCode },
    FieldText { u"notes", &texts::notes },
    FieldText { u"title", &texts::title },
    FieldText { u"client_name", &texts::clientName },
    FieldText { u"client_email", &texts::csvFieldClientEmail },
    FieldText { u"total", &texts::total },
    FieldText { u"currency", &texts::currency },
    FieldText { u"status", &texts::status },
    FieldText { u"valid_until", &texts::validUntil },
    FieldText { u"description", &texts::description },
};

} // namespace

QString csvTargetFieldLabel(const TargetField &field, const AppLocalizations &l10n)
{
    // Keys must match exactly, case included: "zip_code" finds its entry, while "Zip_Code" gets
    // the field's own label.
    for (const FieldText &known : kFieldTexts) {
        if (field.key == known.key)
            return known.text(l10n);
    }
    return field.label;
}
