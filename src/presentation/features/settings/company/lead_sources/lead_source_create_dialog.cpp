/*
 * A small form for a new lead source, made of a name field and a stage picker; the caller reads
 * answer() once the dialog has finished.
 */
#include "presentation/features/settings/company/lead_sources/lead_source_create_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoice_defaults_workflow_designer.h"
#include "presentation/features/settings/company/lead_sources/lead_source_stage_picker.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

LeadSourceCreateDialog::LeadSourceCreateDialog(state::Scope &scope, QWidget *parent)
    : ui::Dialog(texts::leadSourceNew(AppLocalizations::of(parent)), parent)
    , _name(new ui::TextField(texts::name(AppLocalizations::of(parent))))
    , _stage(new LeadSourceStagePicker(scope, std::nullopt, parent))
{
    const AppLocalizations l10n = AppLocalizations::of(parent);
    setObjectName(u"leadSourceCreateDialog"_s);
    _name->setObjectName(u"leadSourceName"_s);
    _name->setHint(texts::leadSourceNameHint(l10n));
    contentLayout()->addWidget(_name);
    // Adding the picker moves it out of the parent it was built with and into the dialog.
    contentLayout()->addWidget(_stage);
    addAction(texts::cancel(l10n), ActionRole::Secondary, kLeadSourceCancelled)
        ->setObjectName(u"leadSourceCreateCancel"_s);
    _create = addAction(texts::create(l10n), ActionRole::Primary, kLeadSourceCreated);
    _create->setObjectName(u"leadSourceCreate"_s);
    _name->lineEdit()->setFocus();
}

std::optional<NewLeadSource> LeadSourceCreateDialog::answer() const
{
    // QDialog's result is 0 until it finishes, so an open dialog gives no answer; Create's own
    // code, 10, is what counts. Trimming comes before the check: " Web " gives "Web", and three
    // spaces give none.
    const QString name = _name->text().trimmed();
    if (result() != kLeadSourceCreated || name.isEmpty())
        return std::nullopt;
    return NewLeadSource { .name = name, .kanbanStageId = _stage->stageId() };
}
