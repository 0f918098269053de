/*
 * Shows the state of a project search in a popup attached to the field. Each `showContent` call
 * builds a loader, an empty notice or a scrolling column of cards, swaps it into the layout, then
 * measures and places the popup. A chosen card goes to the callback given at construction.
 */
#include "presentation/common/projects/board_views/project_search_results_layer.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/projects/board_views/project_search_result_row.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "ui/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxHeight = 400;

QWidget *noSearchResults(const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *box = new QWidget;
    box->setObjectName(u"projectSearchNoResults"_s);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    column->addWidget(
        new IconView(u"search_off"_s, 32, theme.colors.onSurfaceVariant), 0, Qt::AlignHCenter);
    auto *text = new QLabel(texts::noResultsFound(l10n));
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    return box;
}

} // namespace

// The width is taken once, here, with 360 standing in for a field that has no width yet; later
// content keeps it.
ProjectSearchResultsLayer::ProjectSearchResultsLayer(
    QWidget *field, KanbanCardPreferences prefs, std::function<void(const Project &)> onChosen)
    : FieldPopupLayer(field)
    , _prefs(std::move(prefs))
    , _onChosen(std::move(onChosen))
    , _layout(new QVBoxLayout(this))
    , _width(field->width() > 0 ? field->width() : 360)
{
    setObjectName(u"projectSearchResults"_s);
    _layout->setContentsMargins(0, ui::theme().spacing.xs + ui::theme().spacing.xxs, 0,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
}

void ProjectSearchResultsLayer::showContent(
    bool searching, const QList<Project> &results, const DateTime &now)
{
    QWidget *content = buildContent(searching, results, now);
    _content = swapLayoutWidget(_layout, _content, content);
    // The height must be updated before `place`, so that the popup is placed for the new content
    // and not the previous one.
    _wantedHeight = content->sizeHint().height() + 12;
    place();
}

QWidget *ProjectSearchResultsLayer::buildContent(
    bool searching, const QList<Project> &results, const DateTime &now)
{
    // Searching comes first, so results left from an earlier text stay hidden behind the loader.
    if (searching) {
        auto *loader = new AppLoader(24);
        loader->setObjectName(u"projectSearchLoader"_s);
        return loader;
    }
    if (results.isEmpty())
        return noSearchResults(pageTexts(this));
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"projectSearchList"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Taking focus here would pull it from the field, and the dropdown closes the list soon after
    // that.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(ui::theme().spacing.sm, 0, ui::theme().spacing.sm, 0);
    column->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    const AppLocalizations l10n = pageTexts(this);
    for (const Project &project : results) {
        auto *row = new ProjectSearchResultRow(project, _prefs, l10n, now);
        // The choice is queued so that the row finishes its click before the callback closes the
        // list that holds it. The project is captured by value, since `results` is only a
        // reference to the caller's list.
        connect(
            row, &ProjectSearchResultRow::chosen, this, [this, project] { _onChosen(project); },
            Qt::QueuedConnection);
        column->addWidget(row);
    }
    scroll->setWidget(rows);
    // Rows 200 px tall ask for 200; rows 900 px tall ask for 400 - 12 = 388 and scroll. Adding the
    // 12 back in `showContent` gives the 400 limit.
    scroll->setMinimumHeight(std::min(kMaxHeight - 12, rows->sizeHint().height()));
    return scroll;
}

QSize ProjectSearchResultsLayer::wantedSize(const QWidget &) const
{
    // A wanted height of 112 is used as it is, while 512 is cut to 400.
    return { _width, std::min(_wantedHeight, kMaxHeight) };
}

QColor ProjectSearchResultsLayer::surfaceColor() const
{
    return ui::theme().colors.surfaceContainer;
}
