/*
 * Provides two form fields for tasks: a dropdown for the priority and a row that shows and picks
 * the due date. Each has one method that stores a value and updates the display, choose() and
 * setDate(). Initial values, user choices and clearing all go through these, so what is stored and
 * what is shown agree.
 */
#include "presentation/common/tasks/task_form_fields.h"

#include "core/theme/argb.h"
#include "core/utils/icu_text.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/tasks/task_display.h"
#include "presentation/common/tasks/task_sheet_meta.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/icon_button.h"
#include "ui/pickers/date_picker.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

// The value of an item is the wire name, which the field stores and hands on; only the label is
// localised.
QList<DropdownItem> priorityItems(const AppLocalizations &l10n)
{
    QList<DropdownItem> items;
    for (const auto &entry : kTaskPriorityNames)
        items.append(
            { QString::fromLatin1(entry.wire), taskPriorityLocalizedLabel(entry.value, l10n),
                taskPriorityIconName(entry.value), argb(taskPriorityColor(entry.value)) });
    return items;
}

} // namespace

TaskPriorityField::TaskPriorityField(
    const AppLocalizations &l10n, const QString &priority, QWidget *parent)
    : AppDropdownField(l10n, texts::priority(l10n), parent)
{
    setObjectName(u"taskPriorityField"_s);
    setItems(priorityItems(l10n));
    setOnChanged([this](const QVariant &value) {
        // An empty choice keeps the priority.
        if (!value.toString().isEmpty())
            choose(value.toString());
    });
    // Going to the enum and back replaces an unknown name by medium, so the field starts on an
    // item of its list.
    choose(taskPriorityName(taskPriorityFromName(priority)));
}

void TaskPriorityField::choose(const QString &priority)
{
    _priority = priority;
    setValue(priority);
    setPrefixIcon(taskPriorityIconName(taskPriorityFromName(priority)));
}

// The first day must not lie after the last, because pick() clamps into that range. The range
// binds only the picker; the given date is shown as it is. The value of today serves just as the
// picker's starting day when no date is set.
TaskDueDateRow::TaskDueDateRow(const AppLocalizations &l10n, std::optional<QDate> date, QDate today,
    QDate first, QDate last, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _today(today)
    , _first(first)
    , _last(last)
    , _text(new QLabel(this))
    , _clear(new ui::IconButton(u"clear"_s, ui::IconButton::Variant::Standard, this))
{
    setObjectName(u"taskDueDateRow"_s);
    setCursor(Qt::PointingHandCursor);
    _text->setObjectName(u"taskDueDateText"_s);
    _clear->setObjectName(u"taskDueDateClear"_s);
    _clear->setToolTip(texts::clear(_l10n));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.xs, ui::theme().spacing.xs,
        ui::theme().spacing.xs, ui::theme().spacing.xs);
    layout->addWidget(
        new IconView(u"calendar_today"_s, 20, ui::theme().colors.onSurfaceVariant, this));
    layout->addWidget(_text, 1);
    layout->addWidget(_clear);
    connect(_clear, &ui::IconButton::clicked, this, [this] { setDate(std::nullopt); });
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &TaskDueDateRow::applyTextColor);
    setDate(date);
}

void TaskDueDateRow::setDate(std::optional<QDate> date)
{
    _date = date;
    _clear->setVisible(date.has_value());
    if (!date) {
        _text->setText(texts::dueDateLabel(_l10n));
    } else {
        // Some time zones skip midnight when summer time begins. Noon stays clear of that change,
        // so the text shows the chosen day.
        _text->setText(icutext::formatSkeleton(
            _l10n.languageCode(), u"yMMMd"_s, QDateTime(*date, QTime(12, 0))));
    }
    applyTextColor();
}

// Runs after each change of date and of theme, so it reads the colours anew. The placeholder and a
// chosen date have different colours.
void TaskDueDateRow::applyTextColor()
{
    const auto &colors = ui::theme().colors;
    setTextColor(_text, _date ? colors.onSurface : colors.onSurfaceVariant);
}

// QLabel ignores clicks on plain text, so they travel up to this row and open the picker as well.
void TaskDueDateRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pick();
    QWidget::mouseReleaseEvent(event);
}

void TaskDueDateRow::pick()
{
    // With a range of 1 to 31 March, no date set and today 5 April, the picker opens on 31 March.
    // The result has to be a copy: std::clamp returns a reference, which may point to the
    // temporary from value_or().
    const QDate initial = std::clamp(_date.value_or(_today), _first, _last);
    ui::DatePicker picker(
        { texts::dueDateLabel(_l10n), texts::confirm(_l10n), texts::cancel(_l10n) }, initial, this);
    picker.setRange(_first, _last);
    // exec() blocks until the picker closes; cancelling keeps the present date.
    if (picker.exec() == QDialog::Accepted)
        setDate(picker.selectedDate());
}
