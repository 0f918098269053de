#include "presentation/common/shell/shell_navigation_bar.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/tv_colors.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kBarHeight = 72;
constexpr int kShadowHeight = 6;

} // namespace

ShellNavigationBar::ShellNavigationBar(const QList<ShellDestination> &destinations, QWidget *parent)
    : ui::ItemStrip(Qt::Horizontal, parent)
    , _destinations(destinations)
{
    setObjectName(QStringLiteral("shellNavigationBar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setSelectionFollowsFocus(false);
    for (const ShellDestination &destination : destinations)
        addItem({ destination.label, destination.icon, {}, true });
}

void ShellNavigationBar::setAllLabels(bool allLabels)
{
    _allLabels = allLabels;
    update();
}

void ShellNavigationBar::setBadge(const QString &route, const QString &badge)
{
    _badges.insert(route, badge);
    update();
}

bool ShellNavigationBar::labelShown(int index) const
{
    return _allLabels || index == currentIndex();
}

QString ShellNavigationBar::routeAt(int index) const
{
    return index >= 0 && index < _destinations.size() ? _destinations.at(index).route : QString();
}

QRect ShellNavigationBar::itemRect(int index) const
{
    const int places = qMax(1, count());
    const int slotWidth = width() / places;
    return { index * slotWidth, kShadowHeight, slotWidth, kBarHeight };
}

QSize ShellNavigationBar::sizeHint() const
{
    return { 80 * qMax(1, count()), kBarHeight + kShadowHeight };
}

void ShellNavigationBar::activate(int index)
{
    // Selection follows the route: the shell marks the destination once the router went there.
    if (index >= 0 && index < _destinations.size())
        emit destinationChosen(_destinations.at(index).route);
}

void ShellNavigationBar::paintEvent(QPaintEvent *event)
{
    const ui::Theme &t = ui::theme();
    const bool dark = t.isDark();
    QPainter painter(this);
    QLinearGradient shadow(0, kShadowHeight, 0, 0);
    shadow.setColorAt(0, argb(fixedcolors::kBlack, dark ? 51 : 26));
    shadow.setColorAt(1, Qt::transparent);
    painter.fillRect(QRect(0, 0, width(), kShadowHeight), shadow);
    painter.fillRect(QRect(0, kShadowHeight, width(), kBarHeight), t.colors.surface);
    painter.fillRect(QRect(0, kShadowHeight, width(), 1), TvColors::of(t)[u"line"]);
    painter.end();
    ItemStrip::paintEvent(event);
}

void ShellNavigationBar::paintItem(QPainter &painter, int index, qreal stateOpacity, bool focusRing)
{
    const ui::Theme &t = ui::theme();
    const QRect area = itemRect(index);
    const ui::StripItem &it = item(index);
    const QString badgeText = _badges.value(_destinations.at(index).route);
    const bool selected = index == currentIndex();
    const bool labelled = labelShown(index);
    const int pillTop = labelled ? area.top() + 12 : area.top() + 20;
    const QRectF pill(area.center().x() - 32, pillTop, 64, 32);
    const QPainterPath path = ui::roundedPath(pill, 16);
    if (selected)
        painter.fillPath(path, t.colors.primaryContainer);
    ui::paintStateLayer(painter, path, t.colors.onSurface, stateOpacity);
    const QString icon = selected ? _destinations.at(index).selectedIcon : it.iconName;
    const QColor iconColor = selected ? t.colors.onPrimaryContainer : t.colors.onSurfaceVariant;
    ui::paintIcon(
        painter, QRectF(pill.center().x() - 12, pill.center().y() - 12, 24, 24), icon, iconColor);
    if (!badgeText.isEmpty()) {
        const QFont font = t.font(t.text.labelSmall);
        painter.setFont(font);
        const int w = qMax(16, QFontMetrics(font).horizontalAdvance(badgeText) + 8);
        const QRectF badgeBox(pill.center().x() + 4, pill.top() - 2, w, 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(t.colors.error);
        painter.drawRoundedRect(badgeBox, 8, 8);
        painter.setPen(t.colors.onError);
        painter.drawText(badgeBox, Qt::AlignCenter, badgeText);
    }
    if (labelled) {
        const QFont label
            = t.font(selected ? t.text.labelMedium.withWeight(700) : t.text.labelMedium);
        painter.setFont(label);
        painter.setPen(selected ? t.colors.onSurface : t.colors.onSurfaceVariant);
        painter.drawText(QRect(area.left(), int(pill.bottom()) + 4, area.width(), 18),
            Qt::AlignCenter,
            QFontMetrics(label).elidedText(it.label, Qt::ElideRight, area.width() - 4));
    }
    if (focusRing)
        ui::paintFocusRing(painter, pill, 16, t);
}
