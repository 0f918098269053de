/*
 * Shows an account's own files in one card and its projects' files in a second, with one folding
 * tile per project. The constructor builds both cards once; after that only the project list
 * changes, redrawn by `showProjects` at the start and whenever the watched provider reports. That
 * list is a notice, a loader or the tiles, depending on the state read. A tile holds no file
 * browser until it is first unfolded.
 */
#include "presentation/features/clients/accounts/account_files_section.h"

#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/files/project_files_section.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/expansion_tile.h"
#include "ui/icons.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The section requests a single page of this size and asks for no further one.
constexpr int kAccountProjectsPerPage = 200;
constexpr QMargins kAccountFilesInset { 20, 20, 20, 20 };
constexpr int kFolderMarkSize = 36;
constexpr int kFolderIconSize = 20;
constexpr int kProjectHeaderGap = 6;
// The header's chevron and the gap before it.
constexpr int kChevronRoom = 24 + 16;

// The watch and the read both take their key from here. If the two keys differed, a change in one
// list would trigger a redraw from another.
ProjectsListKey accountProjectsKey(const QString &accountId)
{
    return { .accountId = accountId, .perPage = kAccountProjectsPerPage };
}

// The label is made without a parent; the layout it is added to hands it to the widget that layout
// belongs to.
QLabel *accountFilesNotice(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(0, ui::theme().spacing.lg, 0, ui::theme().spacing.lg);
    keepMutedText(label);
    return label;
}

// The project tile's leading mark: a folder on a box of the primary container colour.
class ProjectFolderMark : public QWidget {
public:
    ProjectFolderMark() { setFixedSize(kFolderMarkSize, kFolderMarkSize); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ui::Theme &theme = ui::theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.colors.primaryContainer);
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
        // Centres the icon in the box: (36 - 20) / 2 leaves 8 on each side.
        const qreal inset = (kFolderMarkSize - kFolderIconSize) / 2.0;
        ui::paintIcon(painter, QRectF(inset, inset, kFolderIconSize, kFolderIconSize), u"folder"_s,
            theme.colors.onPrimaryContainer);
    }
};

// Lays the mark, the project's code badge and its title over the tile's header, which stays
// the one that takes the clicks.
void dressProjectHeader(ui::ListTile *header, const Project &project, const AppLocalizations &l10n)
{
    const ui::ListTileTheme &tile = ui::theme().components.listTile;
    // The tile is created with an empty title and the visible one is a separate label, so the
    // header is given its name for assistive tools here.
    header->setAccessibleName(getCodedTitle(project, l10n));
    auto *row = new QHBoxLayout(header);
    // The right margin adds 40 to the tile's padding, so that a long title ends before the chevron
    // instead of running under it.
    row->setContentsMargins(tile.padding.left(), 0, tile.padding.right() + kChevronRoom, 0);
    row->setSpacing(kProjectHeaderGap);
    row->addWidget(new ProjectFolderMark);
    if (project.code && !project.code->isEmpty())
        row->addWidget(new ProjectCodeBadge(*project.code));
    auto *title = new QLabel(getLocalizedTitle(project, l10n));
    title->setObjectName(u"accountProjectTitle"_s);
    // Titles are data, so characters such as "<" are shown as written and not read as markup.
    title->setTextFormat(Qt::PlainText);
    ui::TextStyle style = ui::theme().text.bodyMedium.withWeight(600);
    title->setFont(ui::theme().font(style));
    row->addWidget(title, 1);
    // Must come after all children are added, since it reaches only those present now. Without it
    // the labels and the mark would be the target of clicks meant for the header.
    for (QWidget *child : header->findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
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
    column->setSpacing(ui::theme().spacing.lg);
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
    _projectsWatch = state::watch(scope, projectsListProvider(accountProjectsKey(_accountId)), this,
        [this](const auto &) { showProjects(); });
    // Draws the state the provider has now, so the card has content without waiting for a change.
    showProjects();
}

void AccountFilesSection::showProjects()
{
    const AppLocalizations l10n = pageTexts(this);
    // Clears the former rows first, since every path below adds to the same layout.
    deleteLayoutItems(_projects);
    const auto projects = _scope.read(projectsListProvider(accountProjectsKey(_accountId)));
    // An error counts only once loading has ended. During a retry the code goes on to the checks
    // below, which show the loader, or the projects if a value is still held.
    if (projects.hasError() && !projects.isLoading()) {
        _projects->addWidget(
            accountFilesNotice(texts::errorLoadingData(l10n), u"accountProjectFilesError"_s));
        return;
    }
    // This check must stay ahead of the calls to `value()` below, which rely on a value being
    // there.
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
        auto *tile = new ui::ExpansionTile(QString());
        tile->setObjectName(u"accountProjectFiles_"_s + project.id);
        dressProjectHeader(tile->header(), project, l10n);
        // The browser is made on the first unfolding, so each listing is fetched only when asked.
        connect(tile, &ui::ExpansionTile::expansionChanged, tile,
            [this, tile, id = project.id](bool expanded) {
                // The browser found among the tile's children marks the first unfolding as done,
                // so folding and unfolding again reuses it. The id is captured by value because
                // the handler runs long after the loop's `project` reference has ended.
                if (!expanded || tile->findChild<ProjectFilesSection *>())
                    return;
                tile->contentLayout()->addWidget(
                    new ProjectFilesSection(_scope, { .projectId = id, .canEdit = true }));
            });
        _projects->addWidget(tile);
    }
}
