/*
 * Shows an account's files in two cards: one browser for the account's own files, and below it one
 * folding tile per project of the account. The constructor builds both cards, subscribes to the
 * account's project list and draws the second card once. Each later change of the list runs
 * showProjects(), which empties that card and refills it with a loader, a notice or the tiles; the
 * first card is left as it is.
 */
#include "presentation/features/crm/accounts/account_files_section.h"

#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/files/project_files_section.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/theme_text.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/expansion_tile.h"
#include "ui/list_tile.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAccountProjectsPerPage = 200;
constexpr QMargins kAccountFilesInset { 20, 20, 20, 20 };

// The subscription and the read both take their key from here, so the list that is watched is also
// the list that is shown.
ProjectsListKey accountProjectsKey(const QString &accountId)
{
    return { .accountId = accountId, .perPage = kAccountProjectsPerPage };
}

QLabel *accountFilesNotice(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(0, 16, 0, 16);
    keepMutedText(label);
    return label;
}

} // namespace

AccountFilesSection::AccountFilesSection(state::Scope &scope, QString accountId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _accountId(std::move(accountId))
{
    setObjectName(u"accountFilesSection"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // The id comes from the member because the initializer list has already moved the parameter's
    // text away.
    auto *own = new ProjectFilesSection(scope, { .accountId = _accountId, .canEdit = true });
    own->setObjectName(u"accountFiles"_s);
    column->addWidget(new SectionCard({ .child = own,
        .title = texts::accountDocuments(l10n),
        .icon = u"folder_special"_s,
        .padding = kAccountFilesInset }));
    auto *projects = new QWidget;
    _projects = new QVBoxLayout(projects);
    _projects->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new SectionCard({ .child = projects,
        .title = texts::projectDocuments(l10n),
        .icon = u"folder_copy"_s,
        .padding = kAccountFilesInset }));
    // The callback ignores the value it is given; showProjects() reads the current one from the
    // scope, so the first drawing and later ones share one path.
    _projectsWatch = state::watch(scope, projectsListProvider(accountProjectsKey(_accountId)), this,
        [this](const auto &) { showProjects(); });
    showProjects();
}

void AccountFilesSection::showProjects()
{
    const AppLocalizations l10n = pageTexts(this);
    // Without this, each change of the list would add a second set of rows below the old ones. New
    // tiles hold no browser until they are unfolded.
    deleteLayoutItems(_projects);
    const auto projects = _scope.read(projectsListProvider(accountProjectsKey(_accountId)));
    // A failure shows only once no load is running. During a retry the code goes on to the value
    // check: rows of an earlier answer stay visible, and with no answer yet the loader shows.
    if (projects.hasError() && !projects.isLoading()) {
        _projects->addWidget(
            accountFilesNotice(texts::errorLoadingData(l10n), u"accountProjectFilesError"_s));
        return;
    }
    if (!projects.hasValue()) {
        _projects->addWidget(new AppLoader(32, QString()), 0, Qt::AlignCenter);
        return;
    }
    if (projects.value().isEmpty()) {
        _projects->addWidget(
            accountFilesNotice(texts::noProjects(l10n), u"accountProjectFilesEmpty"_s));
        return;
    }
    for (const Project &project : projects.value()) {
        auto *tile = new ui::ExpansionTile(getCodedTitle(project, l10n));
        tile->setObjectName(u"accountProjectFiles_"_s + project.id);
        tile->header()->setLeadingIcon(u"folder"_s);
        // The browser is made on the first unfolding, so each listing is fetched only when asked.
        connect(tile, &ui::ExpansionTile::expansionChanged, tile,
            [this, tile, id = project.id](bool expanded) {
                // The browser inside the tile doubles as the mark that it was already made, so
                // folding and unfolding again keeps the same one.
                if (!expanded || tile->findChild<ProjectFilesSection *>())
                    return;
                tile->contentLayout()->addWidget(
                    new ProjectFilesSection(_scope, { .projectId = id, .canEdit = true }));
            });
        _projects->addWidget(tile);
    }
}
