/*
 * Lets the user compose the e-mail for a quote while seeing the e-mail and its PDF beside the
 * options. A change to the message or to what is attached drops the e-mail preview and asks the
 * backend for a new one; a change to the pricing or sections drops the held PDF and tells its
 * preview. Requests run as coroutines that can end after the dialog or after a newer request, so
 * each checks before it writes back. The PDF is built on demand and kept, which lets the preview
 * and the later send share one document.
 */
#include "presentation/features/quotes/quote_page/send/quote_send_dialog.h"

#include "core/providers/shared_state_providers.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/debug_log.h"
#include "core/utils/time/clock_timer.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/quotes/pdf/live_pdf_preview.h"
#include "presentation/common/quotes/pdf/quote_pdf_export.h"
#include "presentation/common/quotes/pdf/quote_pdf_generator.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"
#include "presentation/features/quotes/quote_page/send/quote_email_preview_reply.h"
#include "presentation/features/quotes/quote_page/send/quote_recipient_fields.h"
#include "presentation/features/quotes/quote_page/send/quote_send_choices.h"
#include "presentation/features/quotes/quote_page/send/quote_send_options.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/radio_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// How long the message rests untouched before the e-mail is asked for again with it.
constexpr auto kMessagePause = 600ms;

} // namespace

// The members are initialised from _setup, since the setup argument has been moved from by then. A
// quote that hides its price details starts with the total only, whatever the settings' default
// mode is. The body must build both panels and the Send button before refreshOptions(), which uses
// them.
QuoteSendDialog::QuoteSendDialog(state::Scope &scope, QuoteSendSetup setup, QWidget *parent)
    : ui::Dialog(texts::sendQuote(pageTexts(parent)), parent)
    , _scope(scope)
    , _setup(std::move(setup))
    , _pricingMode(
          _setup.quote.showPriceDetails ? _setup.settings.defaultPricingMode : u"total_only"_s)
    , _showQuantities(_setup.settings.showQuantities)
    , _showSignature(_setup.settings.showSignature)
{
    setObjectName(u"sendQuoteDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // Decided once, from the width of the parent's window; without a parent the panels are
    // stacked.
    const bool wide = parent && parent->window()->width() >= kQuoteSendWideFrom;
    auto *panels = wide ? static_cast<QBoxLayout *>(new QHBoxLayout)
                        : static_cast<QBoxLayout *>(new QVBoxLayout);
    panels->setSpacing(
        wide ? ui::theme().spacing.lg + ui::theme().spacing.xs : ui::theme().spacing.md);
    // optionsPanel() creates _recipients, so it has to run before the fitting below dereferences
    // it.
    QScrollArea *options = quoteSendScrolling(optionsPanel());
    if (wide)
        fitQuoteSendOptions(options, *_recipients);
    // Side by side, the options keep their own width and the preview takes the rest. Stacked, they
    // share the height 42 to 58: of 1000 pixels about 420 and 580, as far as their minimum sizes
    // allow.
    panels->addWidget(options, wide ? 0 : 42);
    panels->addWidget(previewPanel(), wide ? 1 : 58);
    contentLayout()->addLayout(panels, 1);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"sendQuoteCancel"_s);
    _send = addAction(texts::send(l10n), ActionRole::Primary);
    _send->setObjectName(u"sendQuoteSend"_s);
    // Send gets no result code of its own above; trySend() closes the dialog once the recipients
    // are valid.
    connect(_send, &ui::Button::clicked, this, &QuoteSendDialog::trySend);
    refreshOptions();
    // Queued, so the first request starts from the event loop after the constructor has returned.
    QMetaObject::invokeMethod(this, &QuoteSendDialog::loadPreview, Qt::QueuedConnection);
}

QRect QuoteSendDialog::surfaceGeometry(const QSize &overlay) const
{
    return quoteSendSurface(overlay);
}

QWidget *QuoteSendDialog::optionsPanel()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *panel = new QWidget;
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, ui::theme().spacing.sm, 0);
    column->setSpacing(ui::theme().spacing.sm);
    // The conditional makes a temporary optional, which this reference keeps alive to the end of
    // the function.
    const std::optional<Client> &client
        = _setup.quote.project ? _setup.quote.project->client : std::nullopt;
    if (client && !client->name.isEmpty()) {
        auto *name = new QLabel(client->name);
        name->setObjectName(u"sendQuoteClientName"_s);
        name->setFont(ui::theme().font(ui::theme().text.bodyLarge.withWeight(600)));
        column->addWidget(name);
    }
    _recipients = new QuoteRecipientFields(_scope, _setup.quote, this);
    column->addWidget(_recipients);
    _message = quoteMessageField(l10n);
    // Lets eventFilter() see the editor lose focus, which refreshes the preview without waiting
    // for the pause.
    _message->textEdit()->installEventFilter(this);
    column->addWidget(_message);
    _messagePause = new ClockTimer(_scope.read(appClockProvider), this);
    connect(_messagePause, &ClockTimer::timeout, this, &QuoteSendDialog::dropPreview);
    // Each edit starts the pause anew: with keys at 0, 300 and 500 ms, the e-mail is asked for at
    // about 1100 ms, once instead of three times.
    connect(_message->textEdit(), &QPlainTextEdit::textChanged, this,
        [this] { _messagePause->start(kMessagePause); });
    column->addWidget(quoteSendPrompt(texts::selectSendOptions(l10n)));
    // Built before the choices, which place it under the PDF's row; the pointer is kept so that
    // refreshOptions() can hide it.
    _pdfOptions = pdfOptions();
    _sendChoices = new QuoteSendChoices(
        _scope, { .namePrefix = u"sendQuote"_s, .underPdf = _pdfOptions }, this);
    // Either box changes what the e-mail says, so its preview is asked for again. A PDF already
    // built is kept: unticking and ticking the box does not build it anew.
    connect(_sendChoices, &QuoteSendChoices::attachPdfChanged, this, [this] {
        dropPreview();
        refreshOptions();
    });
    connect(_sendChoices, &QuoteSendChoices::includeLinkChanged, this, [this] {
        dropPreview();
        refreshOptions();
    });
    column->addWidget(_sendChoices);
    const QString explanation = _setup.alternativeTo
        ? texts::sendAlternativeQuoteExplanation(l10n, alternativeLabel())
        : texts::sendQuoteExplanation(l10n);
    auto *banner = new InfoBanner({ .message = explanation,
        .title = texts::whatHappensNext(l10n),
        .type = InfoBannerType::info });
    banner->setObjectName(u"sendQuoteExplanation"_s);
    column->addWidget(banner);
    column->addStretch(1);
    return panel;
}

QWidget *QuoteSendDialog::pdfOptions()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(ui::theme().spacing.xl, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xs);
    column->addWidget(quoteSendHeading(texts::pdfPricingMode(l10n)));
    const QStringList titles { texts::pdfPricingDetailed(l10n), texts::pdfPricingPerArea(l10n),
        texts::pdfPricingTotalOnly(l10n) };
    const QStringList notes { texts::pdfPricingDetailedDescription(l10n),
        texts::pdfPricingPerAreaDescription(l10n), texts::pdfPricingTotalOnlyDescription(l10n) };
    // Titles and notes are matched to the modes by position, so the lists above must follow the
    // order of pdfPricingModes() and be as long; a new mode needs an entry in both.
    for (qsizetype i = 0; i < pdfPricingModes().size(); ++i) {
        const QString mode = pdfPricingModes().at(i);
        auto *radio = new ui::RadioButton(titles.at(i));
        radio->setObjectName(u"sendQuotePricing_"_s + mode);
        radio->setAutoExclusive(true);
        // Set before the connection below, so the starting choice does not count as a change.
        radio->setChecked(mode == _pricingMode);
        // Switching modes toggles two buttons, the old one off and the new one on. Only the second
        // is acted on, so the PDF is dropped once.
        connect(radio, &ui::RadioButton::toggled, this, [this, mode](bool on) {
            if (on && mode != _pricingMode) {
                _pricingMode = mode;
                dropPdf();
            }
        });
        column->addWidget(radio);
        column->addWidget(quoteSendHint(notes.at(i)));
    }
    column->addWidget(quoteSendHeading(texts::sections(l10n)));
    addQuoteSendOption(column,
        { .title = texts::pdfShowQuantities(l10n),
            .subtitle = l10n.pdfShowQuantitiesDescription() },
        _showQuantities,
        [this](bool on) {
            _showQuantities = on;
            dropPdf();
        })
        ->setObjectName(u"sendQuoteQuantities"_s);
    addQuoteSendOption(column,
        { .title = texts::pdfSignatureLine(l10n),
            .subtitle = texts::pdfSignatureLineDescription(l10n) },
        _showSignature,
        [this](bool on) {
            _showSignature = on;
            dropPdf();
        })
        ->setObjectName(u"sendQuoteSignature"_s);
    return box;
}

QWidget *QuoteSendDialog::previewPanel()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *panel = new QWidget;
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    // Both labels are the same in every language.
    auto *tabs = new ui::SegmentedButton;
    tabs->setObjectName(u"sendQuotePreviewTabs"_s);
    tabs->addSegment(u"Email"_s, u"email"_s);
    tabs->addSegment(u"PDF"_s, u"picture_as_pdf"_s);
    // The selected tab shows no check mark: the two labels keep their room.
    tabs->setShowsSelectedIcon(false);
    tabs->setSelected({ 0 });
    column->addWidget(tabs, 0, Qt::AlignLeft);
    auto *pages = new QStackedLayout;
    column->addLayout(pages, 1);

    auto *email = new QWidget;
    _emailStack = new QStackedLayout(email);
    // The order in this stack is the one showPreview() relies on: 0 for loading, 1 for no preview,
    // 2 for the e-mail itself.
    _emailStack->addWidget(new AppLoader(32));
    _emailStack->addWidget(
        new EmptyState({ .icon = u"email"_s, .title = texts::previewEmailTemplate(l10n) }));
    auto *shown = new QWidget;
    auto *shownColumn = new QVBoxLayout(shown);
    _subject = new QLabel;
    _subject->setObjectName(u"sendQuotePreviewSubject"_s);
    _subject->setWordWrap(true);
    // The subject comes from the backend's reply; left to detect the format, the label could
    // render markup in it instead of showing it as written.
    _subject->setTextFormat(Qt::PlainText);
    shownColumn->addWidget(_subject);
    _html = new HtmlPreviewWidget(l10n, std::nullopt);
    _html->setObjectName(u"sendQuotePreviewHtml"_s);
    shownColumn->addWidget(_html, 1);
    _emailStack->addWidget(shown);
    _emailStack->setCurrentIndex(1);
    pages->addWidget(email);

    // The preview draws its bytes from attachedPdf(), the same source the send uses, so a held
    // document serves both. The callback takes a QPointer because it may be called when the dialog
    // is gone.
    _pdfPreview = new LivePdfPreview(
        _scope.read(appClockProvider),
        [self = QPointer(this)]() -> QCoro::Task<std::optional<QByteArray>> {
            if (!self)
                co_return std::nullopt;
            const std::optional<QuoteAttachedPdf> pdf = co_await self->attachedPdf();
            co_return pdf ? std::optional(pdf->bytes) : std::nullopt;
        },
        quoteExportFileName(_setup.quote), {}, 400ms);
    _pdfPreview->setObjectName(u"sendQuotePdfPreview"_s);
    pages->addWidget(_pdfPreview);
    // Segment 1 is the PDF; anything else, an empty selection included, shows the e-mail.
    connect(tabs, &ui::SegmentedButton::selectionChanged, this, [pages](const QSet<int> &selected) {
        pages->setCurrentIndex(selected.contains(1) ? 1 : 0);
    });
    return panel;
}

// Called after either box changes and once at the end of the constructor. With neither the PDF nor
// the link chosen, Send is disabled, so a request with nothing but forms cannot be sent.
void QuoteSendDialog::refreshOptions()
{
    _pdfOptions->setVisible(_sendChoices->attachesPdf());
    _send->setEnabled(_sendChoices->anyChosen());
}

void QuoteSendDialog::dropPreview()
{
    // A focus loss or a ticked box can come during the pause. The request below already carries
    // the current text, and the timer would only repeat it.
    _messagePause->stop();
    // A preview on its way was asked for with what the e-mail said then.
    _preview.reset();
    // Cleared along with the preview, as loadPreview() returns early while either is set.
    _previewLoading = false;
    loadPreview();
}

void QuoteSendDialog::dropPdf()
{
    // Dropped before the preview is told, or attachedPdf() would hand it the old document again.
    _pdf.reset();
    _pdfPreview->inputsChanged();
}

void QuoteSendDialog::loadPreview()
{
    if (_preview || _previewLoading)
        return;
    _previewLoading = true;
    // Shows the loader, as the flag has just been set.
    showPreview();
    QuoteEmailPreviewRequest request;
    request.type = u"send_to_client"_s;
    request.sendPdf = _sendChoices->attachesPdf();
    request.sendLink = _sendChoices->includesLink();
    request.customMessage = _message->text();
    auto notifier = _scope.notifier(quotesProvider);
    const QString quoteId = _setup.quote.id;
    // Numbers this request. If a box is toggled while request 1 runs, request 2 starts; reply 1
    // then finds 1 against 2 and is ignored, and the loader stays until reply 2.
    const int asked = ++_previewAsked;
    runForOwner(
        this, [self = QPointer(this), notifier, quoteId, request, asked]() -> QCoro::Task<void> {
            std::optional<nlohmann::ordered_json> reply;
            try {
                reply = co_await notifier->quoteEmailPreview(quoteId, request);
            } catch (const std::exception &error) {
                // The panel offers the empty preview; sending does not depend on it.
                debugLog(u"No e-mail preview: "_s + QString::fromUtf8(error.what()));
            }
            // The dialog is tested first, because its counter can be read only while it exists. An
            // outdated reply leaves the loading flag alone, since that now belongs to the newer
            // request.
            if (!self || asked != self->_previewAsked)
                co_return;
            if (reply)
                reply = quoteEmailPreviewBody(*reply);
            // A failed request stores an empty preview and ends the loading too, so the panel
            // leaves the loader and a later change can ask again.
            self->_preview = reply;
            self->_previewLoading = false;
            self->showPreview();
            // The same reply supplies the contacts for the recipient fields, so they are updated
            // with each current answer; after a failure they are derived from a null pointer.
            self->_recipients->setContacts(recipientContactsFrom(reply ? &*reply : nullptr));
        });
}

void QuoteSendDialog::showPreview()
{
    if (_previewLoading) {
        _emailStack->setCurrentIndex(0);
        return;
    }
    // The reply is free-form JSON. Anything but an object has no keys to read, and is shown like
    // no preview at all.
    if (!_preview || !_preview->is_object()) {
        _emailStack->setCurrentIndex(1);
        return;
    }
    const auto text = [this](const char *key) { return quoteEmailPreviewText(*_preview, key); };
    const std::optional<QString> subject = text("subject");
    // Subject and body are hidden independently: a reply with only one of them still shows that
    // one.
    _subject->setVisible(subject.has_value());
    if (subject)
        _subject->setText(texts::emailSubject(pageTexts(this)) + u": "_s + *subject);
    _html->setVisible(text("html").has_value());
    _html->setHtml(text("html"));
    _emailStack->setCurrentIndex(2);
}

QCoro::Task<std::optional<QuoteAttachedPdf>> QuoteSendDialog::attachedPdf()
{
    // A copy: `co_return _pdf` would move the held document out, and the next caller (the
    // preview, then the send) would get an empty one.
    if (_pdf) {
        const std::optional<QuoteAttachedPdf> held = _pdf;
        co_return held;
    }
    const QPointer<QuoteSendDialog> self(this);
    // Copied before the wait, as the user can pick another mode while the document is built; the
    // result carries the mode it was built with.
    const QString mode = _pricingMode;
    QuotePdfOptions options;
    options.showQuantities = _showQuantities;
    options.showSignature = _showSignature;
    options.headerTitleOverride = _setup.settings.documentTitle;
    options.settingsOverride = _setup.settings;
    options.refreshSettings = false;
    std::optional<QuoteAttachedPdf> built;
    try {
        const QuotePdfBuildResult result = co_await generateQuotePdf(
            _scope, pageTexts(this), mode, _setup.quote, std::move(options));
        built = QuoteAttachedPdf { result.bytes, result.fileName, mode };
    } catch (const std::exception &error) {
        // A failed build is only logged, and the caller receives an empty optional.
        debugLog(u"Could not build the quote's PDF: "_s + QString::fromUtf8(error.what()));
    }
    // The dialog may have been destroyed during the build, so this comes before its members are
    // touched again.
    if (!self)
        co_return std::nullopt;
    // A document of options changed meanwhile is not the one to attach.
    if (built && mode == _pricingMode)
        _pdf = built;
    co_return built;
}

bool QuoteSendDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (_message && watched == _message->textEdit() && event->type() == QEvent::FocusOut)
        dropPreview();
    // The event is passed on, so the editor still handles its own loss of focus.
    return ui::Dialog::eventFilter(watched, event);
}

void QuoteSendDialog::trySend()
{
    // On invalid recipients the dialog simply stays open. sendQuoteToClient compares the result
    // with Send and takes every other code as a cancellation.
    if (_recipients->validate())
        done(Send);
}

bool QuoteSendDialog::attachesPdf() const
{
    return _sendChoices->attachesPdf();
}

QuoteSending QuoteSendDialog::sending() const
{
    // Reads the live widgets, so the dialog must still exist; the sending flow calls this while it
    // is hidden, not deleted.
    QuoteSending sending = _sendChoices->sending(*_recipients, _message->text());
    sending.sendAsAlternative = _setup.alternativeTo.has_value();
    return sending;
}

QString QuoteSendDialog::alternativeLabel() const
{
    // Requires alternativeTo to be set; optionsPanel() checks that before calling. A missing or
    // empty number falls back to the quote's id.
    const Quote &accepted = *_setup.alternativeTo;
    return accepted.number && !accepted.number->isEmpty() ? *accepted.number : accepted.id;
}
