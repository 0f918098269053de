/*
 * Turns the company's checklist templates into a flat item list and a question to the user, then
 * writes the agreed items to a project. The coroutine goes from the dialog to the store to a snack
 * bar, and tests `view` after each wait because it may be destroyed in between.
 */
#include "presentation/common/checklist/checklist_template.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/project_types.h"
#include "presentation/common/checklist/checklist_template_dialog.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"

#include <QPointer>

using namespace Qt::StringLiterals;

QList<ChecklistTemplateItem> checklistTemplateItems(const ChecklistTemplates &templates)
{
    QList<ChecklistTemplateItem> items;
    // A category with an empty name list adds nothing: lists of 2 and 0 names give 2 items, so an
    // empty result can also mean categories without names.
    for (const auto &[category, names] : templates.entries()) {
        for (const QString &name : names)
            items.append({ name, category });
    }
    return items;
}

QString checklistCategoryLabel(const QString &key, const AppLocalizations &l10n)
{
    if (key == u"template")
        return texts::template_(l10n);
    if (key == u"fabrication")
        return texts::fabrication(l10n);
    if (key == u"installation")
        return texts::installation(l10n);
    return texts::accountTypeOther(l10n);
}

QCoro::Task<> confirmAndApplyChecklistTemplate(
    QWidget *view, state::Scope &scope, QString projectId, ChecklistTemplates templates)
{
    QPointer<QWidget> alive(view);
    const std::optional<bool> answer = co_await ChecklistTemplateDialog::ask(view, templates);
    // An optional compares unequal to true when it holds false or nothing, so Cancel and closing
    // the dialog both stop here.
    if (!alive || answer != true)
        co_return;
    const std::optional<int> added = co_await awaitAction(alive.data(),
        checklistops::applyDefaultChecklist(scope, projectId, checklistTemplateItems(templates)));
    if (!alive || !added)
        co_return;
    const AppLocalizations l10n = AppLocalizations::of(alive);
    if (*added < 1)
        SnackBarHelper::showSuccess(alive, texts::checklistAlreadyUpToDate(l10n));
    else
        SnackBarHelper::showSuccess(alive, texts::defaultChecklistApplied(l10n));
}
