/*
 * Draws a small sample of the projects table with the columns now visible, so that a column change
 * can be seen at once. The watches set up in the constructor all lead to render(), which empties
 * _content and fills it again from the providers' current values. It settles the cases in a fixed
 * order: no visible column, projects still loading, an error or no projects, and last the grid
 * built by table().
 */
#include "presentation/features/settings/project_table_columns/project_table_preview.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/crm_workflow_settings_provider.h"
#include "presentation/common/projects/project_list_rows.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/project_table_columns_helper.h"
#include "presentation/common/projects/project_table_columns_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPreviewRows = 3;

// The watch in the constructor and the read in render() have to use the same key; otherwise
// render() would show a list whose changes it is not told about.
const ProjectsListKey &previewProjectsKey()
{
    static const ProjectsListKey key {};
    return key;
}

// Sets no colour or object name, since the callers use different ones.
QLabel *previewNote(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    return label;
}

} // namespace

ProjectTablePreview::ProjectTablePreview(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _content(new QVBoxLayout)
{
    setObjectName(u"projectTablePreview"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *box = new ui::Card(ui::Card::Variant::Filled);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins({});
    outer->addWidget(box);
    box->contentLayout()->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    auto *title = new QHBoxLayout;
    title->addWidget(new IconView(u"preview"_s, 20, ui::theme().colors.primary));
    title->addWidget(new QLabel(texts::livePreview(l10n)), 1);
    box->contentLayout()->addLayout(title);
    box->contentLayout()->addLayout(_content);
    // By now _content is nested in the card, so the widgets render() adds get a parent. The title
    // lies outside _content and survives each redraw.
    const auto rerender = [this](const auto &) { render(); };
    _subscriptions.push_back(state::watch(scope, projectTableColumnsProvider, this, rerender));
    _subscriptions.push_back(
        state::watch(scope, projectsListProvider(previewProjectsKey()), this, rerender));
    _subscriptions.push_back(state::watch(scope, userSettingsProvider, this, rerender));
    // The visibility value goes into projectRowMoney() in table(), so the cells must be rebuilt
    // when it changes.
    _subscriptions.push_back(state::watch(scope, financialVisibilityProvider, this, rerender));
}

// Each path below adds exactly one widget to the emptied layout: a note, the loader or the table.
void ProjectTablePreview::render()
{
    deleteLayoutItems(_content);
    const AppLocalizations l10n = pageTexts(this);
    // Keeps the stored order and leaves out hidden columns: with A visible, B hidden and C visible
    // the keys are A and C, and C becomes the second grid column.
    QStringList keys;
    for (const ProjectTableColumnPref &column :
        _scope.read(projectTableColumnsProvider).valueOr({})) {
        if (column.visible)
            keys.append(column.key);
    }
    if (keys.isEmpty()) {
        QLabel *none = previewNote(texts::noColumnsVisible(l10n));
        keepTextColor(none, [] { return ui::theme().colors.error; });
        none->setObjectName(u"projectTablePreviewNoColumns"_s);
        _content->addWidget(none);
        return;
    }
    const auto projects = _scope.read(projectsListProvider(previewProjectsKey()));
    // The loader appears only while there is no value at all. A reload that still holds the
    // earlier projects keeps showing the table.
    if (projects.isLoading() && !projects.hasValue()) {
        auto *loading = new AppLoader(20);
        loading->setFixedHeight(64);
        _content->addWidget(loading);
        return;
    }
    // An error shares the note with an empty list, even if older projects are still held. Past
    // this check a value exists with at least one project, which the value() call below relies on.
    if (projects.hasError() || projects.valueOr({}).isEmpty()) {
        QLabel *empty = previewNote(texts::noProjectsYet(l10n));
        keepMutedText(empty);
        empty->setObjectName(u"projectTablePreviewEmpty"_s);
        _content->addWidget(empty);
        return;
    }
    _content->addWidget(table(keys, projects.value().mid(0, kPreviewRows)));
}

QWidget *ProjectTablePreview::table(const QStringList &keys, const QList<Project> &projects)
{
    const AppLocalizations l10n = pageTexts(this);
    // Without loaded workflow settings the money set-up gets an empty optional, so the table need
    // not wait for them.
    const auto workflow = _scope.read(crmWorkflowSettingsProvider);
    const ProjectRowMoney money = projectRowMoney(_scope, _scope.read(financialVisibilityProvider),
        workflow.hasValue() ? std::optional(workflow.value()) : std::nullopt);
    // Captures a copy of the format alone, so the function stays usable after the local money
    // object is gone.
    const auto formatMoney
        = [format = money.format](double amount) { return format.format(amount); };
    auto *grid = new QWidget;
    grid->setObjectName(u"projectTablePreviewGrid"_s);
    auto *cells = new QGridLayout(grid);
    cells->setContentsMargins({});
    cells->setHorizontalSpacing(ui::theme().spacing.lg);
    cells->setVerticalSpacing(0);
    // Fills the grid column by column. Row 0 holds the headers, so each project sits one row lower
    // than its index: projects[2] under keys[1] goes to row 3, column 1.
    for (qsizetype column = 0; column < keys.size(); ++column) {
        auto *header = new QLabel(projectColumnLabel(l10n, keys[column]));
        header->setObjectName(u"projectTablePreviewHeader_"_s + keys[column]);
        header->setFont(ui::theme().font(ui::theme().text.labelLarge));
        header->setFixedHeight(36);
        cells->addWidget(header, 0, int(column));
        for (qsizetype row = 0; row < projects.size(); ++row) {
            QWidget *cell = projectColumnCell(
                l10n, keys[column], projects[row], money.amountsShown, formatMoney, [] {});
            cell->setMinimumHeight(32);
            cell->setMaximumHeight(44);
            cells->addWidget(cell, int(row) + 1, int(column));
        }
    }
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(grid);
    // The grid keeps its natural width, so a wide table scrolls sideways instead of being
    // squeezed. The scroll area then does not size the grid, which is why adjustSize() is called
    // below.
    scroll->setWidgetResizable(false);
    // The preview's box shows through.
    scroll->viewport()->setAutoFillBackground(false);
    grid->setAutoFillBackground(false);
    scroll->setStyleSheet(
        u"QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"_s);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMaximumHeight(180);
    grid->adjustSize();
    // A 36 pixel header with three rows of 32 gives 132, so the height is 148. With rows of 44 the
    // sum is 168 + 16 = 184, which is cut to 180.
    scroll->setFixedHeight(std::min(180, grid->sizeHint().height() + 16));
    return scroll;
}
