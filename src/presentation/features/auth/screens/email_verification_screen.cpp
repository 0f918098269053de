#include "presentation/features/auth/screens/email_verification_screen.h"

#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/navigation/router_of.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/network_and_sign_in.h"
#include "presentation/common/navigation/auth_routing.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/sign_in/auth_notices.h"
#include "presentation/features/auth/screens/email_verification_holder.h"

#include "presentation/common/widgets/labels/theme_text.h"
#include "router/router.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCooldownSeconds = 60;
constexpr int kBadgeSize = 120;
constexpr int kBadgeIconSize = 60;

QPixmap badgePixmap(const QString &iconName, const QColor &iconColor, const QColor &background)
{
    QPixmap pixmap(kBadgeSize, kBadgeSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawEllipse(pixmap.rect());
    const int inset = (kBadgeSize - kBadgeIconSize) / 2;
    painter.drawPixmap(inset, inset,
        ui::icon(iconName, iconColor, kBadgeIconSize).pixmap(kBadgeIconSize, kBadgeIconSize));
    return pixmap;
}

QWidget *loadingPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *spinner = new ui::CircularProgress(page);
    spinner->setObjectName(u"emailVerificationLoading"_s);
    spinner->setDiameter(48);
    layout->addWidget(spinner, 0, Qt::AlignCenter);
    return page;
}

} // namespace

EmailVerificationScreen::EmailVerificationScreen(
    state::Scope &scope, EmailVerificationTiming timing, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _timing(timing)
    , _back(new ui::IconButton(u"arrow_back"_s, ui::IconButton::Variant::Standard, this))
    , _pages(new QStackedWidget(this))
    , _send(new ui::Button({}, ui::Button::Variant::Filled, this))
{
    setObjectName(u"emailVerificationScreen"_s);
    _back->setObjectName(u"emailVerificationBack"_s);
    _pages->setObjectName(u"emailVerificationPages"_s);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(ui::theme().spacing.page);
    bar->addWidget(_back);
    auto *barTitle = new QLabel(texts::verifyEmail(pageTexts(this)), this);
    barTitle->setObjectName(u"emailVerificationBarTitle"_s);
    barTitle->setFont(ui::theme().font(ui::theme().text.titleLarge));
    bar->addWidget(barTitle, 1);
    layout->addLayout(bar);
    layout->addWidget(_pages, 1);
    _pages->addWidget(loadingPage(_pages));
    _pages->addWidget(buildContent());

    _pollTimer.setInterval(_timing.pollInterval);
    _cooldownTimer.setInterval(_timing.cooldownTick);
    connect(&_pollTimer, &QTimer::timeout, this,
        [this] { runForOwner(this, [this] { return pollStatus(); }); });
    connect(&_cooldownTimer, &QTimer::timeout, this, [this] { cooldownTick(); });
    connect(_back, &ui::IconButton::clicked, this, [this] {
        if (router::Router *router = routerOf(this); router && router->canPop())
            router->pop();
    });

    render();
    startCheck();
}

QWidget *EmailVerificationScreen::buildContent()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *page = new QWidget(_pages);
    QVBoxLayout *column = addCentredColumn(page);
    column->addStretch();

    _badge = new QLabel(page);
    _badge->setObjectName(u"emailVerificationBadge"_s);
    _badge->setAlignment(Qt::AlignCenter);
    column->addWidget(_badge);
    _title = makeCentredText("headline", page);
    _title->setObjectName(u"emailVerificationTitle"_s);
    column->addWidget(_title);
    _description = makeCentredText("body", page);
    _description->setObjectName(u"emailVerificationDescription"_s);
    column->addWidget(_description);

    _errorBox = new QFrame(page);
    _errorBox->setObjectName(u"emailVerificationErrorBox"_s);
    _errorBox->setAutoFillBackground(true);
    auto *errorRow = new QHBoxLayout(_errorBox);
    auto *errorIcon = new QLabel(_errorBox);
    keepIconColor(errorIcon, u"error_outline"_s, 20, [] { return ui::theme().colors.error; });
    errorRow->addWidget(errorIcon, 0, Qt::AlignTop);
    _errorText = new QLabel(_errorBox);
    _errorText->setObjectName(u"emailVerificationError"_s);
    _errorText->setWordWrap(true);
    keepTextColor(_errorText, [] { return ui::theme().colors.onErrorContainer; });
    errorRow->addWidget(_errorText, 1);
    column->addWidget(_errorBox);
    paintErrorBox();
    // The box and the badge are drawn in the theme's colours of the moment: a new theme draws
    // them again.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        paintErrorBox();
        renderBadge();
    });

    _continue = new ui::Button(texts::continueLabel(l10n), ui::Button::Variant::Filled, page);
    _continue->setObjectName(u"emailVerificationContinue"_s);
    _continue->setIconName(u"arrow_forward"_s);
    column->addWidget(_continue);

    _send.button()->setParent(page);
    _send.button()->setObjectName(u"emailVerificationResend"_s);
    _send.button()->setIconName(u"send"_s);
    column->addWidget(_send.button());
    _check = new ui::Button(texts::iVerifiedMyEmail(l10n), ui::Button::Variant::Outlined, page);
    _check->setObjectName(u"emailVerificationCheck"_s);
    _check->setIconName(u"refresh"_s);
    column->addWidget(_check);
    _hint = makeCentredText("small", page);
    _hint->setObjectName(u"emailVerificationHint"_s);
    _hint->setText(texts::checkSpamFolder(l10n));
    column->addWidget(_hint);
    column->addStretch();

    const QList<QWidget *> fullWidth { _continue, _send.button(), _check };
    for (QWidget *button : fullWidth)
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(_continue, &ui::Button::clicked, this, [this] { navigateAway(); });
    connect(_send.button(), &ui::Button::clicked, this, [this] {
        runForOwner(
            this, [this] { return resendEmail(); },
            [this](std::exception_ptr failure) {
                _resending = false;
                _error = friendlyErrorMessage(failure);
                render();
            });
    });
    connect(_check, &ui::Button::clicked, this, [this] { startCheck(); });
    return page;
}

void EmailVerificationScreen::render()
{
    const AppLocalizations l10n = pageTexts(this);
    _pages->setCurrentIndex(_loading ? 0 : 1);
    renderBadge();
    _title->setText(_verified ? texts::emailVerified(l10n) : texts::verifyYourEmail(l10n));
    _description->setText(_verified ? texts::emailVerifiedDescription(l10n)
                                    : texts::verifyEmailDescription(l10n, _email));
    _errorBox->setVisible(_error.has_value());
    _errorText->setText(_error.value_or(QString()));
    _continue->setVisible(_verified);
    _send.button()->setVisible(!_verified);
    _check->setVisible(!_verified);
    _hint->setVisible(!_verified);
    _send.setLabel(_cooldown > 0 ? texts::resendInSeconds(l10n, _cooldown)
                                 : texts::resendVerificationEmail(l10n));
    _send.setBusy(_resending);
    _send.button()->setEnabled(!_resending && _cooldown <= 0);
    router::Router *router = routerOf(this);
    _back->setVisible(!_loading && router && router->canPop());
}

void EmailVerificationScreen::paintErrorBox()
{
    const ui::ColorScheme &colors = ui::theme().colors;
    QPalette palette = _errorBox->palette();
    palette.setColor(QPalette::Window, colors.errorContainer);
    palette.setColor(QPalette::WindowText, colors.onErrorContainer);
    _errorBox->setPalette(palette);
}

void EmailVerificationScreen::renderBadge()
{
    const ui::ColorScheme &colors = ui::theme().colors;
    if (_verified) {
        // The green of the success notices.
        _badge->setPixmap(
            badgePixmap(u"check_circle"_s, colors.primary, ui::withAlpha(colors.primary, 0.1)));
    } else {
        _badge->setPixmap(
            badgePixmap(u"mail"_s, colors.onPrimaryContainer, colors.primaryContainer));
    }
}

void EmailVerificationScreen::startCheck()
{
    runForOwner(
        this, [this] { return checkStatus(); },
        [this](std::exception_ptr failure) {
            _loading = false;
            _error = friendlyErrorMessage(failure);
            render();
        });
}

QCoro::Task<> EmailVerificationScreen::checkStatus()
{
    QPointer<EmailVerificationScreen> self(this);
    _loading = true;
    _error.reset();
    render();
    const auto verification = _scope.notifier(emailVerificationHolderProvider);
    const EmailVerificationStatus status = co_await verification->status();
    if (!self)
        co_return;
    _loading = false;
    _email = status.email;
    _verified = status.emailVerified;
    render();
    if (!_verified) {
        startPolling();
        co_return;
    }
    _pollTimer.stop();
    const bool refreshed = co_await refreshSession();
    if (self && refreshed)
        navigateAway();
}

void EmailVerificationScreen::startPolling()
{
    _pollTimer.start();
}

QCoro::Task<> EmailVerificationScreen::pollStatus()
{
    QPointer<EmailVerificationScreen> self(this);
    const auto verification = _scope.notifier(emailVerificationHolderProvider);
    bool verified = false;
    try {
        const EmailVerificationStatus status = co_await verification->refreshedStatus();
        verified = status.emailVerified;
    } catch (...) {
        // A failed poll is retried by the next tick; nothing to show.
        co_return;
    }
    if (!self || !verified || _verified)
        co_return;
    _verified = true;
    _pollTimer.stop();
    render();
    const bool refreshed = co_await refreshSession();
    if (self && refreshed)
        showSuccessAndNavigate();
}

QCoro::Task<> EmailVerificationScreen::resendEmail()
{
    if (_cooldown > 0 || _resending)
        co_return;
    QPointer<EmailVerificationScreen> self(this);
    _resending = true;
    render();
    const auto verification = _scope.notifier(emailVerificationHolderProvider);
    const SendVerificationResult result = co_await verification->sendVerificationEmail();
    if (!self)
        co_return;
    _resending = false;
    if (!result.alreadyVerified) {
        startCooldown();
        render();
        const AppLocalizations l10n = pageTexts(this);
        showInfoNotice(this,
            result.delivered ? texts::verificationEmailSent(l10n)
                             : texts::verificationEmailNotDelivered(l10n));
        co_return;
    }
    render();
    const bool refreshed = co_await refreshSession();
    if (self && refreshed)
        showSuccessAndNavigate();
}

void EmailVerificationScreen::startCooldown()
{
    _cooldown = kCooldownSeconds;
    _cooldownTimer.start();
}

void EmailVerificationScreen::cooldownTick()
{
    if (_cooldown < 1) {
        _cooldownTimer.stop();
        return;
    }
    --_cooldown;
    render();
}

QCoro::Task<bool> EmailVerificationScreen::refreshSession()
{
    QPointer<EmailVerificationScreen> self(this);
    std::exception_ptr failure;
    try {
        const auto session = _scope.notifier(authProvider);
        co_await session->checkAuthStatus();
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    // The session stays when the backend cannot be reached; the page stays too, so that the
    // user may check again.
    if (self)
        showErrorNotice(this, friendlyErrorMessage(failure));
    co_return false;
}

void EmailVerificationScreen::showSuccessAndNavigate()
{
    showSuccessNotice(this, texts::emailVerifiedSuccess(pageTexts(this)));
    navigateAway();
}

void EmailVerificationScreen::navigateAway()
{
    goFrom(this, sessionHome(_scope.read(authProvider).user));
}
