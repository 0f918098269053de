/*
 * Shows the state of the user's Google connection and starts the sign-in for a further account.
 * The status provider drives it: a watch calls render(), which hands the value read to the holder
 * area, whose builder makes either the connect prompt or a tile per account with an add button.
 * The body is rebuilt from the status, so what must outlast a rebuild lives in the widget itself:
 * _connecting tells whether an address is being asked for, and _connectButtons tracks the buttons
 * that have to show it. Refresh and retry fetch nothing themselves; they invalidate providers.
 */
#include "presentation/features/calendar_settings/google_calendar/google_calendar_content.h"

#include "core/theme/argb.h"
#include "core/theme/partner_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/calendar_quick_view.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_profile_team_approval.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "presentation/common/calendar/google_calendar_actions_notifier.h"
#include "presentation/common/calendar/google_calendar_providers.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/open_outside.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/calendar_settings/google_calendar/google_account_tile.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Side of the event icon in the card's header, in pixels.
constexpr int kGoogleCardIconSize = 24;
constexpr int kButtonLoaderSize = 18;

} // namespace

GoogleCalendarContent::GoogleCalendarContent(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"googleCalendarStatus"_s))
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *header = new QWidget;
    QHBoxLayout *line = ui::row(header, theme.spacing.sm);
    line->addWidget(
        new IconView(u"event"_s, kGoogleCardIconSize, argb(partnercolors::kGoogleBlue)));
    auto *title = new QLabel(texts::calendarGoogleCalendar(l10n));
    title->setFont(theme.font(theme.text.titleMedium));
    line->addWidget(title, 1);
    auto *refresh = new ui::IconButton(u"refresh"_s);
    refresh->setObjectName(u"googleRefresh"_s);
    refresh->setToolTip(texts::refresh(l10n));
    // The connection status and the calendars come from two providers, so both are invalidated;
    // with the first alone the calendar lists would keep their old values.
    connect(refresh, &ui::IconButton::clicked, this, [this] {
        _scope.invalidate(googleCalendarStatusProvider);
        _scope.invalidate(googleCalendarsProvider);
    });
    line->addWidget(refresh);
    _refresh = refresh;
    ui::column(this, theme.spacing.md, { header, _body });
    // The subscription is kept as a member, so the watch lasts as long as this widget.
    _status = state::watch(
        scope, googleCalendarStatusProvider, this, [this](const auto &) { render(); });
    // Drawn once by hand, so the body is filled without waiting for the status to change.
    render();
}

void GoogleCalendarContent::render()
{
    const auto status = _scope.read(googleCalendarStatusProvider);
    // Refresh is offered only for a connected account read without error. The order of the tests
    // matters: value() is asked only after hasValue() has held.
    _refresh->setVisible(status.hasValue() && !status.hasError() && status.value().connected);
    const auto retry = [this] { _scope.invalidate(googleCalendarStatusProvider); };
    // The builder passed here runs for a status that has a value; retry is what the holder area
    // gets for a failed one.
    _body->show<GoogleCalendarStatus>(
        status, retry, [this](const GoogleCalendarStatus &value) { return build(value); });
}

QWidget *GoogleCalendarContent::build(const GoogleCalendarStatus &status)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    QVBoxLayout *column = ui::column(content, theme.spacing.md);
    // The buttons listed belong to an earlier body. Forgetting them keeps the list from growing
    // with each build, and connectButton() enters the new one.
    _connectButtons.clear();
    // Without a connection the prompt and the filled button are the whole body. A connected status
    // with an empty account list skips this branch and shows the add button alone.
    if (!status.connected) {
        auto *prompt = new QLabel(texts::connectGoogleDescription(l10n));
        prompt->setObjectName(u"googleConnectPrompt"_s);
        prompt->setTextFormat(Qt::PlainText);
        prompt->setWordWrap(true);
        keepMutedText(prompt);
        column->addWidget(prompt);
        column->addWidget(connectButton(texts::connectGoogleAccount(l10n), true));
        return content;
    }
    for (const GoogleCalendarAccount &account : status.accounts)
        column->addWidget(new GoogleAccountTile(_scope, account));
    column->addWidget(connectButton(texts::addAnotherAccount(l10n), false), 0, Qt::AlignLeft);
    return content;
}

// Makes the button for both cases: filled and as wide as the card for the first account, outlined
// for a further one. It also enters the button in _connectButtons, so it must be called after
// build() has cleared that list.
ui::Button *GoogleCalendarContent::connectButton(const QString &label, bool filled)
{
    auto *button = new ui::Button(
        label, filled ? ui::Button::Variant::Filled : ui::Button::Variant::Outlined);
    button->setObjectName(filled ? u"googleConnect"_s : u"googleAddAccount"_s);
    button->setIconName(u"add"_s);
    if (filled)
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The button is the loader's parent because showConnecting() looks for loaders among a
    // button's direct children.
    auto *loader = new AppLoader(kButtonLoaderSize, {}, button);
    button->setIconCover(loader);
    _connectButtons.append(button);
    connect(button, &ui::Button::clicked, this, &GoogleCalendarContent::connectAccount);
    // Brings the new button to the current state. If the body is rebuilt while an address is being
    // asked for, the button appears disabled with its loader showing, not ready for a second
    // request.
    showConnecting();
    return button;
}

void GoogleCalendarContent::showConnecting()
{
    for (const QPointer<ui::Button> &button : std::as_const(_connectButtons)) {
        // The QPointer turns null once its button is deleted with an old body, which can happen
        // between a click and the answer.
        if (!button)
            continue;
        button->setEnabled(!_connecting);
        for (auto *loader : button->findChildren<AppLoader *>(Qt::FindDirectChildrenOnly))
            loader->setVisible(_connecting);
    }
}

void GoogleCalendarContent::connectAccount()
{
    // One request at a time: the flag is set before the action starts and cleared by finished().
    if (_connecting)
        return;
    _connecting = true;
    showConnecting();
    const auto actions = _scope.notifier(googleCalendarActionsProvider);
    // Shared by the task that writes the address and the done handler that reads it; a local
    // string would be gone when the answer arrives.
    auto address = std::make_shared<QString>();
    // Runs on success and on failure alike. Left out of either, the buttons would stay disabled
    // and further clicks would return at the guard above.
    const auto finished = [this] {
        _connecting = false;
        showConnecting();
    };
    runAction(this,
        [actions, address]() -> QCoro::Task<void> {
            auto asking = actions->addAccountAddress();
            *address = co_await std::move(asking);
        },
        { .done =
                [this, address, finished] {
                    // The buttons are released before the browser is tried, so a failed opening
                    // leaves the user free to click again.
                    finished();
                    // The sign-in goes on in the browser; the page does not wait for it. Only a
                    // web page is handed on, never a local file or program.
                    if (!openOutside(_scope, *address))
                        SnackBarHelper::showError(
                            this, texts::couldNotOpenWebsite(pageTexts(this)));
                },
            .failed = [finished](std::exception_ptr) { finished(); } });
}
