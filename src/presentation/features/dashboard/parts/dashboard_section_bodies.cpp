/*
 * Builds the interchangeable bodies a dashboard card can hold: loader, failure, empty view or a
 * column of tiles. dashboardListBody picks one from a DashboardListState and hands over to the
 * other builders. Each call makes a new widget without a parent, so the caller has to take
 * ownership of it, for instance by placing it in a layout.
 */
#include "presentation/features/dashboard/parts/dashboard_section_bodies.h"

#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"

#include "ui/icons.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDashboardEmptyIconSize = 32;
constexpr int kDashboardLoaderSize = 24;

} // namespace

QWidget *dashboardEmptyBody(const QString &icon, const QString &message)
{
    const ui::Theme &theme = ui::theme();
    auto *body = new QWidget;
    body->setObjectName(u"dashboardEmptyBody"_s);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, theme.spacing.md, 0, theme.spacing.md);
    auto *glyph = new QLabel;
    // It only dresses the message below it.
    glyph->setProperty("decorative", true);
    glyph->setAlignment(Qt::AlignCenter);
    glyph->setPixmap(
        ui::icon(icon, ui::withAlpha(theme.colors.onSurfaceVariant, 0.5), kDashboardEmptyIconSize)
            .pixmap(kDashboardEmptyIconSize, kDashboardEmptyIconSize));
    column->addWidget(glyph);
    auto *text = new QLabel(message);
    text->setObjectName(u"dashboardEmptyMessage"_s);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(text);
    column->addWidget(text);
    return body;
}

QWidget *dashboardLoadingBody()
{
    auto *body = new QWidget;
    body->setObjectName(u"dashboardLoadingBody"_s);
    auto *column = new QVBoxLayout(body);
    auto *loader = new ui::CircularProgress;
    loader->setDiameter(kDashboardLoaderSize);
    loader->setStrokeWidth(2);
    column->addWidget(loader, 0, Qt::AlignCenter);
    return body;
}

QWidget *dashboardFailureBody(
    const QString &name, std::function<void()> retry, const std::exception_ptr &failure)
{
    auto *area = new HolderArea(name);
    area->setCompact(true);
    area->showError(failure, std::move(retry));
    return area;
}

QWidget *dashboardListBody(const DashboardListState &state, const QString &emptyIcon,
    const QString &emptyText, const std::function<QList<QWidget *>()> &makeTiles)
{
    // Loading is tested before failure, so a retry shows the loader instead of the old error. A
    // reload that still has its value and no failure passes on, which leaves the tiles in place.
    if (state.loading && (!state.hasValue || state.failed))
        return dashboardLoadingBody();
    if (state.failed)
        return dashboardFailureBody(state.name, state.retry, state.failure);
    // This test has to follow the failure test: a first read that failed has no value, so `empty`
    // is true for it as well.
    if (state.empty)
        return dashboardEmptyBody(emptyIcon, emptyText);
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins({});
    column->setSpacing(0);
    // The tiles are made only here, so the other states build none; addWidget makes `list` the
    // parent of each.
    for (QWidget *tile : makeTiles())
        column->addWidget(tile);
    return list;
}
