/*
 * Shows a start and an end date as two buttons, each with a clear button beside it. Clicks never
 * alter `_start` or `_end`: pickDate and the clear buttons emit startChanged or endChanged, and
 * the display follows once the owner calls setRange. showRange then renews both labels and the
 * visibility of the clear buttons.
 */
#include "presentation/common/widgets/fields/date_range_field.h"

#include "core/utils/icu_text.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "l10n/texts/support_field_workflow_workspace.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/pickers/date_picker.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

DateRangeField::DateRangeField(
    const AppLocalizations &l10n, std::function<QDate()> today, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _today(std::move(today))
    , _startButton(new ui::Button(QString(), ui::Button::Variant::Outlined, this))
    , _startClear(new ui::IconButton(u"close"_s, ui::IconButton::Variant::Standard, this))
    , _endButton(new ui::Button(QString(), ui::Button::Variant::Outlined, this))
    , _endClear(new ui::IconButton(u"close"_s, ui::IconButton::Variant::Standard, this))
{
    _startButton->setObjectName(u"rangeStart"_s);
    _endButton->setObjectName(u"rangeEnd"_s);
    _startClear->setObjectName(u"rangeStartClear"_s);
    _endClear->setObjectName(u"rangeEndClear"_s);
    for (ui::Button *button : { _startButton, _endButton }) {
        button->setIconName(u"calendar_today"_s);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    auto *to = new QLabel(texts::to(_l10n), this);
    const ui::Theme &theme = ui::theme();
    to->setFont(theme.font(theme.text.bodyMedium));
    to->setContentsMargins(ui::theme().spacing.sm, 0, ui::theme().spacing.sm, 0);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(_startButton, 1);
    row->addWidget(_startClear);
    row->addWidget(to);
    row->addWidget(_endButton, 1);
    row->addWidget(_endClear);

    connect(_startButton, &QAbstractButton::clicked, this, [this] { pickDate(true); });
    connect(_endButton, &QAbstractButton::clicked, this, [this] { pickDate(false); });
    // The empty braces make an empty optional, which tells the owner that this side is now open.
    connect(_startClear, &QAbstractButton::clicked, this, [this] { emit startChanged({}); });
    connect(_endClear, &QAbstractButton::clicked, this, [this] { emit endChanged({}); });
    showRange();
}

void DateRangeField::setRange(std::optional<QDate> start, std::optional<QDate> end)
{
    // Both dates are stored as given, without a check that the start precedes the end, and no
    // signal is emitted, so an owner may call this from its handler of startChanged or endChanged.
    _start = start;
    _end = end;
    showRange();
}

std::pair<QDate, QDate> DateRangeField::selectableRange(QDate today)
{
    // For any day in 2025 this gives 1 January 2020 to 1 January 2027. Both sides use the same
    // limits, whatever date the other side holds.
    return { QDate(2020, 1, 1), QDate(today.year() + 2, 1, 1) };
}

ui::DatePicker *DateRangeField::pickDate(bool start)
{
    // The current day is asked for at every opening, so a field that stays on screen past midnight
    // still offers the right one.
    const QDate today = _today();
    const std::optional<QDate> current = start ? _start : _end;
    auto *picker = new ui::DatePicker(
        { texts::selectDate(_l10n), texts::confirm(_l10n), texts::cancel(_l10n) },
        current.value_or(today), window());
    const auto [first, last] = selectableRange(today);
    picker->setRange(first, last);
    // Every call creates a new dialog that deletes itself on closing, so the returned pointer must
    // not be kept beyond that.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // With the field as context, the connection ends if the field is destroyed while the picker is
    // open. Cancelling emits nothing.
    connect(picker, &QDialog::finished, this, [this, picker, start](int result) {
        if (result != QDialog::Accepted)
            return;
        const QDate picked = picker->selectedDate();
        if (start)
            emit startChanged(picked);
        else
            emit endChanged(picked);
    });
    // open() returns immediately, so the choice can arrive only through the finished signal.
    picker->open();
    return picker;
}

QString DateRangeField::dateText(const std::optional<QDate> &date, const QString &none) const
{
    if (!date)
        return none;
    const QString tag = icutext::languageTag({ _l10n.languageCode(), _l10n.countryCode() });
    // Midnight merely completes the QDateTime; the skeleton asks for year, month and day, in the
    // order the language uses.
    return icutext::formatSkeleton(tag, u"yMd"_s, QDateTime(*date, QTime(0, 0)));
}

void DateRangeField::showRange()
{
    _startButton->setText(dateText(_start, texts::startDate(_l10n)));
    _endButton->setText(dateText(_end, texts::endDate(_l10n)));
    _startClear->setVisible(_start.has_value());
    _endClear->setVisible(_end.has_value());
}
