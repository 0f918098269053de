/*
 * Lists the template's items under category headings and turns the way the dialog ends into an
 * optional bool. The constructor builds the list and ties each of the two buttons to a result
 * code, answer() maps those codes back, and ask() creates the dialog and awaits the mapped answer.
 * A button added here needs a code of its own and a branch in answer().
 */
#include "presentation/common/checklist/checklist_template_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ChecklistTemplateDialog::ChecklistTemplateDialog(
    const ChecklistTemplates &templates, QWidget *parent)
    : ui::Dialog(texts::applyDefaultChecklistTitle(AppLocalizations::of(parent)), parent)
{
    setObjectName(u"checklistTemplateDialog"_s);
    const AppLocalizations l10n = AppLocalizations::of(parent);
    auto *list = new QWidget;
    list->setObjectName(u"checklistTemplateItems"_s);
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xs);
    column->addWidget(new QLabel(texts::applyDefaultChecklistDescription(l10n)));
    for (const auto &[category, names] : templates.entries()) {
        // An empty category gets no heading, which would stand over nothing.
        if (names.isEmpty())
            continue;
        auto *heading = new QLabel(checklistCategoryLabel(category, l10n));
        heading->setObjectName(u"checklistTemplateCategory"_s);
        QFont bold = heading->font();
        bold.setWeight(QFont::DemiBold);
        heading->setFont(bold);
        column->addSpacing(ui::theme().spacing.sm);
        column->addWidget(heading);
        for (const QString &name : names) {
            auto *line = new QLabel(u"• "_s + name);
            line->setObjectName(u"checklistTemplateItem"_s);
            line->setContentsMargins(ui::theme().spacing.lg, 0, 0, 0);
            line->setWordWrap(true);
            column->addWidget(line);
        }
    }
    contentLayout()->addWidget(list);
    addAction(texts::cancel(l10n), ActionRole::Secondary, kCancelled)
        ->setObjectName(u"checklistTemplateCancel"_s);
    addAction(texts::apply(l10n), ActionRole::Primary, kApplied)
        ->setObjectName(u"checklistTemplateApply"_s);
}

std::optional<bool> ChecklistTemplateDialog::answer() const
{
    if (result() == kApplied)
        return true;
    if (result() == kCancelled)
        return false;
    // Any result other than the two button codes counts as no answer, which callers can tell from
    // a Cancel.
    return std::nullopt;
}

// `templates` comes by value so that the coroutine keeps its own copy, whatever becomes of the
// caller's.
QCoro::Task<std::optional<bool>> ChecklistTemplateDialog::ask(
    QWidget *context, ChecklistTemplates templates)
{
    // A null context ends the question before a dialog is made.
    if (!context)
        co_return std::nullopt;
    auto answering = answerOf<std::optional<bool>>(new ChecklistTemplateDialog(templates, context),
        [](const ChecklistTemplateDialog &dialog, int) { return dialog.answer(); });
    co_return co_await std::move(answering);
}
