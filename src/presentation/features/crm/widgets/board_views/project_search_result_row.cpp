/*
 * Paints one project as a clickable card with a stage-coloured outline and two lines of text, and
 * passes a click on through chosen. Theme and translations are read again at each paint, so a
 * repaint is enough to pick up a change in either.
 */
#include "presentation/features/crm/widgets/board_views/project_search_result_row.h"

#include "core/theme/radius_scale_theme.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"

#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// Fits the text drawn below: the lines span 10 to 32 and 34 to 54, leaving 10 pixels underneath.
constexpr int kSearchResultRowHeight = 64;

} // namespace

ProjectSearchResultRow::ProjectSearchResultRow(const Project &project, QWidget *parent)
    : QAbstractButton(parent)
    , _project(project)
{
    setObjectName(u"projectSearchResult_"_s + project.id);
    // Clicking the row leaves keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kSearchResultRowHeight);
    connect(this, &QAbstractButton::clicked, this, &ProjectSearchResultRow::chosen);
}

QSize ProjectSearchResultRow::sizeHint() const
{
    return { 300, kSearchResultRowHeight };
}

void ProjectSearchResultRow::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = AppLocalizations::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = 10 * RadiusScaleTheme::of(theme);
    QPainterPath card;
    // The half-pixel inset centres the 1-pixel outline on whole pixels; without it, half the
    // stroke would fall outside the widget and be clipped.
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.fillPath(card, underMouse() ? theme.colors.surfaceContainerHigh : theme.colors.surface);
    painter.setPen(QPen(QColor::fromRgba(_project.stageColor()), 1));
    painter.drawPath(card);

    const int left = 12;
    const int textWidth = width() - 2 * left;
    QString first = getLocalizedTitle(_project, l10n);
    // The code goes in front before eliding, so a narrow row cuts the end of the title first.
    if (_project.code)
        first = *_project.code + u"  "_s + first;
    const QFont title = theme.font(theme.text.titleSmall);
    painter.setFont(title);
    painter.setPen(theme.colors.onSurface);
    painter.drawText(QRect(left, 10, textWidth, 22), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(title).elidedText(first, Qt::ElideRight, textWidth));
    // The stage name stands in only when there is no client; a client with an empty name leaves
    // this line blank.
    const QString second
        = _project.client ? _project.client->name : stageDisplayName(_project, l10n);
    const QFont body = theme.font(theme.text.bodySmall);
    painter.setFont(body);
    painter.setPen(theme.colors.onSurfaceVariant);
    painter.drawText(QRect(left, 34, textWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(body).elidedText(second, Qt::ElideRight, textWidth));
}
