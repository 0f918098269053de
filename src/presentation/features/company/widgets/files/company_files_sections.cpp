/*
 * Builds the listing once, in the constructor, as a single column: summary, assets, projects, then
 * the notice when the total is zero. The helpers append to the widget's own layout, so the order
 * of the calls is the order on screen. The response is read during construction and not kept. Rows
 * and project headers copy what their clicks need and report through the stored `_actions`, so
 * that member has to be set before a click can arrive.
 */
#include "presentation/features/company/widgets/files/company_files_sections.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "presentation/common/widgets/files/file_list_item.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/empty_state.h"

#include "ui/card.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <nlohmann/json.hpp>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *filesIconLabel(const QString &name, const QColor &color, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(ui::icon(name, color, size).pixmap(size, size));
    return label;
}

} // namespace

CompanyFilesSections::CompanyFilesSections(
    const CompanyFilesResponse &filtered, CompanyFilesSectionActions actions, QWidget *parent)
    : QWidget(parent)
    , _actions(std::move(actions))
{
    setObjectName(u"companyFilesSections"_s);
    // Has to be installed before `addAssets` and `addProjects` run, since they reach it through
    // `layout()`.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.md);
    layout->addWidget(summaryCard(filtered));
    addAssets(filtered);
    addProjects(filtered);
    // Judged by the total alone, not by whether the two lists are empty; the summary card above
    // stays in place either way.
    if (filtered.totalFiles == 0) {
        const AppLocalizations l10n = pageTexts(this);
        auto *none = new EmptyState({ .icon = u"search_off"_s,
                                        .title = texts::noResultsFound(l10n),
                                        .message = texts::tryAdjustingFilters(l10n),
                                        .iconSize = 64 },
            this);
        none->setObjectName(u"companyFilesNoResults"_s);
        layout->addWidget(none);
    }
    // Takes the spare height, so a short listing keeps to the top instead of spreading its rows
    // over the page.
    layout->addStretch();
}

QWidget *CompanyFilesSections::summaryCard(const CompanyFilesResponse &filtered)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *card = new ui::Card(ui::Card::Variant::Filled, this);
    card->setObjectName(u"storageSummaryCard"_s);
    auto *size = new QLabel(filtered.humanSize, card);
    size->setObjectName(u"storageSummarySize"_s);
    size->setFont(theme.font(theme.text.headlineSmall));
    keepAccentText(size, theme.colors.primary);
    auto *line = new QLabel(
        texts::filesInProjects(l10n, filtered.totalFiles, filtered.projects.size()), card);
    line->setObjectName(u"storageSummaryLine"_s);
    keepMutedText(line);
    auto *column = new QVBoxLayout;
    column->addWidget(size);
    column->addWidget(line);
    auto *row = new QHBoxLayout;
    row->addWidget(filesIconLabel(u"cloud_done"_s, theme.colors.primary, 32, card));
    row->addSpacing(theme.spacing.md);
    row->addLayout(column, 1);
    card->contentLayout()->addLayout(row);
    return card;
}

// The title takes the spare width, which pushes the size to the far end of the row. The size
// label's name derives from the header's: `companyAssetsHeader` gives `companyAssetsHeaderSize`.
// The caller has to add the returned widget to the layout.
QWidget *CompanyFilesSections::sectionHeader(
    const QString &icon, const QString &title, const QString &size, const QString &objectName)
{
    const ui::Theme &theme = ui::theme();
    auto *header = new QWidget(this);
    header->setObjectName(objectName);
    auto *titleLabel = new QLabel(title, header);
    titleLabel->setFont(theme.font(theme.text.titleMedium));
    auto *sizeLabel = new QLabel(size, header);
    sizeLabel->setObjectName(objectName + u"Size"_s);
    keepMutedText(sizeLabel);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, theme.spacing.sm, 0, 0);
    row->addWidget(filesIconLabel(icon, theme.colors.primary, 20, header));
    row->addWidget(titleLabel, 1);
    row->addWidget(sizeLabel);
    return header;
}

// Leaves out the whole section, heading included, when no asset passed the filters.
void CompanyFilesSections::addAssets(const CompanyFilesResponse &filtered)
{
    if (filtered.companyAssets.isEmpty())
        return;
    const AppLocalizations l10n = pageTexts(this);
    layout()->addWidget(sectionHeader(u"business"_s, texts::companyAssets(l10n),
        filtered.companyAssetsHuman, u"companyAssetsHeader"_s));
    for (const OpaqueJson &asset : filtered.companyAssets) {
        // The row's callback runs on a later click, when the `filtered` reference may no longer be
        // valid, so it captures this copy.
        const nlohmann::ordered_json file = asset.json();
        const auto &id = asset.at("id");
        // Just an integer id can be deleted: 42 leads to `deleteAsset(42)`, while the text "42" or
        // null leaves `mediaId` empty and the row's delete callback does nothing.
        const std::optional<int> mediaId
            = id.is_number_integer() ? std::optional<int>(id.get<int>()) : std::nullopt;
        auto *row = new FileListItem(
            file, [this, file] { _actions.open(file); },
            [this, mediaId] {
                if (mediaId)
                    _actions.deleteAsset(*mediaId);
            },
            this);
        row->setObjectName(u"companyAssetRow"_s);
        layout()->addWidget(row);
    }
}

// Puts each project's header and its file rows into the same flat column, with no container per
// project. A project whose file list is empty still gets its header, with a count of 0.
void CompanyFilesSections::addProjects(const CompanyFilesResponse &filtered)
{
    if (filtered.projects.isEmpty())
        return;
    const AppLocalizations l10n = pageTexts(this);
    layout()->addWidget(sectionHeader(u"folder"_s, texts::projectFiles(l10n),
        filtered.projectFilesHuman, u"projectFilesHeader"_s));
    for (const CompanyProjectFiles &project : filtered.projects) {
        layout()->addWidget(projectHeader(project));
        for (const OpaqueJson &stored : project.files) {
            const nlohmann::ordered_json file = stored.json();
            // The empty second callback means that project files get no delete action here, unlike
            // the company's assets.
            auto *row = new FileListItem(
                file, [this, file] { _actions.open(file); }, {}, this);
            row->setObjectName(u"projectFileRow"_s);
            layout()->addWidget(row);
        }
    }
}

QWidget *CompanyFilesSections::projectHeader(const CompanyProjectFiles &project)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *header = new ui::Card(ui::Card::Variant::Outlined, this);
    header->setObjectName(u"projectSection_"_s + project.projectId);
    header->setClickable(true);
    // The fallback stands in for an absent title only; a title that is present but empty is shown
    // as it is.
    auto *title = new QLabel(project.projectTitle.value_or(texts::untitledProject(l10n)), header);
    title->setObjectName(u"projectSectionTitle"_s);
    title->setFont(theme.font(theme.text.titleSmall));
    auto *count = new QLabel(texts::fileCount(l10n, int(project.files.size())), header);
    count->setObjectName(u"projectSectionCount"_s);
    keepMutedText(count);
    auto *row = new QHBoxLayout;
    row->addWidget(filesIconLabel(u"folder"_s, theme.colors.primary, 20, header));
    row->addWidget(title, 1);
    row->addWidget(count);
    row->addWidget(filesIconLabel(u"chevron_right"_s, theme.colors.onSurfaceVariant, 20, header));
    header->contentLayout()->addLayout(row);
    // Copies the id, because `project` refers into the response, which need not outlive the
    // constructor.
    connect(header, &ui::Card::clicked, this,
        [this, id = project.projectId] { _actions.openProject(id); });
    return header;
}
