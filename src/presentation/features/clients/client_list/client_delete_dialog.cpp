/*
 * Asks whether deleting clients should detach or archive their projects, and lists those projects
 * to help the choice. The dialog starts with archiving chosen; loadProjects() then fetches the
 * projects client by client, fills the hidden label and moves the choice to detaching if one of
 * them is tied to an account. choose() keeps the stored choice and the two radio buttons in step,
 * and show() wraps it all into one awaited answer. Nothing is deleted here: that is left to the
 * caller.
 */
#include "presentation/features/clients/client_list/client_delete_dialog.h"

#include "core/tasks/run_for_owner.h"
#include "core/utils/provider_future.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/clients/clickable_row.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/radio_button.h"
#include "ui/theme.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kShownProjects = 6;
// The limit holds per client: three clients bring at most 150 projects into one list.
constexpr int kProjectsPerClient = 50;
constexpr int kDeleteDialogWidth = 420;

// A choice whose text wraps within the dialog's width; a click on the text picks it too.
QWidget *choiceRow(ui::RadioButton *radio, const QString &text)
{
    auto *row = new ClickableRow([radio] { radio->click(); });
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(ui::theme().spacing.xs);
    line->addWidget(radio, 0, Qt::AlignVCenter);
    auto *label = new QLabel(text);
    label->setObjectName(radio->objectName() + u"Text"_s);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    line->addWidget(label, 1);
    return row;
}

bool filledText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

} // namespace

// One filled account is enough, be it the project's own, the one billed or the client's; an empty
// string counts as none.
bool projectTiedToAccount(const Project &project)
{
    return filledText(project.accountId) || filledText(project.billToAccountId)
        || (project.client && filledText(project.client->accountId));
}

QStringList clientDeleteProjectLines(const QList<Project> &projects, const AppLocalizations &l10n)
{
    QStringList lines;
    // Eight projects give six lines and "+2"; exactly six give no extra line, and an empty list
    // gives no lines at all.
    for (qsizetype index = 0; index < std::min(kShownProjects, projects.size()); ++index) {
        const Project &project = projects.at(index);
        QStringList parts;
        if (filledText(project.code))
            parts.append(*project.code);
        parts.append(getLocalizedTitle(project, l10n));
        // The billed account's name stands in only when the project has no account name of its
        // own. A full line reads "P-12 · Kitchen · (North)".
        if (filledText(project.accountName))
            parts.append(u"(%1)"_s.arg(*project.accountName));
        else if (filledText(project.billToAccountName))
            parts.append(u"(%1)"_s.arg(*project.billToAccountName));
        lines.append(parts.join(u" · "_s));
    }
    if (projects.size() > kShownProjects)
        lines.append(u"+%1"_s.arg(projects.size() - kShownProjects));
    return lines;
}

// The texts come from the parent because the title is needed before this widget is built. An empty
// title falls back to the standard one.
ClientDeleteDialog::ClientDeleteDialog(state::Scope &scope, QStringList clientIds,
    const QString &question, const QString &title, QWidget *parent)
    : ui::Dialog(title.isEmpty() ? texts::deleteClient(pageTexts(parent)) : title, parent)
    , _scope(scope)
    , _projects(new QLabel)
{
    setObjectName(u"clientDeleteDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    setIconName(u"archive"_s);
    auto *content = new QWidget;
    content->setFixedWidth(kDeleteDialogWidth);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *text = new QLabel(question);
    text->setWordWrap(true);
    layout->addWidget(text);
    _projects->setObjectName(u"clientDeleteProjects"_s);
    // Titles and names are data: as plain text, a "<" in them shows as typed instead of being read
    // as markup.
    _projects->setTextFormat(Qt::PlainText);
    QFont font = _projects->font();
    font.setWeight(QFont::DemiBold);
    _projects->setFont(font);
    _projects->hide();
    layout->addWidget(_projects);
    layout->addSpacing(ui::theme().spacing.lg);
    _detach = new ui::RadioButton;
    _detach->setObjectName(u"clientDeleteDetach"_s);
    _archive = new ui::RadioButton;
    _archive->setObjectName(u"clientDeleteArchive"_s);
    // The buttons sit in separate rows, and Qt makes radio buttons exclusive by themselves only
    // under one parent, hence the group.
    auto *group = new QButtonGroup(this);
    group->addButton(_detach);
    group->addButton(_archive);
    layout->addWidget(choiceRow(_detach, texts::deleteClientDetachProjects(l10n)));
    layout->addWidget(choiceRow(_archive, texts::deleteClientArchiveProjects(l10n)));
    contentLayout()->addWidget(content);
    connect(_detach, &ui::RadioButton::clicked, this,
        [this] { choose(ClientDeleteChoice::detachProjects); });
    connect(_archive, &ui::RadioButton::clicked, this,
        [this] { choose(ClientDeleteChoice::archiveProjects); });
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"clientDeleteCancel"_s);
    addAction(texts::delete_(l10n), ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"clientDeleteConfirm"_s);
    // Both buttons must exist by now. The starting choice is set before loading begins, so that
    // the loaded projects can still change it.
    choose(ClientDeleteChoice::archiveProjects);
    if (!clientIds.isEmpty())
        runForOwner(this, [this, clientIds] { return loadProjects(clientIds); });
}

void ClientDeleteDialog::choose(ClientDeleteChoice choice)
{
    _choice = choice;
    // setChecked() does not emit clicked, so this does not come back into choose().
    _detach->setChecked(choice == ClientDeleteChoice::detachProjects);
    _archive->setChecked(choice == ClientDeleteChoice::archiveProjects);
}

QCoro::Task<> ClientDeleteDialog::loadProjects(QStringList clientIds)
{
    // The dialog can be destroyed during a fetch; the pointer then turns null and the label and
    // buttons are left alone.
    QPointer<ClientDeleteDialog> self(this);
    QList<Project> loaded;
    try {
        for (const QString &clientId : clientIds) {
            const ProjectsListKey key { .clientId = clientId, .perPage = kProjectsPerClient };
            auto fetching = readProviderFuture(_scope, projectsListProvider(key));
            // One failed fetch drops what the earlier ones brought, as the label is filled only
            // after the loop.
            loaded += co_await std::move(fetching);
        }
    } catch (...) {
        // The list of projects only helps the choice; the dialog asks without it.
        co_return;
    }
    if (!self)
        co_return;
    const QStringList lines = clientDeleteProjectLines(loaded, pageTexts(this));
    _projects->setText(lines.join(u'\n'));
    _projects->setVisible(!lines.isEmpty());
    if (std::any_of(loaded.cbegin(), loaded.cend(), projectTiedToAccount))
        choose(ClientDeleteChoice::detachProjects);
}

QCoro::Task<std::optional<ClientDeleteChoice>> ClientDeleteDialog::show(
    QWidget *context, state::Scope &scope, QStringList clientIds, QString question, QString title)
{
    // Without a context there is no window to ask on, so the caller gets no choice.
    if (!context)
        co_return std::nullopt;
    auto answering = answerOf<std::optional<ClientDeleteChoice>>(
        new ClientDeleteDialog(scope, std::move(clientIds), question, title, context->window()),
        whenAccepted([](ClientDeleteDialog &view) { return view.choice(); }));
    co_return co_await std::move(answering);
}
