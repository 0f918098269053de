/*
 * Shows one stored time and turns clicks into change signals. The field never alters its own
 * value: picking or clearing emits `changed`, and the new time appears once the owner builds a
 * field with it. Stored text goes through `parse` both for display and for the picker's starting
 * time, and a picked time goes back through `storageFormat`.
 */
#include "presentation/common/calendar/work_hours_time_field.h"

#include "core/theme/radius_scale_theme.h"
#include "core/utils/icu_text.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quote_page_project_form.h"

#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/pickers/time_picker.h"
#include "ui/theme.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFieldHeight = 48;
constexpr int kClearSize = 28;

} // namespace

WorkHoursTimeField::WorkHoursTimeField(const AppLocalizations &l10n, Args args, QWidget *parent)
    : QAbstractButton(parent)
    , _l10n(l10n)
    , _args(std::move(args))
    , _clear(new ui::IconButton(u"close"_s, ui::IconButton::Variant::Standard, this))
{
    setCursor(Qt::PointingHandCursor);
    // Focus comes by keyboard only, so a mouse click does not leave the thick focus outline
    // behind.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(_args.label);
    setMinimumHeight(kFieldHeight);
    _clear->setFixedSize(kClearSize, kClearSize);
    _clear->setAccessibleName(_args.label);
    // This visibility also steers painting: it decides how much room the text gets and whether the
    // clock icon is drawn.
    _clear->setVisible(_args.clearable && _args.value.has_value());
    connect(_clear, &QAbstractButton::clicked, this, [this] { emit changed(std::nullopt); });
    connect(this, &QAbstractButton::clicked, this, [this] { pick(); });
}

// "8:5" gives 08:05 and "ab:30" gives 00:30, while "08:00:00" has three parts and gives none.
// "25:00" gives a `QTime` that is not valid, so callers must test `isValid()` as well.
std::optional<QTime> WorkHoursTimeField::parse(const QString &value)
{
    const QStringList parts = value.split(u':');
    if (parts.size() != 2)
        return std::nullopt;
    return QTime(parts.at(0).toInt(), parts.at(1).toInt());
}

QString WorkHoursTimeField::storageFormat(QTime time)
{
    return time.toString(u"HH:mm"_s);
}

QString WorkHoursTimeField::displayText() const
{
    if (!_args.value)
        return texts::notSet(_l10n);
    return shownTime(_l10n, *_args.value, _args.use12Hour);
}

QString WorkHoursTimeField::shownTime(
    const AppLocalizations &l10n, const QString &value, bool use12Hour)
{
    const std::optional<QTime> time = parse(value);
    if (!time || !time->isValid())
        return value;
    const QString tag = icutext::languageTag({ l10n.languageCode(), l10n.countryCode() });
    // The date only carries the time into a `QDateTime`; the skeletons ask for hour and minute
    // alone.
    return icutext::formatSkeleton(
        tag, use12Hour ? u"jm"_s : u"Hm"_s, QDateTime(QDate(2000, 1, 1), *time));
}

ui::TimePicker *WorkHoursTimeField::pick()
{
    const std::optional<QTime> parsed = _args.value ? parse(*_args.value) : std::nullopt;
    // A missing value and an unreadable one both start the picker at 08:00.
    const QTime initial = parsed && parsed->isValid() ? *parsed : QTime(8, 0);
    auto *picker = new ui::TimePicker(
        { _args.label, texts::confirm(_l10n), texts::cancel(_l10n) }, initial, window());
    // The picker deletes itself once closed, so the returned pointer must not be kept beyond that.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // The picker belongs to the window and can outlive this field; with `this` as context the
    // connection ends with the field.
    connect(picker, &QDialog::finished, this, [this, picker](int result) {
        if (result == QDialog::Accepted)
            emit changed(storageFormat(picker->selectedTime()));
    });
    picker->open();
    return picker;
}

QSize WorkHoursTimeField::sizeHint() const
{
    return { 160, kFieldHeight };
}

void WorkHoursTimeField::resizeEvent(QResizeEvent *)
{
    _clear->move(width() - kClearSize - 8, (height() - kClearSize) / 2);
}

void WorkHoursTimeField::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards, so that the one-pixel outline falls on whole pixels and is not cut at
    // the edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = 8 * RadiusScaleTheme::of(theme);
    painter.setPen(
        QPen(hasFocus() ? theme.colors.primary : theme.colors.outline, hasFocus() ? 2 : 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(ui::roundedPath(box, radius));
    if (underMouse())
        painter.fillPath(ui::roundedPath(box, radius), ui::withAlpha(theme.colors.onSurface, 0.04));
    // Room kept on the right: 40 with the clear button, 32 with the icon. At a width of 160 the
    // text gets 108 or 116 pixels.
    const int right = _clear->isVisible() ? kClearSize + 12 : 32;
    painter.setFont(theme.font(theme.text.bodySmall));
    painter.setPen(theme.colors.onSurfaceVariant);
    painter.drawText(QRect(12, 4, width() - 12 - right, 18), Qt::AlignLeft | Qt::AlignVCenter,
        painter.fontMetrics().elidedText(_args.label, Qt::ElideRight, width() - 12 - right));
    painter.setFont(theme.font(theme.text.bodyMedium));
    painter.setPen(theme.colors.onSurface);
    painter.drawText(
        QRect(12, 22, width() - 12 - right, 22), Qt::AlignLeft | Qt::AlignVCenter, displayText());
    if (!_clear->isVisible()) {
        ui::paintIcon(painter, QRectF(width() - 28, (height() - 16) / 2.0, 16, 16), u"schedule"_s,
            theme.colors.onSurfaceVariant);
    }
}
