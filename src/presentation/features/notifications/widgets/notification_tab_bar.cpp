/*
 * Draws two tabs with count pills and tells listeners when the chosen one changes. Index 0 is
 * unread and 1 is read throughout: in _tabs, _counts, the signal and the painted indicator. A
 * click goes through setCurrentIndex, which stores the index, asks for a repaint and emits
 * currentChanged; paintEvent then places the indicator from _current.
 */
#include "presentation/features/notifications/widgets/notification_tab_bar.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/labels/pill_label.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kIndicatorHeight = 3;
// The error red of the notices: white text stays readable on it in light and dark themes.
const QColor kUnreadRed = argb(fixedcolors::kBrick);

} // namespace

NotificationTabBar::NotificationTabBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"notificationTabs"_s);
    const ui::Theme &theme = ui::theme();
    auto *layout = new QHBoxLayout(this);
    // The bottom margin keeps the buttons off the strip where paintEvent draws the indicator.
    layout->setContentsMargins(0, 0, 0, kIndicatorHeight);
    layout->setSpacing(0);
    const QStringList icons { u"mark_email_unread"_s, u"drafts"_s };
    const QStringList names { u"unreadTab"_s, u"readTab"_s };
    for (int index = 0; index < 2; ++index) {
        auto *tab = new ui::Button(QString(), ui::Button::Variant::Text, this);
        tab->setObjectName(names.at(index));
        tab->setIconName(icons.at(index));
        const bool unread = index == 0;
        auto *count = new PillLabel(
            [unread] { return unread ? kUnreadRed : ui::theme().colors.primary; },
            [unread] { return unread ? argb(fixedcolors::kWhite) : ui::theme().colors.onPrimary; },
            this);
        count->setObjectName(names.at(index) + u"Count"_s);
        QFont font = theme.font(theme.text.labelSmall);
        font.setBold(true);
        count->setFont(font);
        auto *cell = new QHBoxLayout;
        cell->setSpacing(theme.spacing.xs);
        cell->addStretch();
        cell->addWidget(tab);
        cell->addWidget(count, 0, Qt::AlignVCenter);
        cell->addStretch();
        layout->addLayout(cell, 1);
        _tabs.append(tab);
        _counts.append(count);
        connect(tab, &ui::Button::clicked, this, [this, index] { setCurrentIndex(index); });
    }
}

void NotificationTabBar::setLabels(const QString &unread, const QString &read)
{
    _tabs.at(0)->setText(unread);
    _tabs.at(1)->setText(read);
}

// Counts of 4 and 0 give a pill reading 4 on the unread tab and no pill on the read tab.
void NotificationTabBar::setCounts(qsizetype unread, qsizetype read)
{
    const qsizetype counts[] = { unread, read };
    for (int index = 0; index < 2; ++index) {
        _counts.at(index)->setText(counts[index] > 0 ? QString::number(counts[index]) : QString());
        _counts.at(index)->setVisible(counts[index] > 0);
    }
}

QString NotificationTabBar::countText(int index) const
{
    // isVisibleTo ignores whether the bar itself is on screen, so a pill can count as shown before
    // the window opens.
    return _counts.at(index)->isVisibleTo(this) ? _counts.at(index)->text() : QString();
}

// Expects 0 or 1. Choosing the current tab again emits nothing, and _current is set before the
// signal, so a listener that asks currentIndex gets the new value.
void NotificationTabBar::setCurrentIndex(int index)
{
    if (index == _current)
        return;
    _current = index;
    update();
    emit currentChanged(index);
}

void NotificationTabBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const ui::ColorScheme &colors = ui::theme().colors;
    painter.fillRect(QRect(0, height() - 1, width(), 1), colors.outlineVariant);
    // The indicator is drawn after the outline so that it covers it. At a width of 400, tab 1 gets
    // a bar from x 200, 200 wide.
    const int half = width() / 2;
    painter.fillRect(QRect(_current * half, height() - kIndicatorHeight, half, kIndicatorHeight),
        colors.primary);
}
