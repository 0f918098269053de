#include "presentation/common/catalog/number_field.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_texts.h"
#include "l10n/texts/layout_sheets_reports.h"
#include "presentation/common/catalog/catalog_format.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

NumberField::NumberField(const QString &label, bool required, QWidget *parent)
    : ui::TextField(label, parent)
    , _required(required)
{
    lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
}

bool NumberField::validate()
{
    const AppLocalizations l10n = pageTexts(this);
    const QString typed = text().trimmed();
    QString error;
    if (typed.isEmpty())
        error = _required ? texts::catRequired(l10n) : QString();
    else if (!parseCatalogNumber(typed))
        error = texts::catInvalidNumber(l10n);
    setErrorText(error);
    return error.isEmpty();
}
