/*
 * Creates a contract for a project from a template the user picks. The coroutine loads the
 * templates, shows them in a dialog, then starts the creation with the chosen template's id. Each
 * wait can outlast the widget that started it, so a guarded pointer is tested after every one
 * before going on.
 */
#include "presentation/features/projects/project_page/create_project_contract.h"

#include "core/utils/provider_future.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/contract_provider.h"
#include "presentation/common/projects/no_contract_templates.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QPointer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWideTemplateDialog = 520;
constexpr int kNarrowTemplateDialog = 400;
constexpr int kWideWindowFrom = 600;

QCoro::Task<std::optional<ContractTemplateOption>> chooseTemplate(
    QWidget *context, QList<ContractTemplateOption> templates)
{
    // The result code is ignored: the dialog's stored choice is the answer, and it stays empty
    // unless a row was clicked.
    auto choosing = answerOf<std::optional<ContractTemplateOption>>(
        new SelectTemplateDialog(templates, context),
        [](const SelectTemplateDialog &dialog, int) { return dialog.chosen(); });
    co_return co_await std::move(choosing);
}

} // namespace

SelectTemplateDialog::SelectTemplateDialog(
    const QList<ContractTemplateOption> &templates, QWidget *parent)
    : ui::Dialog(texts::selectContractTemplate(pageTexts(parent)), parent)
{
    setObjectName(u"selectContractTemplateDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    for (const ContractTemplateOption &option : templates) {
        auto *row = new ui::ListTile(option.name);
        row->setLeadingIcon(u"description"_s);
        row->setObjectName(u"contractTemplate_"_s + option.id);
        connect(row, &QAbstractButton::clicked, this, [this, option] {
            // Stored before accepting, because the choice is read from the dialog once it has
            // closed.
            _chosen = option;
            accept();
        });
        contentLayout()->addWidget(row);
    }
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"selectContractTemplateCancel"_s);
}

// Keeps the standard vertical placement and replaces the width. A window at least 600 wide asks
// for 520, a narrower one for 400, and neither may exceed the overlay. An overlay 1000 wide in
// such a wide window gives x = (1000 - 520) / 2 = 240; one 360 wide gives a surface of 360 at x =
// 0.
QRect SelectTemplateDialog::surfaceGeometry(const QSize &overlay) const
{
    const QRect standard = ui::Dialog::surfaceGeometry(overlay);
    const int wanted
        = window()->width() >= kWideWindowFrom ? kWideTemplateDialog : kNarrowTemplateDialog;
    const int width = std::min(wanted, overlay.width());
    return { (overlay.width() - width) / 2, standard.y(), width, standard.height() };
}

// The project id is taken by value because it is used after the waits; the scope is a reference
// and must outlive the whole task.
QCoro::Task<void> showCreateProjectContractDialog(
    QWidget *context, state::Scope &scope, QString projectId)
{
    const QPointer<QWidget> view(context);
    QList<ContractTemplateOption> templates;
    try {
        templates = co_await readProviderFuture(scope, contractTemplateOptionsProvider);
    } catch (...) {
        // With the widget gone there is nowhere to show the error, so the task just ends.
        if (view)
            SnackBarHelper::showApiError(view, std::current_exception());
        co_return;
    }
    if (!view)
        co_return;
    // Without templates the picker would hold nothing but its cancel button, so a separate notice
    // takes its place.
    if (templates.isEmpty()) {
        showNoContractTemplates(view);
        co_return;
    }
    const std::optional<ContractTemplateOption> chosen = co_await chooseTemplate(view, templates);
    if (!chosen || !view)
        co_return;
    const auto contracts = scope.notifier(contractProvider);
    const QString templateId = chosen->id;
    // The action is not awaited here, so this task can finish before the contract exists; the
    // success message comes from the done callback.
    runAction(view,
        [contracts, templateId, projectId]() -> QCoro::Task<void> {
            co_await contracts->createContract(templateId, projectId);
        },
        { .done = [view] {
            SnackBarHelper::showSuccess(view, texts::contractCreated(pageTexts(view)));
        } });
}
