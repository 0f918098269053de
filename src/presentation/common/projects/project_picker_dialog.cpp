/*
 * Lets the user choose one of a client's projects in a dialog. `pickClientProject` opens the
 * dialog and starts `fillPicker` without awaiting it, so the dialog can be answered or cancelled
 * while the list still loads. The two share one project list: a row closes the dialog with a code
 * made from its index, and the waiting coroutine turns that code back into a project. The scope is
 * held by reference and must outlive both.
 */
#include "presentation/common/projects/project_picker_dialog.h"

#include "core/utils/provider_future.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/page/holder_area.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/list_tile.h"

#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One page is all the picker asks for, so a client's projects beyond this number are not offered.
constexpr int kPickerPerPage = 200;
// Answers above the overlay's own (2 is a click outside).
constexpr int kFirstPickedRow = 10;

// Fills `area` with the client's projects once they arrive; a read that fails shows the failure
// with a retry in their place, since it says nothing of the projects the client has.
QCoro::Task<void> fillPicker(QPointer<ui::Dialog> dialog, QPointer<HolderArea> area,
    state::Scope &scope, ProjectsListKey key, std::shared_ptr<QList<Project>> projects,
    AppLocalizations l10n)
{
    area->showLoading();
    // The failure is carried out of the handler so that success and failure both pass the check
    // that the dialog still exists.
    std::exception_ptr failure;
    try {
        *projects = co_await readProviderFuture(scope, projectsListProvider(key));
    } catch (...) {
        failure = std::current_exception();
    }
    // The dialog may have been closed and destroyed during the request; the guarded pointers are
    // then null and there is nothing left to fill.
    if (!dialog || !area)
        co_return;
    if (failure) {
        projects->clear();
        area->showError(failure, [dialog, area, &scope, key, projects, l10n] {
            // Invalidated first, so that the retry makes a new request instead of reading the
            // failed result again.
            scope.invalidate(projectsListProvider(key));
            fillPicker(dialog, area, scope, key, projects, l10n);
        });
        co_return;
    }
    if (projects->isEmpty()) {
        area->showEmpty();
        co_return;
    }
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins({});
    // The index is what the row answers with, so rows must stand in the same order as `projects`,
    // with none skipped.
    for (qsizetype i = 0; i < projects->size(); ++i) {
        auto *row = new ui::ListTile(projectPickerRowText(projects->at(i), l10n));
        row->setObjectName(u"projectPickerRow"_s);
        row->setLeadingIcon(u"folder"_s);
        // The dialog is the connection's context object, so the handler cannot run after the
        // dialog is destroyed.
        QObject::connect(row, &ui::ListTile::clicked, dialog,
            [dialog, i] { dialog->done(kFirstPickedRow + int(i)); });
        rows->addWidget(row);
    }
    area->showContent(list);
}

} // namespace

QString projectPickerRowText(const Project &project, const AppLocalizations &l10n)
{
    const QString title = getLocalizedTitle(project, l10n);
    // The code may be absent or present but empty; both give the title alone, without a stray
    // separator.
    if (project.code && !project.code->isEmpty())
        return *project.code + u" · "_s + title;
    return title;
}

QCoro::Task<std::optional<Project>> pickClientProject(
    QWidget *page, state::Scope &scope, QString clientId)
{
    const AppLocalizations l10n = pageTexts(page);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::selectProject(l10n), page->window());
    dialog->setObjectName(u"projectPickerDialog"_s);
    auto *area = new HolderArea(u"projectPicker"_s);
    area->setCompact(true);
    area->setEmpty({ .title = texts::noProjectsForClient(l10n), .compact = true });
    dialog->contentLayout()->addWidget(area);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"projectPickerCancel"_s);
    auto answering = answerOf<int>(dialog.data(), finishedCode);
    // Shared because either coroutine may finish first: the list must survive a fill that ends
    // after the dialog was answered.
    auto projects = std::make_shared<QList<Project>>();
    // Closing before the list arrives answers none.
    fillPicker(dialog, area, scope,
        ProjectsListKey { .clientId = std::move(clientId), .perPage = kPickerPerPage }, projects,
        l10n);
    // The fourth row closes with 10 + 3 = 13, which gives index 3. Cancel closes with 0 and gives
    // -10, and a click outside gives 2 - 10 = -8, so both fall below zero and mean no choice.
    const int picked = co_await std::move(answering) - kFirstPickedRow;
    if (picked < 0 || picked >= projects->size())
        co_return std::nullopt;
    co_return projects->at(picked);
}
