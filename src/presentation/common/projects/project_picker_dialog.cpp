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
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/list_tile.h"
#include "ui/progress/circular_progress.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPickerPerPage = 200;
// Answers above the overlay's own (2 is a click outside).
constexpr int kFirstPickedRow = 10;

} // namespace

QString projectPickerRowText(const Project &project, const AppLocalizations &l10n)
{
    const QString title = getLocalizedTitle(project, l10n);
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
    auto *spinner = new ui::CircularProgress;
    spinner->setFixedSize(32, 32);
    dialog->contentLayout()->addWidget(spinner, 0, Qt::AlignHCenter);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"projectPickerCancel"_s);
    auto answering = answerOf<int>(dialog.data(), finishedCode);
    auto projects = std::make_shared<QList<Project>>();
    // The list fills the dialog once it arrives; closing before that answers none.
    [](QPointer<ui::Dialog> dialog, state::Scope &scope, QString clientId,
        std::shared_ptr<QList<Project>> projects, AppLocalizations l10n,
        QWidget *spinner) -> QCoro::Task<void> {
        QList<Project> loaded;
        try {
            auto list = projectsListProvider(
                ProjectsListKey { .clientId = clientId, .perPage = kPickerPerPage });
            loaded = co_await readProviderFuture(scope, list);
        } catch (...) {
            // Shown as a client without projects; closing and opening again retries.
            loaded.clear();
        }
        if (!dialog)
            co_return;
        *projects = loaded;
        delete spinner;
        if (loaded.isEmpty()) {
            auto *empty = new QLabel(texts::noProjectsForClient(l10n));
            empty->setObjectName(u"projectPickerEmpty"_s);
            keepMutedText(empty);
            dialog->contentLayout()->addWidget(empty);
        }
        for (qsizetype i = 0; i < loaded.size(); ++i) {
            auto *row = new ui::ListTile(projectPickerRowText(loaded.at(i), l10n));
            row->setObjectName(u"projectPickerRow"_s);
            row->setLeadingIcon(u"folder"_s);
            QObject::connect(row, &ui::ListTile::clicked, dialog,
                [dialog, i] { dialog->done(kFirstPickedRow + int(i)); });
            dialog->contentLayout()->addWidget(row);
        }
    }(dialog, scope, clientId, projects, l10n, spinner);
    const int picked = co_await std::move(answering) - kFirstPickedRow;
    if (picked < 0 || picked >= projects->size())
        co_return std::nullopt;
    co_return projects->at(picked);
}
