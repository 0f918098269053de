/*
 * Shows the company's CompanyCam connection and lets those who may edit the company connect or
 * disconnect it. The constructor checks that right, then watches the status; a change of it runs
 * render(), which hands the status to the body area, and build() fills that with either the
 * connected rows or the connect rows. The buttons start their writes through the shared _busy. No
 * write changes the rows itself: they are built again from the status once that is read anew.
 */
#include "presentation/features/integrations/companycam/companycam_settings_screen.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/company_profile_team_approval.h"
#include "l10n/texts/companycam.h"
#include "presentation/common/companycam/companycam_connection_provider.h"
#include "presentation/common/companycam/companycam_writes_holder.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/permissions/access_denied_wall.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/labels/icon_text_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/integrations/companycam/companycam_sign_in.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The integration's name, the same in every language.
const QString kCompanyCamTitle = u"CompanyCam"_s;

} // namespace

CompanyCamSettingsScreen::CompanyCamSettingsScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _busy(this)
{
    setObjectName(u"companyCamSettingsScreen"_s);
    const ui::Theme &theme = ui::theme();
    auto *title = new SettingsScopeTitle(kCompanyCamTitle, SettingsScope::company, this);
    // Without the right to edit the company the page ends at the wall: _body stays null and no
    // watch is set up, so render() is not reached. The right is read once here and not watched, so
    // a later change of it does not rebuild this page.
    if (!scope.read(authProvider).mayEditCompany()) {
        auto *wall = new AccessDeniedWall(scope, kCompanyCamTitle, u"company.edit"_s);
        ui::column(this, theme.spacing.sm, { title, wall }, theme.spacing.page)
            ->setStretchFactor(wall, 1);
        return;
    }
    _body = new HolderArea(u"companyCamStatus"_s);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(_body);
    ui::column(this, theme.spacing.sm, { title, scroll }, theme.spacing.page)
        ->setStretchFactor(scroll, 1);
    // Set up after _body, which render() uses without a null check. Keeping the subscription as a
    // member ties the watch to this screen's life.
    _status
        = state::watch(scope, companyCamStatusProvider, this, [this](const auto &) { render(); });
    render();
}

void CompanyCamSettingsScreen::render()
{
    // Drops the status the provider holds, so that it is read again; the watch then renders the
    // outcome.
    const auto retry = [this] { _scope.invalidate(companyCamStatusProvider); };
    _body->show<CompanyCamStatus>(_scope.read(companyCamStatusProvider), retry,
        [this](const CompanyCamStatus &status) { return build(status); });
}

// Makes a whole new content widget on each call and updates nothing in place. It is returned
// without a parent, for the area that asked for it to place.
QWidget *CompanyCamSettingsScreen::build(const CompanyCamStatus &status)
{
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    QVBoxLayout *column = ui::column(content, theme.spacing.lg);
    auto *howItWorks = new QLabel(texts::ccHowItWorks(pageTexts(this)));
    howItWorks->setObjectName(u"companyCamHowItWorks"_s);
    howItWorks->setTextFormat(Qt::PlainText);
    howItWorks->setWordWrap(true);
    keepMutedText(howItWorks);
    column->addWidget(howItWorks);
    column->addWidget(status.connected ? connectedRows(status) : connectRows(status));
    column->addStretch(1);
    return content;
}

QWidget *CompanyCamSettingsScreen::connectedRows(const CompanyCamStatus &status)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *rows = new QWidget;
    QVBoxLayout *column = ui::column(rows, theme.spacing.md);
    auto *connectedTo = new IconTextLabel(u"check_circle"_s, 20, theme.colors.primary);
    connectedTo->setObjectName(u"companyCamConnectedTo"_s);
    connectedTo->setTextFormat(Qt::PlainText);
    connectedTo->setWordWrap(true);
    // A connected status may come without a company name; the text is then made with an empty one,
    // since reading the empty optional directly would not be valid.
    connectedTo->setText(texts::ccConnectedTo(l10n, status.companyName.value_or(QString())));
    column->addWidget(connectedTo);
    auto *disconnecting = new ui::Button(texts::ccDisconnect(l10n), ui::Button::Variant::Outlined);
    disconnecting->setObjectName(u"companyCamDisconnect"_s);
    disconnecting->setIconName(u"link_off"_s);
    connect(disconnecting, &ui::Button::clicked, this, &CompanyCamSettingsScreen::disconnect);
    _busy.add(disconnecting);
    column->addWidget(disconnecting, 0, Qt::AlignLeft);
    return rows;
}

QWidget *CompanyCamSettingsScreen::connectRows(const CompanyCamStatus &status)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *rows = new QWidget;
    QVBoxLayout *column = ui::column(rows, theme.spacing.md);
    // With the sign-in on offer, its button comes first and the token is the second way, with an
    // outlined button. Without it the token row stands alone, so its button takes the filled look
    // and the icon, and the field's label changes to match.
    if (status.oauthAvailable) {
        auto *signingIn = new ui::Button(texts::ccConnect(l10n));
        signingIn->setObjectName(u"companyCamConnect"_s);
        signingIn->setIconName(u"photo_camera"_s);
        connect(signingIn, &ui::Button::clicked, this, &CompanyCamSettingsScreen::signIn);
        _busy.add(signingIn);
        column->addWidget(signingIn, 0, Qt::AlignLeft);
    }
    // The field belongs to content that can be replaced while the screen lives on. _token is a
    // QPointer, so it turns null when its field is destroyed and points to the new one after the
    // next build; the code that runs later checks it first for that reason.
    _token = new AppFormField({ .label
        = status.oauthAvailable ? texts::ccTokenLabel(l10n) : texts::ccTokenLabelOnly(l10n),
        .helperText = texts::ccTokenHint(l10n),
        .obscureText = true });
    _token->setObjectName(u"companyCamToken"_s);
    _token->setHelperMaxLines(3);
    column->addWidget(_token);
    auto *useToken = new ui::Button(texts::ccUseToken(l10n),
        status.oauthAvailable ? ui::Button::Variant::Outlined : ui::Button::Variant::Filled);
    useToken->setObjectName(u"companyCamUseToken"_s);
    if (!status.oauthAvailable)
        useToken->setIconName(u"photo_camera"_s);
    connect(useToken, &ui::Button::clicked, this, &CompanyCamSettingsScreen::connectToken);
    // A blank token is never sent: there is nothing to connect with.
    _busy.add(useToken, [token = _token] { return token && !token->text().trimmed().isEmpty(); });
    // The button's condition depends on the text, so it has to be evaluated again on each edit;
    // otherwise the button would keep the state it got when the field was still empty.
    connect(_token, &ui::TextField::textChanged, this, [this] { _busy.refresh(); });
    // Enter goes through the button instead of calling connectToken() directly, so whatever
    // disables the button holds Enter back too: with only spaces typed, nothing happens. The
    // button is also the connection's context, so the handler, which holds a bare pointer to it,
    // goes when the button does.
    connect(_token, &ui::TextField::returnPressed, useToken, [useToken] {
        if (useToken->isEnabled())
            useToken->click();
    });
    column->addWidget(useToken, 0, Qt::AlignLeft);
    return rows;
}

void CompanyCamSettingsScreen::signIn()
{
    const auto writes = _scope.notifier(companyCamWritesProvider);
    // Carries the address from the task to the step after it. Both lambdas share ownership,
    // because signIn() has returned by the time the reply arrives and a local string would be
    // gone.
    auto address = std::make_shared<QString>();
    // The task is a coroutine lambda, whose captures sit in the lambda object and not in the
    // coroutine's frame, so that object has to stay alive until the task has ended.
    _busy.run(
        [writes, address]() -> QCoro::Task<void> {
            auto asking = writes->signInAddress();
            *address = co_await std::move(asking);
        },
        [this, address] {
            // False covers both an address that is no web page and a browser that did not open.
            // Either way one error is shown and the status is not read again, as no sign-in has
            // begun.
            if (!openCompanyCamSignIn(_scope, *address)) {
                SnackBarHelper::showError(this, texts::couldNotOpenWebsite(pageTexts(this)));
                return;
            }
            // Kept: the sign-in happens in the browser, where no change notice reaches; the
            // connection shows once the status is read after it (on the next visit, or by
            // the retry).
            _scope.invalidate(companyCamStatusProvider);
        });
}

void CompanyCamSettingsScreen::connectToken()
{
    // Tests the field again at the moment of sending, null included, as it may have gone with its
    // content. The text is then copied into the task, so the write does not depend on the field
    // still being there.
    if (!_token || _token->text().trimmed().isEmpty())
        return;
    const auto writes = _scope.notifier(companyCamWritesProvider);
    // The connect's change notice reads the status again, which shows the connection.
    _busy.run([writes, token = _token->text()] { return writes->connectWithToken(token); },
        [this] {
            // The token has done its work: nothing of it stays on screen.
            if (_token)
                _token->setText({});
        });
}

void CompanyCamSettingsScreen::disconnect()
{
    // No follow-up step is passed to run() here: the rows change when the watched status does.
    const auto writes = _scope.notifier(companyCamWritesProvider);
    _busy.run([writes] { return writes->disconnect(); });
}
