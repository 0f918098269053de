/*
 * Shows a heading and a column of clickable rows, one for each Google event in the order given.
 * The section keeps no event list: a row's labels take the texts they show, and a copy of the link
 * goes into the click handler together with the open callback. A row paints its own ground, while
 * its icon, title and start are child widgets on top.
 */
#include "presentation/features/calendar/google/google_day_section.h"

#include "core/theme/argb.h"
#include "core/theme/partner_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/calendar_quick_view.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/features/calendar/schedule/week_schedule_chip_painter.h"

#include "ui/theme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One event: a blue edge on a light blue ground, its icon, title and start.
class GoogleDayRow : public QAbstractButton {
public:
    GoogleDayRow(const GoogleCalendarEvent &event, const QColor &ink)
    {
        const ui::Theme &theme = ui::theme();
        setObjectName(u"googleDayEvent:"_s + event.id);
        // This text is not drawn, as paintEvent() leaves it out; the title on screen is the child
        // label added below.
        setText(event.title);
        setAccessibleName(event.title);
        // An event without a page still gets a row; the plain arrow shows that a click leads
        // nowhere.
        setCursor(event.htmlLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(ui::theme().spacing.sm + ui::theme().spacing.xxs,
            ui::theme().spacing.xs + ui::theme().spacing.xxs,
            ui::theme().spacing.sm + ui::theme().spacing.xxs,
            ui::theme().spacing.xs + ui::theme().spacing.xxs);
        row->setSpacing(ui::theme().spacing.sm);
        row->addWidget(new IconView(u"event"_s, 14, ink));
        row->addWidget(rowText(event.title, theme.text.bodyMedium, theme.colors.onSurface), 1);
        // An event may have no start time; the title then has the rest of the row to itself.
        if (const auto start = event.startTime())
            row->addWidget(rowText(*start, theme.text.labelMedium.withWeight(600), ink));
    }
    // Relies on the layout set in the constructor, so the row's size follows its texts and
    // margins.
    QSize sizeHint() const override { return layout()->sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QColor blue = argb(partnercolors::kGoogleBlue);
        QPainter painter(this);
        // The light ground covers the whole row and the solid strip its first 3 pixels; the child
        // widgets are painted after both.
        painter.fillRect(rect(), ui::withAlpha(blue, 0.1));
        painter.fillRect(QRect(0, 0, 3, height()), blue);
    }
};

} // namespace

GoogleDaySection::GoogleDaySection(const QList<GoogleCalendarEvent> &events,
    std::function<void(const QString &)> onOpen, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"calendarDayGoogle"_s);
    const ui::Theme &theme = ui::theme();
    const QColor ink = schedulechip::textColorOf(argb(partnercolors::kGoogleBlue));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(
        ui::theme().spacing.md, ui::theme().spacing.sm, ui::theme().spacing.md, 0);
    column->setSpacing(ui::theme().spacing.xs);
    column->addWidget(rowText(texts::calendarGoogleCalendar(pageTexts(this)),
        theme.text.labelLarge.withWeight(700), ink));
    for (const GoogleCalendarEvent &event : events) {
        auto *row = new GoogleDayRow(event, ink);
        // Copied, since the click comes long after the loop's event reference has ended.
        const std::optional<QString> link = event.htmlLink;
        connect(row, &QAbstractButton::clicked, this, [onOpen, link] {
            if (link)
                onOpen(*link);
        });
        column->addWidget(row);
    }
}
