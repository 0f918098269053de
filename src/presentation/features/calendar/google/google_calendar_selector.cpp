/*
 * Shows a dialog with a check row for each calendar of the linked Google accounts and sends back
 * the ticked ones. The provider's answer drives render(), which fills the area with a loader, an
 * error with a retry, or the list. The ticks live in _selection, not in the boxes: a box's change
 * goes to toggle(), which edits the set and redraws the rows from it. save() reads the provider
 * again, splits the set by account and closes the dialog only once the action has succeeded.
 */
#include "presentation/features/calendar/google/google_calendar_selector.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/calendar/google_calendar_actions_notifier.h"
#include "presentation/common/calendar/google_calendar_providers.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/rows/check_row.h"
#include "presentation/features/calendar/google/google_event_merge.h"

#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

// An overlay at least 600 wide asks for the wide surface, a narrower one for the narrow surface;
// surfaceGeometry() then cuts either to what fits.
constexpr int kSelectorWideWidth = 680;
constexpr int kSelectorNarrowWidth = 400;
constexpr int kSelectorWideWindow = 600;
constexpr int kSelectorLoaderHeight = 100;
constexpr int kCalendarSwatchSize = 16;

// A calendar's colour as a small rounded square.
class CalendarSwatch : public QWidget {
public:
    explicit CalendarSwatch(const QColor &color)
        : _color(color)
    {
        setFixedSize(kCalendarSwatchSize, kCalendarSwatchSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The brush alone gives the shape; the painter's default pen would add an outline.
        painter.setPen(Qt::NoPen);
        painter.setBrush(_color);
        painter.drawRoundedRect(rect(), 4, 4);
    }

private:
    QColor _color;
};

} // namespace

GoogleCalendarSelector::GoogleCalendarSelector(state::Container &scope, QWidget *parent)
    : ui::Dialog(texts::selectCalendars(pageTexts(parent)), parent)
    , _scope(scope)
    , _area(new HolderArea(u"googleCalendars"_s))
{
    setObjectName(u"googleCalendarSelector"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _area->setCompact(true);
    _area->setMinimumHeight(kSelectorLoaderHeight);
    contentLayout()->addWidget(_area, 1);
    addAction(texts::cancel(l10n), ActionRole::Secondary, 0)
        ->setObjectName(u"googleSelectorCancel"_s);
    _saveButton = addAction(texts::save(l10n), ActionRole::Primary);
    _saveButton->setObjectName(u"googleSelectorSave"_s);
    connect(_saveButton, &QAbstractButton::clicked, this, [this] { save(); });
    // The watch comes last because render() uses _area and _saveButton, so both must exist before
    // an answer can call it.
    _calendars
        = state::watch(_scope, googleCalendarsProvider, this, [this](const auto &) { render(); });
}

// Keeps the base dialog's vertical placement and replaces the horizontal one, centred with at
// least 16 free on each side. An overlay 700 wide asks for 680, gets min(680, 668) = 668 and
// starts at 16; one 500 wide gets 400 and starts at 50.
QRect GoogleCalendarSelector::surfaceGeometry(const QSize &overlay) const
{
    const int width
        = overlay.width() >= kSelectorWideWindow ? kSelectorWideWidth : kSelectorNarrowWidth;
    QRect surface = ui::Dialog::surfaceGeometry(overlay);
    const int shown = std::min(width, overlay.width() - 32);
    // setLeft() moves only the left edge and so changes the width too; setWidth() has to follow it
    // to give the final size.
    surface.setLeft((overlay.width() - shown) / 2);
    surface.setWidth(shown);
    return surface;
}

// The set changes before the redraw, since each new row takes its tick from it. Ticking an id
// already held leaves the set as it was.
void GoogleCalendarSelector::toggle(const QString &calendarId, bool ticked)
{
    if (ticked)
        _selection.insert(calendarId);
    else
        _selection.remove(calendarId);
    render();
}

// Runs for provider changes and for ticks, so it must bear repeating: the rows are rebuilt, the
// scroll area is made only when the area holds no content, and the starting ticks are taken once.
void GoogleCalendarSelector::render()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const auto accounts = _scope.read(googleCalendarsProvider);
    // Without the calendars read, a save would send nothing and close as if it had saved.
    const bool held = accounts.hasValue() && !accounts.hasError();
    _saveButton->setEnabled(held);
    if (!held) {
        // The retry only invalidates the provider; the watch set in the constructor brings the new
        // state back here.
        const auto retry = [this] { _scope.invalidate(googleCalendarsProvider); };
        if (accounts.isLoading())
            _area->showLoading();
        else
            _area->showError(accounts.error(), retry);
        return;
    }
    // The list keeps its place in the scroll while the ticks redraw it.
    if (!_area->content())
        _area->showContent(calendarList());
    // Must come after calendarList(), which sets _list; until the first content is made it is
    // null.
    deleteLayoutItems(_list);
    // Only the first good answer seeds the ticks. If a later refresh did so too, a calendar the
    // user had just unticked would come back ticked.
    if (!_selectionTaken) {
        _selectionTaken = true;
        for (const GoogleCalendarAccountCalendars &account : accounts.value())
            for (const QString &id : account.selected)
                _selection.insert(id);
    }
    bool any = false;
    for (const GoogleCalendarAccountCalendars &account : accounts.value())
        for (const GoogleCalendar &calendar : account.calendars) {
            _list->addWidget(calendarRow(calendar));
            any = true;
        }
    // Covers both no accounts at all and accounts whose calendar lists are empty.
    if (!any)
        _list->addWidget(
            rowText(texts::noCalendarsFound(l10n), theme.text.bodyMedium, theme.colors.onSurface));
    // The stretch takes the spare height, so a short list stays at the top. It is a layout item
    // like the rows and is cleared with them at the next redraw.
    _list->addStretch(1);
}

// Builds the scroll area without rows and leaves its inner layout in _list for render() to fill.
QWidget *GoogleCalendarSelector::calendarList()
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = new QWidget;
    _list = new QVBoxLayout(body);
    _list->setContentsMargins(0, 0, 0, 0);
    _list->setSpacing(ui::theme().spacing.xxs);
    scroll->setWidget(body);
    return scroll;
}

QWidget *GoogleCalendarSelector::calendarRow(const GoogleCalendar &calendar)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *box = new ui::Checkbox;
    box->setObjectName(u"googleCalendar:"_s + calendar.id);
    // The tick is set before toggled is connected below, so filling a row does not call toggle()
    // and start another redraw.
    box->setChecked(_selection.contains(calendar.id));
    auto *row = new CheckRow(box);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(ui::theme().spacing.xs, ui::theme().spacing.xs, ui::theme().spacing.xs,
        ui::theme().spacing.xs);
    line->setSpacing(ui::theme().spacing.sm + ui::theme().spacing.xxs);
    line->addWidget(box);
    line->addWidget(new CalendarSwatch(parseGoogleColor(calendar.backgroundColor)));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(rowText(calendar.summary,
        calendar.primary ? theme.text.bodyMedium.withWeight(700) : theme.text.bodyMedium,
        theme.colors.onSurface));
    // A primary calendar shows its label in place of its description, even when it has one.
    if (calendar.primary)
        texts->addWidget(
            rowText(texts::primaryCalendarLabel(l10n), theme.text.bodySmall, theme.colors.primary));
    else if (!calendar.description.isEmpty())
        texts->addWidget(
            rowText(calendar.description, theme.text.bodySmall, theme.colors.onSurfaceVariant));
    line->addLayout(texts, 1);
    // Copied, because the calendar belongs to the answer being drawn, which may be gone by the
    // time the box is clicked.
    const QString id = calendar.id;
    connect(box, &QAbstractButton::toggled, this, [this, id](bool ticked) {
        // A redraw replaces the row that sent this; let it finish first.
        QMetaObject::invokeMethod(
            this, [this, id, ticked] { toggle(id, ticked); }, Qt::QueuedConnection);
    });
    return row;
}

void GoogleCalendarSelector::save()
{
    // A second click during a running save is dropped. Both endings below clear the flag, so a
    // failed save can be tried again.
    if (_saving)
        return;
    _saving = true;
    const auto accounts = _scope.read(googleCalendarsProvider);
    QList<std::pair<QString, QStringList>> chosen;
    for (const GoogleCalendarAccountCalendars &account :
        accounts.hasValue() ? accounts.value() : QList<GoogleCalendarAccountCalendars> {}) {
        QStringList shown;
        // Walks the account's calendars and not the set, which mixes the accounts and has no
        // order; a ticked id that no account lists is left out.
        for (const GoogleCalendar &calendar : account.calendars)
            if (_selection.contains(calendar.id))
                shown.append(calendar.id);
        // An account without ticks is sent too, with an empty list. If one account has a and b,
        // another has c, and only a is ticked, the first gets [a] and the second [].
        chosen.append({ account.accountId, shown });
    }
    runAction(this,
        [actions = _scope.notifier(googleCalendarActionsProvider), chosen]() -> QCoro::Task<> {
            co_await actions->selectCalendars(chosen);
        },
        { .done =
                [this] {
                    _saving = false;
                    accept();
                },
            .failed = [this](std::exception_ptr) { _saving = false; } });
}

void showGoogleCalendarSelector(QWidget *context, state::Container &scope)
{
    if (!context)
        return;
    auto *dialog = new GoogleCalendarSelector(scope, context);
    // open() returns at once, so the dialog lives on the heap and closing it deletes it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
