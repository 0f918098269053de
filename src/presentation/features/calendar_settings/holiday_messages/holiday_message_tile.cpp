/*
 * Shows one holiday as a header that opens to an editor for its message, colours and end date. The
 * tile keeps its own copy of the holiday, and edits change that copy and report it through the
 * changed hook. Most edits rebuild the tile by render(), queued so that the control clicked is not
 * deleted while its handler runs. Typing is the exception: it replaces only the header and
 * preview, because the message field must keep its focus. That field is one widget for the tile's
 * whole life, moved into the details when they open and taken back before they are deleted.
 */
#include "presentation/features/calendar_settings/holiday_messages/holiday_message_tile.h"

#include "core/utils/readable_color.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/calendar/calendar_date_text.h"
#include "presentation/common/widgets/colors/color_swatch_tile.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/calendar_settings/holiday_messages/holiday_message_colors.h"
#include "presentation/features/calendar_settings/holiday_messages/holiday_message_preview.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kHolidayDateSkeleton = u"yMMMdd"_s;

QString holidayDateText(const AppLocalizations &l10n, const QString &text)
{
    // A text that is no ISO date is shown as it stands rather than left blank.
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? calendarDateText(l10n, date, kHolidayDateSkeleton) : text;
}

// The header row opens and closes the tile on a click.
class HolidayHeaderRow : public QWidget {
public:
    explicit HolidayHeaderRow(std::function<void()> toggle)
        : _toggle(std::move(toggle))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The release goes to the widget that was pressed, wherever the pointer is by then; the
        // test of the position lets the user cancel by dragging off the row.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _toggle();
    }

private:
    std::function<void()> _toggle;
};

// An icon of the header row, painted in the theme shown; a click on it is the row's.
ui::IconButton *holidayHeaderIcon(const QString &name)
{
    auto *icon = new ui::IconButton(name);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Keeps the Tab key from stopping at an icon that does nothing by itself.
    icon->setFocusPolicy(Qt::NoFocus);
    return icon;
}

} // namespace

HolidayMessageTile::HolidayMessageTile(
    Holiday holiday, bool mayEdit, QColor primary, Hooks hooks, QWidget *parent)
    : QWidget(parent)
    , _holiday(std::move(holiday))
    , _mayEdit(mayEdit)
    , _primary(std::move(primary))
    , _hooks(std::move(hooks))
    , _message(new ui::TextField)
    , _column(new QVBoxLayout(this))
{
    setObjectName(u"holiday_"_s + _holiday.date);
    _column->setContentsMargins(0, ui::theme().spacing.sm, 0, ui::theme().spacing.sm);
    _column->setSpacing(ui::theme().spacing.sm);
    const AppLocalizations l10n = pageTexts(this);
    _message->setObjectName(u"holidayMessage_"_s + _holiday.date);
    _message->setLabel(texts::holidayCustomMessage(l10n));
    _message->lineEdit()->setPlaceholderText(texts::holidayCustomMessageHint(l10n));
    // Filled before textChanged is connected below, so the first text is not reported as an edit.
    _message->setText(_holiday.customMessage.value_or(QString()));
    _message->setEnabled(_mayEdit);
    // A collapsed tile has no place for the field in its layout, so the tile owns it directly and
    // keeps it hidden.
    _message->setParent(this);
    _message->hide();
    // Typing refreshes only what shows the message, so the field keeps its focus.
    connect(_message, &ui::TextField::textChanged, this, [this](const QString &text) {
        // A cleared field leaves an empty text, not an absent one; header() and showPreview()
        // treat the two alike.
        _holiday.customMessage = text;
        _hooks.changed(_holiday);
        QWidget *shown = header();
        // replaceWidget() returns the old layout item, which is the caller's to delete, and leaves
        // the old widget alive, hence the second delete. Deleting at once is possible here because
        // the signal comes from the field, not from the header.
        delete _column->replaceWidget(_header, shown);
        delete _header;
        _header = shown;
        showPreview();
    });
    render();
}

// Takes a value from outside: unlike apply(), it does not call the changed hook, and it redraws at
// once.
void HolidayMessageTile::setHoliday(const Holiday &holiday)
{
    _holiday = holiday;
    render();
}

// The common path for the colour swatches and the clear button: keep the changed copy, report it,
// then redraw.
void HolidayMessageTile::apply(const Holiday &changed)
{
    _holiday = changed;
    _hooks.changed(_holiday);
    // The swatch or button that asked is among what is rebuilt: rebuilt once it has returned.
    QMetaObject::invokeMethod(
        this, [this] { render(); }, Qt::QueuedConnection);
}

void HolidayMessageTile::setExpanded(bool expanded)
{
    _expanded = expanded;
    render();
}

// Rebuilds the header and, when expanded, the details from _holiday and _expanded. It deletes the
// widgets shown, so a handler of one of them must queue the call.
void HolidayMessageTile::render()
{
    // The message field outlives the details it sits in.
    _message->hide();
    // Taken back before the loop below: still a child of the details, the field would be deleted
    // with them.
    _message->setParent(this);
    // The preview layout belongs to the details about to go; null also tells showPreview() that
    // the tile is collapsed.
    _preview = nullptr;
    // takeAt() hands the item over but does not delete its widget, so both are deleted.
    while (QLayoutItem *item = _column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    _header = header();
    _column->addWidget(_header);
    if (_expanded)
        _column->addWidget(details());
}

// Refills the preview area alone, for details() when they are built and for each change of the
// text. It does nothing while the tile is collapsed.
void HolidayMessageTile::showPreview()
{
    if (!_preview)
        return;
    while (QLayoutItem *item = _preview->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The field's text wins over the stored message. With both empty the area stays blank, without
    // even its label.
    const QString typed = _message->text();
    const QString stored = _holiday.customMessage.value_or(QString());
    if (typed.isEmpty() && stored.isEmpty())
        return;
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *label = new QLabel(texts::preview(l10n));
    label->setFont(theme.font(theme.text.labelLarge));
    keepMutedText(label);
    _preview->addWidget(label);
    // A missing or unreadable colour falls back to the primary colour, and the text colour is then
    // chosen against that background.
    const QColor background = holidayStoredColor(_holiday.messageColor).value_or(_primary);
    auto *preview = new HolidayMessagePreview(typed.isEmpty() ? stored : typed, background,
        holidayTextColorOn(background, _holiday.messageTextColor),
        HolidayMessagePreview::Size::preview);
    preview->setObjectName(u"holidayPreview_"_s + _holiday.date);
    _preview->addWidget(preview);
}

// Builds a new header from the current holiday without placing it: render() adds it to the column,
// while the typing handler swaps it for the old one.
QWidget *HolidayMessageTile::header()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *row = new HolidayHeaderRow([this] {
        _expanded = !_expanded;
        // The rebuild deletes this row, whose mouse handler is still running, so it waits for the
        // event loop.
        QMetaObject::invokeMethod(
            this, [this] { render(); }, Qt::QueuedConnection);
    });
    row->setObjectName(u"holidayHeader_"_s + _holiday.date);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(theme.spacing.md);
    line->addWidget(holidayHeaderIcon(u"event"_s), 0, Qt::AlignTop);
    // The variable shares its name with the namespace texts. Before :: only namespaces and types
    // are considered, so texts::noMessageConfigured below still finds the function.
    auto *texts = new QVBoxLayout;
    texts->setSpacing(theme.spacing.xs);
    auto *title = new QLabel(_holiday.name + u" · "_s + holidayDateText(l10n, _holiday.date));
    title->setWordWrap(true);
    title->setFont(theme.font(theme.text.titleSmall));
    texts->addWidget(title);
    const QString message = _holiday.customMessage.value_or(QString());
    if (!message.isEmpty()) {
        const QColor background = holidayStoredColor(_holiday.messageColor).value_or(_primary);
        auto *shown = new HolidayMessagePreview(message, background,
            holidayTextColorOn(background, _holiday.messageTextColor),
            HolidayMessagePreview::Size::line);
        shown->setObjectName(u"holidayShownMessage_"_s + _holiday.date);
        texts->addWidget(shown, 0, Qt::AlignLeft);
    } else {
        auto *none = new QLabel(texts::noMessageConfigured(l10n));
        none->setObjectName(u"holidayNoMessage_"_s + _holiday.date);
        QFont italic = none->font();
        italic.setItalic(true);
        none->setFont(italic);
        keepMutedText(none);
        texts->addWidget(none);
    }
    line->addLayout(texts, 1);
    line->addWidget(
        holidayHeaderIcon(_expanded ? u"expand_less"_s : u"expand_more"_s), 0, Qt::AlignVCenter);
    return row;
}

// Builds the editor shown below the header. Without the right to edit, the swatches are disabled
// and the date buttons left out, but the values can still be seen.
QWidget *HolidayMessageTile::details()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(theme.spacing.xl + theme.spacing.md, 0, 0, 0);
    column->setSpacing(theme.spacing.md);
    // Undoes the hide() of render(), since a widget hidden explicitly stays hidden when its parent
    // appears. Adding it to the column then moves it from the tile into this box.
    _message->show();
    column->addWidget(_message);

    const QColor background = holidayStoredColor(_holiday.messageColor).value_or(_primary);
    // The colour in use is marked, so with none stored the primary colour is looked for; if the
    // palette does not have it, no swatch is marked.
    column->addWidget(colorRow(texts::holidayMessagesBgColor(l10n), holidayBackgroundPalette(),
        background, false, u"holidayBackground_"_s, [this](const QColor &color) {
            Holiday changed = _holiday;
            changed.messageColor = holidayColorText(color);
            apply(changed);
        }));
    // Passed without a fallback: with no text colour stored, no swatch is marked, although the
    // message is drawn in black or white by the background's lightness.
    column->addWidget(colorRow(texts::textColor(l10n), holidayTextPalette(),
        holidayStoredColor(_holiday.messageTextColor), true, u"holidayTextColor_"_s,
        [this](const QColor &color) {
            Holiday changed = _holiday;
            changed.messageTextColor = holidayColorText(color);
            apply(changed);
        }));

    auto *untilLabel = new QLabel(texts::holidayMessagesActiveUntil(l10n));
    untilLabel->setFont(theme.font(theme.text.labelLarge));
    column->addWidget(untilLabel);
    auto *untilRow = new QHBoxLayout;
    untilRow->setSpacing(theme.spacing.sm);
    QLabel *until = nullptr;
    if (_holiday.activeUntil) {
        until = new QLabel(holidayDateText(l10n, *_holiday.activeUntil));
    } else {
        until = new QLabel(texts::holidayMessagesActiveUntilHint(l10n));
        QFont italic = until->font();
        italic.setItalic(true);
        until->setFont(italic);
        keepMutedText(until);
    }
    until->setObjectName(u"holidayActiveUntil_"_s + _holiday.date);
    untilRow->addWidget(until, 1);
    // Clearing is offered only when there is a date to clear.
    if (_mayEdit && _holiday.activeUntil) {
        auto *clear = new ui::IconButton(u"close"_s);
        clear->setObjectName(u"holidayActiveUntilClear_"_s + _holiday.date);
        clear->setToolTip(texts::remove(l10n));
        connect(clear, &QAbstractButton::clicked, this, [this] {
            Holiday changed = _holiday;
            changed.activeUntil.reset();
            apply(changed);
        });
        untilRow->addWidget(clear);
    }
    if (_mayEdit) {
        auto *pick = new ui::Button(texts::selectDate(l10n), ui::Button::Variant::Outlined);
        pick->setObjectName(u"holidayActiveUntilPick_"_s + _holiday.date);
        pick->setIconName(u"calendar_today"_s);
        // The tile changes nothing itself here; choosing the date is left to the hook.
        connect(pick, &QAbstractButton::clicked, this, [this] { _hooks.pickActiveUntil(); });
        untilRow->addWidget(pick);
    }
    column->addLayout(untilRow);

    // Set before showPreview(), which fills it. The layout is deleted with the box, which is why
    // render() resets the pointer.
    _preview = new QVBoxLayout;
    _preview->setSpacing(theme.spacing.xs);
    column->addLayout(_preview);
    showPreview();
    return box;
}

// Builds a label above wrapping swatches and calls picked with the colour clicked. The light flag
// selects the outline colour instead of the onSurface colour for the swatches, as used for the
// text palette with its pale tones.
QWidget *HolidayMessageTile::colorRow(const QString &label, const QList<QColor> &colors,
    const std::optional<QColor> &selected, bool light, const QString &name,
    const std::function<void(const QColor &)> &picked)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget;
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme.spacing.xs);
    column->addWidget(new QLabel(label));
    auto *swatches = new QWidget;
    auto *flow = new ui::FlowLayout(swatches, 6);
    for (const QColor &color : colors) {
        // Compared with alpha included, which works because palette and stored colours are both
        // opaque.
        const bool chosen = selected && selected->rgba() == color.rgba();
        auto *swatch = new ColorSwatchTile(color, chosen, 28, ColorSwatchTile::Shape::circle,
            light ? theme.colors.outline : theme.colors.onSurface);
        // The leading "#" is dropped for the name: 0xFFC62828 in the background row gives
        // "holidayBackground_c62828_" followed by the holiday's date.
        swatch->setObjectName(name + holidayColorText(color).mid(1) + u'_' + _holiday.date);
        swatch->setEnabled(_mayEdit);
        // Both are captured by copy, as the callback and the loop's colour are references that the
        // swatch outlives.
        connect(swatch, &QAbstractButton::clicked, this, [picked, color] { picked(color); });
        flow->addWidget(swatch);
    }
    column->addWidget(swatches);
    return row;
}
