/*
 * Opens a dialog that asks the backend for a visualizer link and lets the user copy it or e-mail
 * it. showVisualizerLinkDialog opens the dialog with a loader, then starts fillLink and, for a
 * known client, fillClientEmail; the two run side by side and may finish in either order. Each
 * reports back through a QPointer, because the user can close and so delete the dialog while they
 * wait. The link replaces the loader and enables the actions, while the address only makes the
 * e-mail button visible. The entry coroutine ends once the dialog is closed and both tasks are
 * done.
 */
#include "presentation/common/projects/visualizer_link_dialog.h"

#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/providers/platform_providers.h"
#include "core/utils/contact_launcher.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/network_and_sign_in.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/visualizer_session_writes_holder.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "core/utils/provider_future.h"
#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/dialog.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Upper limit of the surface width; surfaceGeometry goes below it on a narrow overlay.
constexpr int kLinkDialogWidth = 480;

/// The link, once the backend made it, with what can be done with it.
class VisualizerLinkDialog : public ui::Dialog {
public:
    // The base gets an empty title because the heading is built here, with an icon beside the
    // text. `parent` also supplies the language of the texts.
    VisualizerLinkDialog(state::Scope &scope, QString companyName, QWidget *parent)
        : ui::Dialog(QString(), parent)
        , _scope(scope)
        , _companyName(std::move(companyName))
    {
        setObjectName(u"visualizerLinkDialog"_s);
        const AppLocalizations l10n = pageTexts(parent);
        const ui::Theme &theme = ui::theme();
        auto *title = new QHBoxLayout;
        title->addWidget(new IconView(u"auto_awesome"_s, 24, theme.colors.primary));
        auto *titleText = new QLabel(texts::aiVisualizer(l10n));
        titleText->setFont(theme.font(theme.text.titleLarge));
        title->addWidget(titleText, 1);
        contentLayout()->addLayout(title);
        auto *description = new QLabel(texts::aiVisualizerDescription(l10n));
        description->setWordWrap(true);
        keepMutedText(description);
        contentLayout()->addWidget(description);
        contentLayout()->addSpacing(ui::theme().spacing.lg);
        auto *state = new QWidget;
        _state = new QStackedLayout(state);
        // The first page added to a QStackedLayout becomes the current one, so the loader shows
        // until show() puts another page in front.
        _state->addWidget(new AppLoader(40));
        contentLayout()->addWidget(state);

        auto *actions = new QHBoxLayout;
        _copy = new ui::IconButton(u"content_copy"_s);
        _copy->setObjectName(u"visualizerCopy"_s);
        _copy->setToolTip(texts::copyMessage(l10n));
        connect(_copy, &ui::IconButton::clicked, this, [this] { copyMessage(); });
        actions->addWidget(_copy);
        _email = new ui::IconButton(u"email"_s);
        _email->setObjectName(u"visualizerEmail"_s);
        _email->setToolTip(texts::emailLabel(l10n));
        // Hidden until showEmail has an address to write to; without a client, or with a client
        // who has no address, it stays hidden.
        _email->hide();
        connect(_email, &ui::IconButton::clicked, this, [this] { emailMessage(); });
        actions->addWidget(_email);
        actions->addStretch(1);
        auto *close = new ui::Button(texts::close(l10n), ui::Button::Variant::Text);
        close->setObjectName(u"visualizerClose"_s);
        connect(close, &ui::Button::clicked, this, &QDialog::reject);
        actions->addWidget(close);
        // Handing the message to another application means putting it on the clipboard here.
        _share = new ui::Button(texts::share(l10n));
        _share->setObjectName(u"visualizerShare"_s);
        connect(_share, &ui::Button::clicked, this, [this] { copyMessage(); });
        actions->addWidget(_share);
        contentLayout()->addLayout(actions);
        // There is no link to hand out yet. Only showLink enables the actions, so message() is not
        // built before `_link` is set.
        setLinkActionsEnabled(false);
    }

    // Stores the link before enabling the actions, since they build their message from `_link` at
    // the moment of the click.
    void showLink(const QString &link)
    {
        _link = link;
        auto *box = new QLabel(link);
        box->setObjectName(u"visualizerLink"_s);
        // Shows the link character for character; by default a QLabel guesses whether its text is
        // rich text.
        box->setTextFormat(Qt::PlainText);
        box->setWordWrap(true);
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box->setFont(ui::theme().font(ui::theme().text.bodySmall));
        box->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md,
            ui::theme().spacing.md, ui::theme().spacing.md);
        // A label paints no background of its own by default; with this flag it fills itself with
        // the palette's Window colour, which is set below.
        box->setAutoFillBackground(true);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, ui::theme().colors.surfaceContainerHighest);
        box->setPalette(palette);
        show(box);
        setLinkActionsEnabled(true);
    }

    // Puts the error in the loader's place and leaves the actions as the constructor set them,
    // disabled, because there is still no link.
    void showFailure(const QString &text)
    {
        auto *error = new QLabel(text);
        error->setObjectName(u"visualizerLinkError"_s);
        error->setWordWrap(true);
        setTextColor(error, ui::theme().colors.error);
        show(error);
    }

    // Changes visibility only. When the address arrives before the link, the button appears
    // disabled and showLink enables it later; when it arrives after, the button appears ready to
    // use.
    void showEmail(const QString &email)
    {
        _clientEmail = email;
        _email->show();
    }

protected:
    // Keeps the standard vertical placement and replaces the horizontal one, leaving at least 24
    // pixels on each side. An overlay 1000 wide gives min(480, 952) = 480 at x = 260; one 400 wide
    // gives min(480, 352) = 352 at x = 24.
    QRect surfaceGeometry(const QSize &overlay) const override
    {
        const QRect standard = ui::Dialog::surfaceGeometry(overlay);
        const int width = std::min(kLinkDialogWidth, overlay.width() - 48);
        return { (overlay.width() - width) / 2, standard.y(), width, standard.height() };
    }

private:
    // Adds a page and makes it current; the loader stays in the stack behind it. Inside this class
    // the name hides QWidget::show(), so a call without an argument does not compile here.
    void show(QWidget *content)
    {
        _state->addWidget(content);
        _state->setCurrentWidget(content);
    }

    void setLinkActionsEnabled(bool enabled)
    {
        _copy->setEnabled(enabled);
        _email->setEnabled(enabled);
        _share->setEnabled(enabled);
    }

    [[nodiscard]] QString message() const
    {
        return visualizerMessage(parentWidget(), _companyName, _link);
    }

    void copyMessage()
    {
        const AppLocalizations l10n = pageTexts(parentWidget());
        ClipboardHelper::copy(
            parentWidget(), l10n, message(), { .message = texts::messageCopied(l10n) });
    }

    // Without a plugin registry a null launcher is passed on. A launch that reports false ends in
    // an error message, so the click is always answered.
    void emailMessage()
    {
        const AppLocalizations l10n = pageTexts(parentWidget());
        const plugins::Registry *registry = _scope.read(pluginRegistryProvider);
        const bool launched = launchContactUri(
            registry ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher) : nullptr,
            buildMailtoUri(_clientEmail, texts::aiVisualizer(l10n), message()));
        if (!launched)
            SnackBarHelper::showError(parentWidget(), texts::contactActionUnavailable(l10n));
    }

    // Held by reference and read on an e-mail click, so the scope must outlive the dialog.
    state::Scope &_scope;
    QString _companyName;
    QString _link;
    QString _clientEmail;
    QStackedLayout *_state;
    ui::IconButton *_copy;
    ui::IconButton *_email;
    ui::Button *_share;
};

// The id and the QPointer are taken by value, so the coroutine keeps its own copies across the
// wait; the scope is a plain pointer and must stay valid until the task is done.
QCoro::Task<void> fillClientEmail(
    QPointer<VisualizerLinkDialog> dialog, state::Scope *scope, QString clientId)
{
    try {
        const Client client = co_await readProviderFuture(*scope, clientDetailProvider(clientId));
        // An absent address and one made only of spaces both end as an empty text, and the button
        // then stays hidden.
        const QString email = client.email.value_or(QString()).trimmed();
        // The dialog may have been deleted during the wait, so the pointer is tested after the
        // co_await and not before it.
        if (dialog && !email.isEmpty())
            dialog->showEmail(email);
    } catch (...) {
        // Without the client's address the dialog simply offers no e-mail.
        logIgnoredFailure(
            u"reading the client's e-mail for the visualizer link"_s, std::current_exception());
    }
}

// Catches whatever the request throws, so awaiting this task does not throw a request failure into
// showVisualizerLinkDialog. If the dialog is already gone, neither the link nor the error is
// shown.
QCoro::Task<void> fillLink(
    QPointer<VisualizerLinkDialog> dialog, state::Scope *scope, VisualizerPhotoLinkRequest request)
{
    try {
        const auto writes = scope->notifier(visualizerSessionWritesProvider);
        const QString link = co_await writes->createPhotoLink(request);
        if (dialog)
            dialog->showLink(link);
    } catch (...) {
        if (dialog)
            dialog->showFailure(friendlyErrorMessage(std::current_exception()));
    }
}

} // namespace

// Copy, share and e-mail all take their text from here through message(), so the client reads the
// same words whichever way is used. `context` decides the language.
QString visualizerMessage(QWidget *context, const QString &companyName, const QString &link)
{
    return texts::visualizerShareMessage(pageTexts(context), companyName, link);
}

QCoro::Task<void> showVisualizerLinkDialog(QWidget *context, state::Scope &scope,
    std::optional<QString> clientId, QString projectId, std::optional<QString> quoteId)
{
    // Returns before any request is made, so no session is created on the backend.
    if (!context)
        co_return;
    // With no company signed in, the message is built with an empty company name.
    const std::optional<AuthCompany> company = scope.read(signedInCompanyProvider);
    QPointer<VisualizerLinkDialog> dialog
        = new VisualizerLinkDialog(scope, company ? company->name : QString(), context);
    // Closing deletes the dialog, which clears the QPointer copies that the two tasks test.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    const VisualizerPhotoLinkRequest request {
        .projectId = projectId, .clientId = clientId, .quoteId = quoteId
    };
    // A QCoro task starts running when it is called, so the request is on its way before anything
    // is awaited, and the e-mail lookup below does not wait for it.
    QCoro::Task<void> link = fillLink(dialog, &scope, request);
    std::optional<QCoro::Task<void>> email;
    if (clientId && !clientId->isEmpty())
        email = fillClientEmail(dialog, &scope, *clientId);
    // Closing does not cancel the tasks. Awaiting them afterwards keeps this coroutine going until
    // neither uses the scope pointer any longer, so the caller must keep `scope` alive until the
    // returned task is done, not just until the dialog closes.
    co_await DialogClosed(dialog);
    co_await link;
    if (email)
        co_await *email;
}
