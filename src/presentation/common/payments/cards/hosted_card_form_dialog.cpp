/*
 * Runs a processor's own card page inside a dialog and returns what that page reports. The form
 * comes from a module function looked up by name; without it the dialog shows only a notice and a
 * Close button. With it, openPage() loads the page, take() turns a message into the outcome and
 * closes, and showLoadFailure() swaps the page for a notice whose Retry button leads back to
 * openPage(). show() wraps all this for a caller that waits.
 */
#include "presentation/common/payments/cards/hosted_card_form_dialog.h"

#include "core/utils/web_forms_module.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/hosted_card_forms.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Has to stay the same as the export name given in hosted_card_form.h, because the function is
// found by this text at run time.
const char *const kMakeForm = "torvanel_make_hosted_card_form";
constexpr int kPageWidth = 480;
constexpr int kPageHeight = 560;

QString unavailableNotice(const AppLocalizations &l10n, HostedCardGateway gateway)
{
    // Every gateway but the one tested gets the second text, so a gateway added to the enum needs
    // its own branch here.
    return gateway == HostedCardGateway::helcim ? texts::helcimCardFormMobileOnly(l10n)
                                                : texts::stripeCardFormMobileOnly(l10n);
}

QLabel *centredNotice(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(ui::theme().font(ui::theme().text.bodyLarge));
    return label;
}

} // namespace

HostedCardFormDialog::HostedCardFormDialog(
    HostedCardGateway gateway, HostedCardForm::Page page, QWidget *parent)
    : ui::Dialog(texts::addCard(pageTexts(parent)), parent)
    , _gateway(gateway)
    , _page(std::move(page))
{
    setObjectName(u"hostedCardForm"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // Added before the form is looked up, so the dialog can be closed in the unavailable case as
    // well.
    addAction(texts::close(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"hostedCardFormClose"_s);
    if (const auto make = webFormsModuleFunction<MakeHostedCardForm>(kMakeForm))
        _form.reset(make(this));
    // Covers both a function that was not found and one that returned no form. openPage() and
    // showLoadFailure() use _form unchecked and are reached only past this point.
    if (!_form) {
        contentLayout()->addWidget(
            centredNotice(unavailableNotice(l10n, _gateway), u"hostedCardFormUnavailable"_s));
        return;
    }
    _form->view()->setMinimumSize(kPageWidth, kPageHeight);
    contentLayout()->addWidget(_form->view(), 1);
    openPage();
}

HostedCardFormDialog::~HostedCardFormDialog() = default;

bool HostedCardFormDialog::available()
{
    // Tells whether the function can be found without creating a form, so the constructor still
    // checks what the function returns.
    return webFormsModuleFunction<MakeHostedCardForm>(kMakeForm) != nullptr;
}

void HostedCardFormDialog::openPage()
{
    if (_failure) {
        // When Retry brought us here, its button is a child of _failure and still emitting
        // clicked, so deletion is deferred and the notice hidden at once. Clearing the pointer
        // lets the next failure build a new notice.
        _failure->hide();
        _failure->deleteLater();
        _failure = nullptr;
    }
    _form->view()->show();
    // _page is kept in the dialog so that a retry can open the same page again. The callbacks use
    // this; the form, which stops calling them once destroyed, is held by the dialog.
    _form->open(_page,
        { .reported = [this](const QString &message) { take(message); },
            .failedToLoad = [this] { showLoadFailure(); } });
}

void HostedCardFormDialog::take(const QString &message)
{
    // Once an outcome is held, further messages from the page are ignored, so they can neither
    // replace it nor accept the dialog twice.
    if (_outcome)
        return;
    _outcome = hostedCardPageKind(_gateway).read(message);
    accept();
}

void HostedCardFormDialog::showLoadFailure()
{
    // A load may report failure more than once; the notice already on screen is enough.
    if (_failure)
        return;
    const AppLocalizations l10n = pageTexts(this);
    // The page is hidden, not destroyed, since openPage() shows the same view again on retry.
    _form->view()->hide();
    _failure = new QWidget;
    _failure->setObjectName(u"hostedCardFormFailure"_s);
    auto *retry = new ui::Button(texts::retry(l10n));
    retry->setObjectName(u"hostedCardFormRetry"_s);
    connect(retry, &ui::Button::clicked, this, &HostedCardFormDialog::openPage);
    ui::column(_failure, ui::theme().spacing.md,
        { centredNotice(texts::hostedCardPageFailed(l10n), u"hostedCardFormFailureText"_s),
            retry });
    contentLayout()->addWidget(_failure);
}

QCoro::Task<std::optional<HostedCardOutcome>> HostedCardFormDialog::show(
    QWidget *context, state::Scope &scope, HostedCardGateway gateway, QString clientId)
{
    // Without a widget to open over there is no window to ask for, and the caller gets the same
    // empty answer as when the user closes the dialog.
    if (!context)
        co_return std::nullopt;
    QPointer<HostedCardFormDialog> dialog = new HostedCardFormDialog(
        gateway, hostedCardPage(scope, gateway, clientId), context->window());
    auto answering = answerOf<std::optional<HostedCardOutcome>>(
        dialog.data(), [](const HostedCardFormDialog &view, int) { return view.outcome(); });
    co_return co_await std::move(answering);
}
