/*
 * Builds a bottom sheet for the Google Calendar link and starts the step chosen in it. The
 * connected flag picks the content: the account with buttons for choosing calendars and
 * disconnecting, or a hint with the connect button. Each button closes the sheet first and then
 * runs its step on the widget that opened the sheet, not on the sheet itself. The caller supplies
 * the status and nothing here watches it, so an open sheet does not follow a later change.
 */
#include "presentation/features/calendar/google/google_connect_sheet.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_quick_view.h"
#include "presentation/common/calendar/google_calendar_actions_notifier.h"
#include "presentation/common/calendar/google_calendar_providers.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/open_outside.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/features/calendar/google/google_calendar_selector.h"
#include "presentation/features/calendar/google/google_event_merge.h"

#include "state/container.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kConnectedPillOpacity = 0.15;

// Opens Google's sign-in outside; throws when its address cannot be had or opened.
QCoro::Task<> connectGoogle(state::Container &scope)
{
    const auto actions = scope.notifier(googleCalendarActionsProvider);
    const QString address = co_await actions->signInAddress();
    // The check comes before the opening and || stops at the first failure, so an address that
    // fails it is not handed outside. Either failure becomes an exception, which ends the
    // coroutine and reaches runAction().
    if (!isGoogleLinkSafe(address) || !openOutside(scope, address))
        throw std::runtime_error("the sign-in address could not be opened");
}

// The message hangs on the action's success; a failure gets no text from here.
void disconnectGoogle(QWidget *view, state::Container &scope)
{
    runAction(view,
        [actions = scope.notifier(googleCalendarActionsProvider)]() -> QCoro::Task<> {
            co_await actions->disconnect();
        },
        { .done = [view] {
            SnackBarHelper::showSuccess(
                view, texts::googleCalendarDisconnected(AppLocalizations::of(view)));
        } });
}

// The title holds the row's only stretch, so it takes the spare width and the pill sits at the far
// edge.
QWidget *titleRow(const AppLocalizations &l10n, bool connected)
{
    const ui::Theme &theme = ui::theme();
    const QColor green = argb(fixedcolors::kForest);
    auto *widget = new QWidget;
    auto *row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    row->addWidget(new IconView(u"event"_s, 22, connected ? green : theme.colors.outline));
    row->addWidget(rowText(texts::calendarGoogleCalendar(l10n),
                       theme.text.titleMedium.withWeight(600), theme.colors.onSurface),
        1);
    if (connected) {
        // On a dark theme the fixed green is lightened to stand out: lighter(170) multiplies its
        // HSV value by 1.7, so a value of 100 becomes 170.
        QWidget *pill
            = rowTag(QString(), texts::connected(l10n), theme.isDark() ? green.lighter(170) : green,
                theme.text.labelSmall.withWeight(700), kConnectedPillOpacity, 12);
        pill->setObjectName(u"googleConnectedPill"_s);
        row->addWidget(pill);
    }
    return widget;
}

} // namespace

// Does nothing without a context, which supplies the texts and the window. The sheet opens without
// blocking, so this returns while it is still up and the buttons act later.
void showGoogleConnectSheet(
    QWidget *context, state::Container &scope, bool connected, const std::optional<QString> &email)
{
    if (!context)
        return;
    const AppLocalizations l10n = pageTexts(context);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    content->setObjectName(u"googleConnectSheet"_s);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(ui::theme().spacing.lg + ui::theme().spacing.xs,
        ui::theme().spacing.xs, ui::theme().spacing.lg + ui::theme().spacing.xs,
        ui::theme().spacing.lg + ui::theme().spacing.xs);
    column->setSpacing(ui::theme().spacing.md);
    column->addWidget(titleRow(l10n, connected));
    // The sheet is built before the buttons are added to its content, because their connections
    // use it as context object and their handlers close it.
    ui::BottomSheet *sheet = AppBottomSheet::build(context->window(), content, 0, false);
    // The opener can be destroyed while the sheet is up; the QPointer then turns null, and each
    // handler tests it before use.
    QPointer<QWidget> view = context;
    // Wraps a step so that the sheet is rejected before the step starts; otherwise the calendar
    // selector would open with this sheet still up. The returned handler owns the step it was
    // given.
    const auto closeThen = [sheet](std::function<void()> next) {
        return [sheet, next = std::move(next)] {
            sheet->reject();
            next();
        };
    };
    if (connected) {
        // A connected link may come without an e-mail; the row is then left out.
        if (email)
            column->addWidget(rowText(*email, theme.text.bodySmall, theme.colors.outline));
        auto *select = new ui::Button(texts::selectCalendars(l10n), ui::Button::Variant::Outlined);
        select->setObjectName(u"googleSelectCalendars"_s);
        select->setIconName(u"checklist"_s);
        select->setDestructive(true);
        // The view is guarded but the container is held by plain reference, so it must live at
        // least as long as the sheet and the step started from it.
        QObject::connect(select, &QAbstractButton::clicked, sheet, closeThen([view, &scope] {
            if (view)
                showGoogleCalendarSelector(view, scope);
        }));
        column->addWidget(select);
        auto *disconnect = new ui::Button(texts::disconnect(l10n), ui::Button::Variant::Text);
        disconnect->setObjectName(u"googleDisconnect"_s);
        disconnect->setIconName(u"link_off"_s);
        disconnect->setDestructive(true);
        QObject::connect(disconnect, &QAbstractButton::clicked, sheet, closeThen([view, &scope] {
            if (view)
                disconnectGoogle(view, scope);
        }));
        column->addWidget(disconnect);
    } else {
        QLabel *hint = rowText(texts::connectGoogleCalendarHint(l10n), theme.text.bodyMedium,
            theme.colors.onSurfaceVariant);
        // Without wrapping, the label would ask for the hint's whole length on one line.
        hint->setWordWrap(true);
        column->addWidget(hint);
        auto *link = new ui::Button(texts::connectGoogleCalendar(l10n));
        link->setObjectName(u"googleConnect"_s);
        link->setIconName(u"link"_s);
        QObject::connect(link, &QAbstractButton::clicked, sheet, closeThen([view, &scope] {
            // There is no success step here: the sign-in goes on in the browser, and an opened
            // page does not yet mean a connected account.
            if (view)
                runAction(view, [&scope] { return connectGoogle(scope); });
        }));
        column->addWidget(link);
    }
    sheet->setObjectName(u"googleConnectBottomSheet"_s);
    sheet->open();
}
