/*
 * Shows a toolbar button for the Google calendar connection and opens the connect sheet. The
 * status provider drives it: the watch calls render, which replaces the row with either a small
 * loader or a button whose icon, colour and tooltip follow the status. Clicking passes the state
 * of that render on to the sheet, and showConnectSheet opens the same sheet without going through
 * the button.
 */
#include "presentation/features/calendar/google/google_calendar_button.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/calendar_quick_view.h"
#include "presentation/common/calendar/google_calendar_providers.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/calendar/google/google_connect_sheet.h"
#include "presentation/features/calendar/google/google_event_merge.h"

#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Fixed width of the loader's slot; the 16 pixel loader is centred in it.
constexpr int kGoogleLoaderSlot = 40;

// Looks at the first account only: if its email is empty the result is none, even when a second
// account has one.
std::optional<QString> firstEmail(const GoogleCalendarStatus &status)
{
    if (status.accounts.isEmpty() || status.accounts.first().email.isEmpty())
        return std::nullopt;
    return status.accounts.first().email;
}

} // namespace

GoogleCalendarButton::GoogleCalendarButton(state::Container &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _row(new QHBoxLayout(this))
{
    setObjectName(u"calendarGoogleButton"_s);
    _row->setContentsMargins(0, 0, 0, 0);
    _status = state::watch(
        _scope, googleCalendarStatusProvider, this, [this](const auto &) { render(); });
}

void GoogleCalendarButton::render()
{
    deleteLayoutItems(_row);
    const auto status = _scope.read(googleCalendarStatusProvider);
    // The loader is only for the first load. A refresh that still has an earlier value keeps the
    // button visible, so it does not flicker.
    if (status.isLoading() && !status.hasValue()) {
        auto *slot = new QWidget;
        slot->setFixedWidth(kGoogleLoaderSlot);
        auto *centre = new QHBoxLayout(slot);
        centre->setContentsMargins(0, 0, 0, 0);
        centre->addWidget(new AppLoader(16), 0, Qt::AlignCenter);
        _row->addWidget(slot);
        return;
    }
    const AppLocalizations l10n = pageTexts(this);
    // The checks run left to right, so value() is reached only when there is one.
    const bool connected = status.hasValue() && !status.hasError() && status.value().connected;
    const std::optional<QString> email
        = connected ? firstEmail(status.value()) : std::optional<QString>();
    auto *button = new ui::IconButton(connected ? u"event_available"_s : u"event_busy"_s);
    button->setObjectName(u"calendarGoogle"_s);
    if (connected)
        button->setContentColor(argb(fixedcolors::kForest));
    const QString title = texts::calendarGoogleCalendar(l10n);
    button->setToolTip(connected && email ? title + u": "_s + *email : title);
    // The captured values belong to this render; a changed status renders again and connects a new
    // button with fresh ones.
    connect(button, &ui::IconButton::clicked, this,
        [this, connected, email] { showGoogleConnectSheet(this, _scope, connected, email); });
    _row->addWidget(button);
}

void GoogleCalendarButton::showConnectSheet(QWidget *context, state::Container &scope)
{
    // Reads the status at the moment of the call. If it has not loaded yet, the sheet opens as not
    // connected and without an email.
    const auto status = scope.read(googleCalendarStatusProvider);
    const bool connected = status.hasValue() && status.value().connected;
    showGoogleConnectSheet(
        context, scope, connected, connected ? firstEmail(status.value()) : std::nullopt);
}
