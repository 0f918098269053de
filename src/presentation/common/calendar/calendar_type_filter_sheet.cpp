/*
 * Shows the activity types as chips that switch on and off, and reports each new choice through a
 * callback. The selected set is the single source of what is drawn: a click never alters a chip
 * but goes through one method that stores the new set, reports it and queues a full redraw. The
 * redraw replaces the whole body, so nothing may keep a pointer to a chip between changes.
 */
#include "presentation/common/calendar/calendar_type_filter_sheet.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/calendar/calendar_filter_chip.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"

#include "ui/buttons/button.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CalendarTypeFilterSheet::CalendarTypeFilterSheet(const AppLocalizations &l10n,
    QList<CalendarTypeOption> options, QSet<QString> selected, OnChanged onChanged, QWidget *parent)
    : ui::BottomSheet(parent)
    , _l10n(l10n)
    , _options(std::move(options))
    , _selected(std::move(selected))
    , _onChanged(std::move(onChanged))
{
    setObjectName(u"calendarTypeSheet"_s);
    rebuild();
}

void CalendarTypeFilterSheet::rebuild()
{
    const ui::Theme &theme = ui::theme();
    // There is no body on the first run from the constructor. Later the old one is hidden at once,
    // so that it does not show beside its successor until it is deleted.
    if (_body) {
        _body->hide();
        _body->deleteLater();
    }
    _body = new QWidget;
    auto *column = new QVBoxLayout(_body);
    column->setContentsMargins(0, 0, 0, 0);
    auto *header = new QHBoxLayout;
    header->addWidget(rowText(texts::activityTypes(_l10n), theme.text.titleMedium.withWeight(600),
                          theme.colors.onSurface),
        1);
    // Offered only while something is selected, as its click empties the selection.
    if (!_selected.isEmpty()) {
        auto *all = new ui::Button(texts::all(_l10n), ui::Button::Variant::Text);
        all->setObjectName(u"calendarTypeSheetAll"_s);
        connect(all, &QAbstractButton::clicked, this, [this] { change({}); });
        header->addWidget(all);
    }
    column->addLayout(header);
    auto *chips = new QWidget;
    auto *flow = new ui::FlowLayout(chips);
    for (const CalendarTypeOption &option : _options) {
        auto *chip = new CalendarFilterChip(option.label);
        chip->setObjectName(u"calendarTypeOption:"_s + option.key);
        chip->setSwatch(option.color);
        chip->setAccent(option.color);
        chip->setActive(_selected.contains(option.key));
        // The key is copied into the handler, which outlives this loop's reference to the option.
        connect(chip, &QAbstractButton::clicked, this, [this, key = option.key] {
            QSet<QString> selected = _selected;
            // Removing tells whether the key was there, which makes this a toggle: with A and B
            // selected, a click on B leaves A, and a click on C gives A, B and C.
            if (!selected.remove(key))
                selected.insert(key);
            change(selected);
        });
        flow->addWidget(chip);
    }
    // Only the chips scroll; the header stays in place above them.
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(chips);
    column->addWidget(scroll, 1);
    contentLayout()->addWidget(_body, 1);
}

void CalendarTypeFilterSheet::change(QSet<QString> selected)
{
    // Stored before the callback runs, and the redraw reads it afresh, so several changes before
    // that redraw still end in the latest selection.
    _selected = std::move(selected);
    _onChanged(_selected);
    // Redrawn on the next turn: the chip whose click is running belongs to the sheet.
    QMetaObject::invokeMethod(this, &CalendarTypeFilterSheet::rebuild, Qt::QueuedConnection);
}
