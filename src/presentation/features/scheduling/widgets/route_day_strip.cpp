/*
 * Shows a row of day buttons that scrolls sideways and reports the day that is clicked. The cells
 * never change once made: a new choice, a new language or showing the strip all go through
 * rebuild(), which replaces every cell. Today is fixed at construction and decides which days are
 * on offer. Only a click emits daySelected; setSelected() called from outside changes the picture
 * silently.
 */
#include "presentation/features/scheduling/widgets/route_day_strip.h"

#include "core/constants/localization_constants.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"

#include "ui/theme.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDayCellWidth = 56;
// The cells are 16 pixels lower than the strip, so 64, which leaves room for the margins of the
// row.
constexpr int kDayStripHeight = 80;

// One day: weekday, day of the month and month, stacked; painted in the theme's colours.
class RouteDayCell : public QAbstractButton {
public:
    RouteDayCell(QStringList lines, bool selected, bool today, QWidget *parent)
        : QAbstractButton(parent)
        , _lines(std::move(lines))
        , _selected(selected)
        , _today(today)
    {
        setFixedSize(kDayCellWidth, kDayStripHeight - 16);
        setCursor(Qt::PointingHandCursor);
        // The painting draws _lines and not the button's text, so the joined text is set here for
        // whatever asks the button for its name or text.
        setAccessibleName(_lines.join(u' '));
        setText(_lines.join(u' '));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ui::Theme &theme = ui::theme();
        const auto &colors = theme.colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Drawn one pixel inside the edge, because the two pixel frame of today reaches one pixel
        // beyond the line it follows and would be cut off.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        QColor text = colors.onSurface;
        // Tested before today, so today looks like any other chosen day once it is chosen.
        if (_selected) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colors.primary);
            text = colors.onPrimary;
        } else if (_today) {
            painter.setPen(QPen(colors.primary, 2));
            painter.setBrush(colors.primaryContainer);
            text = colors.onPrimaryContainer;
        } else {
            painter.setPen(underMouse() ? QPen(colors.outlineVariant, 1) : Qt::NoPen);
            painter.setBrush(Qt::NoBrush);
        }
        painter.drawRoundedRect(box, 12, 12);
        painter.setPen(text);
        // At a height of 64 a third is 21. The lines start at 4, 21 and 38, the outer two being
        // moved 4 pixels towards the middle one.
        const int third = height() / 3;
        QFont small = theme.font(theme.text.labelSmall);
        QFont bold = theme.font(theme.text.titleMedium);
        bold.setBold(true);
        painter.setFont(small);
        painter.drawText(QRect(0, 4, width(), third), Qt::AlignCenter, _lines.value(0));
        painter.setFont(bold);
        painter.drawText(QRect(0, third, width(), third), Qt::AlignCenter, _lines.value(1));
        painter.setFont(small);
        painter.drawText(QRect(0, 2 * third - 4, width(), third), Qt::AlignCenter, _lines.value(2));
    }

private:
    QStringList _lines;
    bool _selected;
    bool _today;
};

} // namespace

RouteDayStrip::RouteDayStrip(QDate today, QDate selected, QWidget *parent)
    : QWidget(parent)
    , _today(today)
    , _selected(selected)
    , _row(new QHBoxLayout)
{
    setObjectName(u"routeDayStrip"_s);
    setFixedHeight(kDayStripHeight);
    auto *content = new QWidget;
    content->setLayout(_row);
    _row->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm, ui::theme().spacing.md,
        ui::theme().spacing.sm);
    _row->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"routeDayStripDays"_s);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    rebuild();
}

void RouteDayStrip::setSelected(QDate day)
{
    // Choosing the same day again costs no rebuild.
    if (day == _selected)
        return;
    _selected = day;
    rebuild();
}

// Gives null for an index out of range. The pointer is good only until the next rebuild, which
// replaces all the cells.
QAbstractButton *RouteDayStrip::cell(int index) const
{
    return _cells.value(index);
}

void RouteDayStrip::changeEvent(QEvent *event)
{
    // The weekday and month are fixed texts inside the cells, so a new language needs new cells.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        rebuild();
}

void RouteDayStrip::showEvent(QShowEvent *event)
{
    // Replaces even the cells made in the constructor, so their texts follow the language in force
    // when the strip appears.
    QWidget::showEvent(event);
    rebuild();
}

void RouteDayStrip::rebuild()
{
    // Deleted later and not at once, because a click on a cell leads here through setSelected(),
    // and that cell is still sending its signal.
    for (QAbstractButton *old : std::as_const(_cells))
        old->deleteLater();
    _cells.clear();
    // Removes the layout's items, the stretch at the end included. Deleting an item does not
    // delete its widget, which is why the cells are handled above.
    while (QLayoutItem *item = _row->takeAt(0))
        delete item;
    const AppLocalizations l10n = pageTexts(this);
    const DateFormatContext dates
        = DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() });
    const QLocale locale(l10n.languageCode() + u'_' + l10n.countryCode());
    for (int i = 0; i < kDays; ++i) {
        // With 20 May as today, index 0 is 13 May, index 7 is today and index 13 is 26 May.
        const QDate day = _today.addDays(i - kDaysBefore);
        // Noon exists on each day, while midnight can be skipped where the clocks change at that
        // hour.
        const QDateTime moment(day, QTime(12, 0));
        const QStringList lines { dates.formatWeekdayShort(moment).toUpper(),
            dates.formatDayOfMonth(moment), locale.toString(day, u"MMM"_s).toUpper() };
        auto *cell = new RouteDayCell(lines, day == _selected, day == _today, this);
        cell->setObjectName(u"routeDayCell"_s);
        // A click on the day already chosen rebuilds nothing but still emits daySelected.
        connect(cell, &QAbstractButton::clicked, this, [this, day] {
            setSelected(day);
            emit daySelected(day);
        });
        _row->addWidget(cell);
        _cells.append(cell);
    }
    _row->addStretch(1);
}
