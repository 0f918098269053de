/*
 * Supplies the building blocks of the activity forms: labelled sections, clickable boxes that open
 * a picker, the notes field and the duration row. The free functions return widgets that show the
 * value they were given and report changes through callbacks. A picker box does not update its own
 * text, so its owner has to build a new one after a change. The duration row differs: it holds its
 * value, converts it when the unit switches and refreshes itself.
 */
#include "presentation/common/calendar/forms/activity_form_parts.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/calendar/forms/duration_text.h"
#include "presentation/common/html/note_format_bar.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/pickers/clock_format.h"
#include "ui/pickers/picker_texts.h"
#include "ui/pickers/time_picker.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A rounded box in the divider colour that runs its action when clicked.
class ActivityPickerFrame : public QWidget {
public:
    explicit ActivityPickerFrame(std::function<void()> onOpen)
        : _onOpen(std::move(onOpen))
    {
        setCursor(Qt::PointingHandCursor);
        // Strong focus lets the box be reached by Tab as well as by click, which the key handling
        // below depends on.
        setFocusPolicy(Qt::StrongFocus);
        setMinimumHeight(44);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ui::Theme &theme = ui::theme();
        painter.setPen(QPen(hasFocus() ? theme.colors.primary : theme.colors.outlineVariant, 1));
        // Half a pixel of inset puts the one-pixel outline on the pixel centres and keeps it
        // inside the widget, where it would otherwise be cut off at the edges.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The release must fall inside the box, so dragging off it before letting go cancels the
        // click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _onOpen();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
            || event->key() == Qt::Key_Enter) {
            _onOpen();
            return;
        }
        // Other keys go to the base class, so that a parent can still act on them, for example on
        // Escape.
        QWidget::keyPressEvent(event);
    }

private:
    std::function<void()> _onOpen;
};

} // namespace

QLabel *activityHintText(const QString &text, QWidget *parent)
{
    auto *hint = new QLabel(text, parent);
    hint->setWordWrap(true);
    // Plain text keeps Qt from guessing at markup, so a hint with angle brackets is shown as
    // written.
    hint->setTextFormat(Qt::PlainText);
    hint->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(hint);
    return hint;
}

// The section comes back without a parent and takes over `control` through its layout; the caller
// must place it or delete it. An empty label or hint adds no line, and a null control is allowed.
QWidget *activityFormSection(const QString &label, const QString &hint, QWidget *control)
{
    auto *section = new QWidget;
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xs);
    if (!label.isEmpty()) {
        auto *title = new QLabel(label, section);
        title->setFont(ui::theme().font(ui::theme().text.labelLarge));
        column->addWidget(title);
    }
    if (!hint.isEmpty())
        column->addWidget(activityHintText(hint, section));
    if (control)
        column->addWidget(control);
    return section;
}

QWidget *activityPickerBox(const QString &objectName, const QString &icon, const QString &value,
    std::function<void()> onOpen, std::function<void()> onClear)
{
    const ui::Theme &theme = ui::theme();
    auto *box = new ActivityPickerFrame(std::move(onOpen));
    box->setObjectName(objectName);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(ui::theme().spacing.md,
        ui::theme().spacing.xs + ui::theme().spacing.xxs,
        ui::theme().spacing.xs + ui::theme().spacing.xxs,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    row->addWidget(new IconView(icon, 20, theme.colors.onSurfaceVariant, box));
    auto *text = new QLabel(value, box);
    // The value and the clear button are named after the box: a box called "startTime" holds
    // "startTimeValue" and "startTimeClear".
    text->setObjectName(objectName + u"Value"_s);
    row->addWidget(text, 1);
    // An empty function means no clear button at all.
    if (onClear) {
        auto *clear = new ui::IconButton(u"close"_s, ui::IconButton::Variant::Standard, box);
        clear->setObjectName(objectName + u"Clear"_s);
        clear->setFixedSize(28, 28);
        // With `box` as the context object, the connection ends when the box is destroyed.
        QObject::connect(clear, &QAbstractButton::clicked, box, std::move(onClear));
        row->addWidget(clear);
    }
    return box;
}

// The picker's action keeps a reference to `scope`, which must outlive the box, while the texts
// and the time are copied into it. The returned holder has no parent until the caller places it.
QWidget *activityTimeBox(state::Container &scope, const QString &objectName,
    const AppLocalizations &l10n, std::optional<QTime> time,
    std::function<void(std::optional<QTime>)> onChanged)
{
    const QString value
        = time ? ui::timeOfDayText(time->hour(), time->minute()) : texts::selectTime(l10n);
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    QPointer<QWidget> owner = holder;
    QWidget *box = activityPickerBox(
        objectName, u"schedule"_s, value,
        [&scope, owner, l10n, time, onChanged] {
            const ui::PickerTexts pickerTexts { texts::selectTime(l10n), texts::confirm(l10n),
                texts::cancel(l10n) };
            // The clock is read inside the action, on the click, so a form left open for an hour
            // still starts the picker at the present time.
            const QTime initial = time.value_or(userNow(scope).time());
            const auto picked = ui::TimePicker::pick(owner, pickerTexts, initial);
            if (picked && owner)
                onChanged(*picked);
        },
        time ? std::function<void()>([onChanged] { onChanged(std::nullopt); })
             : std::function<void()>());
    layout->addWidget(box);
    return holder;
}

QWidget *activityNotesField(const QString &objectName, const AppLocalizations &l10n,
    const QString &notes, std::function<void(const QString &)> onChanged)
{
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    auto *field = new ui::TextArea(QString(), 3, holder);
    field->setObjectName(objectName);
    field->setHint(texts::addNotesHint(l10n));
    field->setText(notes);
    // The bar acts on the field's inner editor, so the field has to exist first even though it
    // sits below the bar.
    column->addWidget(new NoteFormatBar(field->textEdit(), l10n, holder));
    column->addWidget(field);
    // Connected after the notes were filled in, so the initial text is not reported as an edit.
    QObject::connect(field, &ui::TextArea::textChanged, holder, std::move(onChanged));
    return holder;
}

ActivityDurationRow::ActivityDurationRow(const QString &objectName, const AppLocalizations &l10n,
    Value value, std::function<void(const Value &)> onChanged, QWidget *parent)
    : QWidget(parent)
    , _field(new ui::TextField(QString(), this))
    , _unit(new ui::SegmentedButton(this))
    , _value(std::move(value))
    , _onChanged(std::move(onChanged))
{
    setObjectName(objectName);
    _field->setObjectName(objectName + u"Field"_s);
    _unit->setObjectName(objectName + u"Unit"_s);
    // The order of the segments matters: minutes are index 0 and hours index 1, which the
    // selection handler and `showUnit` both count on.
    _unit->addSegment(texts::minutesAbbr(l10n));
    _unit->addSegment(texts::hoursAbbr(l10n));
    // The starting text is set before the connections below, so building the row reports nothing
    // to the owner.
    _field->setText(_value.text);
    _minutesLabel = texts::minutesAbbr(l10n);
    _hoursLabel = texts::hoursAbbr(l10n);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(_field, 1);
    row->addWidget(_unit);
    connect(_field, &ui::TextField::textChanged, this, &ActivityDurationRow::typed);
    connect(_unit, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &picked) {
        // An empty selection names no unit and is ignored; the row keeps the one it has.
        if (!picked.isEmpty())
            switchUnit(picked.contains(1));
    });
    showUnit();
}

// Brings the switch, suffix, hint and validator in line with `_value.inHours`, leaving the text
// and the minutes alone.
void ActivityDurationRow::showUnit()
{
    // Without the blocker, setting the segment here would come back as if the user had picked it.
    const QSignalBlocker quiet(_unit);
    _unit->setSelected({ _value.inHours ? 1 : 0 });
    _field->setSuffixText(_value.inHours ? _hoursLabel : _minutesLabel);
    _field->setHint(_value.inHours ? u"1"_s : u"60"_s);
    static const QRegularExpression digits(u"\\d*"_s);
    // Hours accept one decimal mark, point or comma, so "1,5", ".5" and an unfinished "2," can be
    // typed. Minutes accept digits alone.
    static const QRegularExpression decimal(u"\\d*([.,]\\d*)?"_s);
    _field->lineEdit()->setValidator(
        new QRegularExpressionValidator(_value.inHours ? decimal : digits, _field));
}

void ActivityDurationRow::typed(const QString &text)
{
    _value.text = text;
    // The comma is turned into a point for parsing only. `_value.text` keeps what was typed, so
    // "1,5" stays "1,5" in the value the owner receives.
    _value.minutes = durationMinutesOf(QString(text).replace(u',', u'.'), _value.inHours);
    _onChanged(_value);
}

void ActivityDurationRow::switchUnit(bool toHours)
{
    // Picking the unit already in use must not convert the text or report a change.
    if (toHours == _value.inHours)
        return;
    const DurationSwitch next
        = switchDurationUnit(QString(_value.text).replace(u',', u'.'), toHours);
    _value.inHours = toHours;
    // If the text yields no minutes, the text and the stored minutes stay as they are and just the
    // unit changes.
    if (next.minutes) {
        _value.minutes = next.minutes;
        _value.text = next.text;
        // The converted text is set quietly, because `typed` would otherwise parse it and send a
        // report of its own before the switch is complete. The owner hears of the switch once, at
        // the end, with unit, text and minutes agreeing.
        const QSignalBlocker quiet(_field);
        _field->setText(next.text);
    }
    showUnit();
    _onChanged(_value);
}
