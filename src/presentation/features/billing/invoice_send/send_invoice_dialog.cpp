/*
 * Lets the user choose an invoice e-mail's recipients, message and PDF presets while previewing
 * the mail and the PDF. showSendInvoiceEmailDialog loads the templates and the look, opens the
 * dialog and returns what choices() gathers; the sending is left to its caller. `_selected`,
 * `_previewed`, `_cc` and `_contacts` hold the state, and code that changes them must call the
 * matching render method, and refreshSend for addresses. Both previews come from coroutines that
 * can finish after the dialog is gone, so they check a QPointer before touching it again.
 */
#include "presentation/features/billing/invoice_send/send_invoice_dialog.h"

#include "core/errors/error_messages.h"
#include "core/providers/shared_state_providers.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/debug_log.h"
#include "core/utils/email_rule.h"
#include "core/utils/provider_future.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/client_screens.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoice_page.h"
#include "l10n/texts/network_and_sign_in.h"
#include "presentation/common/company/document_starter_sheet.h"
#include "presentation/common/company/document_templates_provider.h"
#include "presentation/common/email/email_cc_field.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/quotes/pdf/live_pdf_preview.h"
#include "presentation/common/quotes/pdf/pdf_export_choices.h"
#include "presentation/common/quotes/pdf/quote_pdf_export.h"
#include "presentation/common/quotes/pdf/quote_pdf_inputs.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/labels/plain_text_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/billing/invoice_page/invoice_pdf_document.h"
#include "presentation/features/billing/invoice_send/invoice_send_holder.h"
#include "presentation/features/billing/invoice_send/share_invoice_pdfs.h"

#include "state/container.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/segmented_button.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/flow_layout.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Measured against the width of the parent's window, not of the dialog, which is narrower.
constexpr int kInvoiceSendSideBySideFrom = 1100;
constexpr int kOptionsMax = 360;
constexpr int kInvoiceMessageLimit = 2000;
// These two are positions: the segments of the switch and the pages of `_tabStack` must be added
// in this order.
constexpr int kEmailTab = 0;
constexpr int kPdfTab = 1;
constexpr std::chrono::milliseconds kPdfPause { 400 };

// The rounded, bordered box a preview reads in.
ui::Card *previewBox(QWidget *parent)
{
    return new ui::Card(ui::Card::Variant::Outlined, parent);
}

QLabel *sendText(const QString &text, const ui::TextStyle &style, const char *name = "")
{
    QLabel *label = plainTextLabel(nullptr, name, style);
    label->setText(text);
    return label;
}

// Takes the names groupOf returns; the last icon serves the quote group.
const char *groupIcon(const QString &group)
{
    if (group == u"agreement")
        return "handshake";
    if (group == u"internal")
        return "work_outline";
    return "description";
}

// An unknown or missing group falls back to quote, so each template lands in exactly one of the
// three groups renderPresets draws and none goes unseen.
QString groupOf(const DocumentTemplate &documentTemplate)
{
    const QString group = documentTemplate.settings.presetGroup;
    return group == u"agreement" || group == u"internal" ? group : u"quote"_s;
}

} // namespace

// The title can still read `setup` because the base is initialised before `_setup` takes it over.
// In the body `setup` has been moved from, so only `_setup` may be used there.
SendInvoiceDialog::SendInvoiceDialog(state::Scope &scope, SendInvoiceSetup setup, QWidget *parent)
    : ui::Dialog(setup.isResend ? texts::resendInvoice(pageTexts(parent))
                                : texts::sendInvoice(pageTexts(parent)),
        parent)
    , _scope(scope)
    , _setup(std::move(setup))
{
    setObjectName(u"sendInvoiceDialog"_s);
    // The send starts from the default template, as every export and send does.
    if (const std::optional<DocumentTemplate> chosen = defaultDocumentTemplate(_setup.templates)) {
        // Set before the panels are built, since renderPresets and renderPdfChips read both while
        // building. With no default template both stay empty and the PDF tab shows the default
        // document.
        _selected << chosen->name;
        _previewed = chosen->name;
    }
    const AppLocalizations l10n = pageTexts(parent);
    // Without a parent, or in a window under 1100 wide, the options go above the preview and the
    // two share the height equally. From 1100 on they stand side by side and the preview takes all
    // the width left.
    const bool wide = parent && parent->window()->width() >= kInvoiceSendSideBySideFrom;
    QBoxLayout *panels = wide
        ? static_cast<QBoxLayout *>(ui::row(nullptr, ui::theme().spacing.lg))
        : static_cast<QBoxLayout *>(ui::column(nullptr, ui::theme().spacing.md));
    auto *options = new QScrollArea;
    options->setWidgetResizable(true);
    options->setFrameShape(QFrame::NoFrame);
    options->setWidget(optionsPanel());
    if (wide) {
        // The widest the options take, so that the fields' labels have their room.
        options->setMinimumWidth(kOptionsMax);
        options->setMaximumWidth(kOptionsMax);
    }
    panels->addWidget(options, wide ? 0 : 1);
    panels->addWidget(previewPanel(), 1);
    contentLayout()->addLayout(panels, 1);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"sendInvoiceCancel"_s);
    // Made after the panels, so nothing run while building them may call refreshSend: `_send` is
    // still null there.
    _send = addAction(_setup.isResend ? texts::resend(l10n) : texts::send(l10n),
        ActionRole::Primary, QDialog::Accepted);
    _send->setObjectName(u"sendInvoiceSend"_s);
    _send->setIconName(_setup.isResend ? u"refresh"_s : u"send"_s);
    // Both need the finished dialog: refreshSend the address field and `_send`, loadPreview the
    // message field and the preview stack.
    refreshSend();
    loadPreview();
}

bool SendInvoiceDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A message edited and left is previewed as the client will read it.
    if (event->type() == QEvent::FocusOut && _message->text().trimmed() != _previewedMessage)
        loadPreview();
    return ui::Dialog::eventFilter(watched, event);
}

QRect SendInvoiceDialog::surfaceGeometry(const QSize &overlay) const
{
    // Nine tenths of the overlay's width and 85% of its height, with upper bounds, centred. An
    // overlay of 1000 by 800 gives 900 by 680 at (50, 60); one of 1600 by 1000 would give 1440 by
    // 850, is held to 1400 by 800 and sits at (100, 100).
    const int width = std::min(int(overlay.width() * 0.9), 1400);
    const int height = std::min(int(overlay.height() * 0.85), 800);
    return QRect((overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height);
}

QWidget *SendInvoiceDialog::optionsPanel()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *panel = new QWidget(this);
    QVBoxLayout *column = ui::column(panel, ui::theme().spacing.sm);
    if (!_setup.recipientName.isEmpty())
        column->addWidget(sendText(_setup.recipientName, ui::theme().text.bodyLarge.withWeight(600),
            "sendInvoiceRecipientName"));
    _to = new ui::TextField(texts::clientEmailLabel(l10n));
    _to->setObjectName(u"sendInvoiceTo"_s);
    _to->setText(_setup.recipientEmail);
    // Connected after the recipient's address is set, because refreshSend needs `_send`, which the
    // constructor makes later.
    connect(_to, &ui::TextField::textChanged, this, [this] { refreshSend(); });
    column->addWidget(_to);
    _copies = new EmailCcField(
        _scope, _cc,
        [this](const QStringList &cc) {
            // A report of the list already held ends here. The callbacks in renderContacts update
            // `_cc` before passing it to the field, so an echo of that change does not render the
            // contacts again.
            if (cc == _cc)
                return;
            _cc = cc;
            renderContacts();
            refreshSend();
        },
        panel);
    column->addWidget(_copies);
    // Stays empty until a preview brings contacts; renderContacts then fills it in place, between
    // the copies and the message.
    _contactsHolder = new QWidget(panel);
    _contactsPlace = ui::column(_contactsHolder, 0);
    column->addWidget(_contactsHolder);
    _message = new ui::TextArea(texts::messageToClient(l10n), 3);
    _message->setObjectName(u"sendInvoiceMessage"_s);
    _message->setHelperText(texts::invoiceMessageToClientHint(l10n));
    // Focus events go to the inner text edit rather than to the text area around it, so the filter
    // is set there.
    _message->textEdit()->installEventFilter(this);
    // Text over the limit is cut at its end: of 2005 characters pasted into an empty field the
    // first 2000 stay. The cut text is itself within the limit, so a change signal from setText
    // goes no further.
    connect(_message, &ui::TextArea::textChanged, this, [this](const QString &text) {
        if (text.size() > kInvoiceMessageLimit)
            _message->setText(text.left(kInvoiceMessageLimit));
    });
    column->addWidget(_message);
    column->addWidget(new ui::Divider);
    column->addWidget(sendText(texts::pdfPresets(l10n), ui::theme().text.titleSmall));
    QLabel *hint = sendText(texts::pdfPresetsMultiHint(l10n), ui::theme().text.bodySmall);
    keepMutedText(hint);
    column->addWidget(hint);
    auto *presets = new QWidget;
    presets->setObjectName(u"sendInvoicePresets"_s);
    // renderPresets fills this layout and clears it on each change, so nothing else may be added
    // to it.
    _presets = ui::column(presets, ui::theme().spacing.xs);
    column->addWidget(presets);
    renderPresets();
    QLabel *confirmation = sendText(_setup.isResend ? texts::resendInvoiceConfirmation(l10n)
                                                    : texts::sendInvoiceConfirmation(l10n),
        ui::theme().text.bodySmall);
    keepMutedText(confirmation);
    column->addWidget(confirmation);
    column->addStretch(1);
    return panel;
}

// The e-mail as it will read, or the PDF of the preset previewed, by the switch above them.
QWidget *SendInvoiceDialog::previewPanel()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *outer = new QWidget(this);
    QVBoxLayout *column = ui::column(outer, ui::theme().spacing.sm);
    _tabs = new ui::SegmentedButton(outer);
    _tabs->setObjectName(u"sendInvoicePreviewTabs"_s);
    _tabs->setShowsSelectedIcon(false);
    _tabs->addSegment(texts::emailLabel(l10n), u"mail_outline"_s);
    _tabs->addSegment(u"PDF"_s, u"picture_as_pdf"_s);
    // Selected before the connection: showTab works on `_tabStack`, which is made only further
    // down.
    _tabs->setSelected({ kEmailTab });
    // An empty choice is ignored, so the page in view stays.
    connect(_tabs, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &chosen) {
        if (!chosen.isEmpty())
            showTab(*chosen.begin());
    });
    QHBoxLayout *switchRow = ui::row(nullptr, 0, { _tabs });
    switchRow->addStretch(1);
    column->addLayout(switchRow);
    auto *tabs = new QWidget(outer);
    _tabStack = new QStackedLayout(tabs);
    column->addWidget(tabs, 1);
    auto *panel = new QWidget(tabs);
    // The mail page first and the PDF page second, to match kEmailTab and kPdfTab.
    _tabStack->addWidget(panel);
    _tabStack->addWidget(pdfPanel());
    // Inside the mail page one of three is in view: the loader, the failure with its retry, or the
    // mail. They are switched by widget, so their order here does not matter.
    _previewStack = new QStackedLayout(panel);
    _loading = new AppLoader(40);
    _previewStack->addWidget(_loading);
    _failure = new ErrorState({ .message = texts::invoiceEmailPreviewFailed(l10n),
                                  .onRetry = [this] { loadPreview(); },
                                  .compact = true },
        panel);
    _failure->setObjectName(u"sendInvoicePreviewError"_s);
    _previewStack->addWidget(_failure);
    auto *preview = previewBox(panel);
    preview->setObjectName(u"sendInvoicePreview"_s);
    QVBoxLayout *mail = preview->contentLayout();
    _subject = sendText({}, ui::theme().text.bodyMedium.withWeight(600), "sendInvoiceSubject");
    mail->addWidget(_subject);
    _html = new HtmlPreviewWidget(l10n, std::nullopt, preview);
    mail->addWidget(_html, 1);
    _previewStack->addWidget(preview);
    // Kept so that showPreview can bring back the whole box, subject and body together.
    _shown = preview;
    return outer;
}

QWidget *SendInvoiceDialog::pdfPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(u"sendInvoicePdfPanel"_s);
    QVBoxLayout *column = ui::column(panel, ui::theme().spacing.sm);
    _pdfChips = new QWidget(panel);
    _pdfChips->setObjectName(u"sendInvoicePdfChips"_s);
    // The widget owns this layout; renderPdfChips fetches it back through layout() and casts it,
    // so it must remain a FlowLayout.
    new ui::FlowLayout(_pdfChips, ui::theme().spacing.xs);
    column->addWidget(_pdfChips);
    // An invoice without a number is named by its id, so the file name has something to tell it
    // by.
    const QString number = _setup.invoiceNumber.isEmpty() ? _setup.invoiceId : _setup.invoiceNumber;
    // The preview pulls its bytes through this callback whenever it needs them. The pointer is
    // checked before fetchPdf is entered, as the request may come once the dialog is going away;
    // fetchPdf checks again after its own wait.
    _pdf = new LivePdfPreview(
        _scope.read(appClockProvider),
        [self = QPointer(this)]() -> QCoro::Task<std::optional<QByteArray>> {
            if (!self)
                co_return std::nullopt;
            co_return co_await self->fetchPdf();
        },
        u"invoice_"_s + number + u".pdf"_s, {}, kPdfPause, panel);
    _pdf->setObjectName(u"sendInvoicePdfPreview"_s);
    ui::Card *box = previewBox(panel);
    box->setObjectName(u"sendInvoicePdfBox"_s);
    box->contentLayout()->addWidget(_pdf, 1);
    column->addWidget(box, 1);
    // The chips are drawn now for the preset selected at the start; with one or none the row stays
    // hidden.
    renderPdfChips();
    return panel;
}

bool SendInvoiceDialog::showsPdf() const
{
    // Also false while the stack has not been built yet.
    return _tabStack && _tabStack->currentIndex() == kPdfTab;
}

void SendInvoiceDialog::showTab(int tab)
{
    _tabStack->setCurrentIndex(tab);
    // Reached both from the switch and from togglePreset. Setting the switch only when it differs
    // keeps a click on it from setting it again.
    if (_tabs->selected() != QSet<int> { tab })
        _tabs->setSelected({ tab });
}

// A preset's PDF is made once a dialog: shown again, it comes from what was made.
QCoro::Task<std::optional<QByteArray>> SendInvoiceDialog::fetchPdf()
{
    // Read once, before the wait: if another preset is previewed while this PDF is being built,
    // the bytes are still stored under the preset they were made for.
    const QString key = _previewed.value_or(QString());
    if (const auto kept = _pdfCache.constFind(key); kept != _pdfCache.cend())
        co_return *kept;
    // Without a preset the document is the one sent: in the look every export starts from.
    InvoicePdfOptions options = invoiceStartingPdfOptions(_setup.look);
    if (_previewed) {
        const auto found = std::find_if(_setup.templates.begin(), _setup.templates.end(),
            [&](const DocumentTemplate &each) { return each.name == *_previewed; });
        // A preset missing from the templates leaves the starting options as they are. One that is
        // found gives its layout, as the send would carry it, and then its whole settings as the
        // look.
        if (found != _setup.templates.end()) {
            options
                = invoicePdfOptionsOf(invoicePdfLayoutOf(*found), _setup.look.defaultPricingMode);
            options.look = found->settings;
        }
    }
    options.refreshSettings = false;
    // Taken before the wait, because the dialog may be closed while the PDF is built. After the
    // co_await no member may be touched until `self` has been checked.
    const QPointer<SendInvoiceDialog> self(this);
    QuotePdfBuildResult built;
    try {
        built = co_await buildInvoicePdf(_scope, pageTexts(this), _setup.invoiceId, options);
    } catch (...) {
        debugLog(
            u"Invoice PDF preview failed: "_s + friendlyErrorMessage(std::current_exception()));
        // Failures and empty results are not cached, so the next request for the same preset
        // builds it again.
        co_return std::nullopt;
    }
    if (!self || built.bytes.isEmpty())
        co_return std::nullopt;
    _pdfCache.insert(key, built.bytes);
    co_return built.bytes;
}

void SendInvoiceDialog::previewPreset(const std::optional<QString> &name)
{
    // Choosing the preset already in view starts no new request.
    if (name == _previewed)
        return;
    // Set before the calls below: the chips mark the one that equals it, and fetchPdf reads it to
    // know what to build.
    _previewed = name;
    renderPdfChips();
    _pdf->inputsChanged();
}

// With two presets or more, a chip per preset chooses the one previewed.
void SendInvoiceDialog::renderPdfChips()
{
    auto *flow = static_cast<ui::FlowLayout *>(_pdfChips->layout());
    deleteLayoutItems(flow);
    // One preset or none leaves nothing to choose between, so the row takes no space.
    _pdfChips->setVisible(_selected.size() >= 2);
    if (_selected.size() < 2)
        return;
    for (const QString &name : std::as_const(_selected)) {
        auto *chip = new ui::Chip(name, ui::Chip::Kind::Choice);
        chip->setObjectName(u"sendInvoicePdfChip"_s);
        chip->setCheckable(true);
        chip->setChecked(_previewed == name);
        connect(chip, &ui::Chip::clicked, this, [this, name] { previewPreset(name); });
        flow->addWidget(chip);
    }
}

// A company with no invoice templates yet picks a starter one; it is selected and previewed,
// and from then on the presets show as chips.
void SendInvoiceDialog::pickStarter()
{
    // The sheet returns its answer directly, so the user works in it while this method waits and
    // the dialog can be destroyed meanwhile. Hence the check before any member is used.
    const QPointer<SendInvoiceDialog> alive(this);
    const std::optional<DocumentTemplate> picked
        = showDocumentStarterSheet(this, DocumentTemplateType::Invoice, _setup.look);
    if (!alive || !picked)
        return;
    // Added before it is selected, because renderPresets, fetchPdf and choices() find a preset's
    // settings by searching the templates for its name.
    _setup.templates.append(*picked);
    togglePreset(*picked);
}

void SendInvoiceDialog::loadPreview()
{
    _previewStack->setCurrentWidget(_loading);
    // Numbers this request. If the opening load is 1 and an edited message starts 2 before it
    // answers, the late answer of 1 no longer equals `_previewRun` and is dropped, whichever
    // arrives first.
    const int run = ++_previewRun;
    // Noted when the request starts, not when it succeeds, so leaving the field again with the
    // same text sends nothing, even after a failure.
    _previewedMessage = _message->text().trimmed();
    const auto preparation = _scope.notifier(invoiceSendPreparationProvider);
    // A coroutine lambda reads its captures from the closure, not from its frame. The closure is
    // therefore moved into runForOwner below; started as a local here, it would lose them when
    // this method returns.
    auto work = [self = QPointer(this), preparation, run, id = _setup.invoiceId,
                    message = _message->text().trimmed()]() -> QCoro::Task<void> {
        // Still empty after the try means the request failed; the check for a newer run must come
        // before either outcome is shown.
        std::optional<Json> preview;
        try {
            preview = co_await preparation->emailPreview(id, message);
        } catch (...) {
            debugLog(u"Invoice e-mail preview failed: "_s
                + friendlyErrorMessage(std::current_exception()));
        }
        // A newer load, or a closed dialog, takes no answer of this one.
        if (!self || run != self->_previewRun)
            co_return;
        if (preview)
            self->showPreview(*preview);
        else
            self->showPreviewFailure();
    };
    runForOwner(this, std::move(work));
}

void SendInvoiceDialog::showPreview(const Json &preview)
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    // A key that is missing or not a string gives nothing instead of throwing: without a subject
    // its line is hidden, without html the body is blank.
    const auto text = [&](const char *key) {
        return preview.contains(key) && preview[key].is_string()
            ? std::optional(QString::fromStdString(preview[key].get<std::string>()))
            : std::nullopt;
    };
    const auto subject = text("subject");
    _subject->setVisible(subject.has_value());
    _subject->setText(texts::emailSubject(l10n) + u": "_s + subject.value_or(QString()));
    _html->setHtml(text("html").value_or(QString()));
    _contacts
        = recipientContactsFrom(preview.contains("contacts") ? &preview["contacts"] : nullptr);
    // Fills in the first contact only when To is blank, so an address given or typed before the
    // preview arrived is kept.
    if (_to->text().trimmed().isEmpty() && !_contacts.isEmpty())
        _to->setText(_contacts.first().email);
    // After To may have been filled, since the list is built from the address it holds.
    renderContacts();
    _previewStack->setCurrentWidget(_shown);
}

void SendInvoiceDialog::showPreviewFailure()
{
    // Tried again only when asked: a backend that keeps failing gets no stream of requests.
    _previewStack->setCurrentWidget(_failure);
}

void SendInvoiceDialog::renderContacts()
{
    // Cleared before the check, so that a preview without contacts also removes the list of the
    // one before.
    deleteLayoutItems(_contactsPlace);
    if (_contacts.isEmpty())
        return;
    // The first callback makes a contact the recipient and takes it out of the copies, whatever
    // its letter case, so that one person does not get the mail twice. The second adds a contact
    // to the copies. Both change `_cc` first, then the field, the list and Send, which all read
    // it.
    _contactsPlace->addWidget(new ContactPickList(
        _contacts, _to->text(), _cc,
        [this](const QString &email) {
            _to->setText(email);
            _cc.removeIf(
                [&](const QString &copy) { return copy.compare(email, Qt::CaseInsensitive) == 0; });
            _copies->setAddresses(_cc);
            renderContacts();
            refreshSend();
        },
        [this](const QString &email) {
            _cc << email;
            _copies->setAddresses(_cc);
            renderContacts();
            refreshSend();
        },
        _contactsHolder));
}

void SendInvoiceDialog::renderPresets()
{
    // The whole list is rebuilt on each change, because one selection can alter the other chips,
    // the count and the warnings.
    deleteLayoutItems(_presets);
    const AppLocalizations l10n = pageTexts(parentWidget());
    if (_setup.templates.isEmpty()) {
        auto *starter = new ui::Button(texts::selectTemplate(l10n), ui::Button::Variant::Outlined);
        starter->setObjectName(u"sendInvoiceSelectTemplate"_s);
        starter->setIconName(u"auto_awesome"_s);
        connect(starter, &ui::Button::clicked, this, [this] { pickStarter(); });
        _presets->addWidget(starter, 0, Qt::AlignLeft);
        return;
    }
    for (const QString &group : { u"quote"_s, u"agreement"_s, u"internal"_s }) {
        QList<DocumentTemplate> members;
        for (const DocumentTemplate &each : _setup.templates) {
            if (groupOf(each) == group)
                members << each;
        }
        const QString label = group == u"agreement" ? texts::pdfPresetGroupAgreement(l10n)
            : group == u"internal"                  ? texts::pdfPresetGroupInternal(l10n)
                                                    : texts::pdfPresetGroupQuote(l10n);
        QLabel *heading = sendText(label, ui::theme().text.labelMedium);
        keepMutedText(heading);
        _presets->addWidget(heading);
        auto *chips = new QWidget;
        auto *flow = new ui::FlowLayout(chips, ui::theme().spacing.xs);
        for (const DocumentTemplate &each : members) {
            auto *chip = new ui::Chip(each.name, ui::Chip::Kind::Filter);
            chip->setObjectName(u"sendInvoicePreset"_s);
            chip->setIconName(QString::fromLatin1(groupIcon(group)));
            chip->setCheckable(true);
            // With four selected the remaining chips are disabled, while the selected ones stay
            // enabled so that one can be given up for another.
            const bool on = _selected.contains(each.name);
            chip->setChecked(on);
            chip->setEnabled(on || _selected.size() < kMaxInvoicePresets);
            connect(chip, &ui::Chip::clicked, this, [this, each] { togglePreset(each); });
            flow->addWidget(chip);
        }
        _presets->addWidget(chips);
    }
    // The count appears from two on, the note on the limit only at four.
    if (_selected.size() >= 2)
        _presets->addWidget(sendText(texts::pdfPresetsAttachmentCount(l10n, _selected.size()),
            ui::theme().text.bodySmall, "sendInvoicePresetCount"));
    if (_selected.size() >= kMaxInvoicePresets)
        _presets->addWidget(
            sendText(texts::pdfPresetsMaxReached(l10n), ui::theme().text.bodySmall));
    // Owning internal templates is not enough: the warning needs one of them to be selected for
    // this e-mail.
    const bool internal = std::any_of(
        _setup.templates.begin(), _setup.templates.end(), [this](const DocumentTemplate &each) {
            return groupOf(each) == u"internal" && _selected.contains(each.name);
        });
    if (internal) {
        QLabel *warning = sendText(texts::pdfPresetInternalWarning(l10n),
            ui::theme().text.bodySmall, "sendInvoiceInternalWarning");
        keepAccentText(warning, ui::theme().colors.error);
        _presets->addWidget(warning);
    }
}

// Selecting a preset previews its PDF; unselecting the one previewed previews the first left,
// or the default document.
void SendInvoiceDialog::togglePreset(const DocumentTemplate &documentTemplate)
{
    const QString &name = documentTemplate.name;
    if (_selected.contains(name)) {
        // Removed first, so that the first name left is the one to fall back on: with A and B
        // selected and A in view, unselecting A previews B.
        _selected.removeAll(name);
        renderPresets();
        if (_previewed == name)
            previewPreset(_selected.isEmpty() ? std::nullopt : std::optional(_selected.first()));
        // Needed even when the preview stays as it was: going from three presets to two drops a
        // chip, from two to one hides the row.
        renderPdfChips();
        return;
    }
    // Holds the limit here too, whatever state the chips are in.
    if (_selected.size() >= kMaxInvoicePresets)
        return;
    _selected << name;
    renderPresets();
    previewPreset(name);
    renderPdfChips();
    // Only selecting turns to the PDF tab; unselecting leaves the tab in view.
    showTab(kPdfTab);
}

void SendInvoiceDialog::refreshSend()
{
    // Judges To and the copies together, while the error below concerns To alone. A bad copy
    // therefore disables Send without a message under this field.
    const bool allowed = invoiceSendAllowed(_to->text(), _cc);
    _send->setEnabled(allowed);
    const QString to = _to->text().trimmed();
    const AppLocalizations l10n = pageTexts(parentWidget());
    if (to.isEmpty())
        _to->setErrorText(texts::pleaseEnterEmail(l10n));
    else if (!isEmailAddress(to))
        _to->setErrorText(texts::pleaseEnterValidEmail(l10n));
    else
        _to->setErrorText({});
}

InvoiceSendChoices SendInvoiceDialog::choices() const
{
    InvoiceSendChoices choices { .email = _to->text().trimmed(), .cc = _cc };
    const QString message = _message->text().trimmed();
    if (!message.isEmpty())
        choices.customMessage = message;
    Json layouts = Json::array();
    // Goes by the order of selection, not that of the templates. The layout and the look are
    // appended together, so an index means the same preset in both lists.
    for (const QString &name : _selected) {
        const auto found = std::find_if(_setup.templates.begin(), _setup.templates.end(),
            [&](const DocumentTemplate &each) { return each.name == name; });
        if (found != _setup.templates.end()) {
            layouts.push_back(invoicePdfLayoutOf(*found));
            choices.looks.append(found->settings);
        }
    }
    // With no preset the key is left out and `pdfLayout` stays an empty object, which
    // invoicePdfLayouts reads as one document with an empty layout.
    if (!layouts.empty())
        choices.pdfLayout["pdf_layouts"] = layouts;
    return choices;
}

QCoro::Task<std::optional<InvoiceSendChoices>> showSendInvoiceEmailDialog(QWidget *context,
    state::Scope &scope, QString recipientEmail, QString recipientName, QString invoiceId,
    QString invoiceNumber, bool isResend)
{
    // The strings are taken by value because the coroutine outlives the call. The page behind
    // `context` can close during the waits, so it is watched through a QPointer.
    QPointer<QWidget> alive(context);
    QList<DocumentTemplate> templates;
    try {
        templates = co_await readProviderFuture(
            scope, documentTemplatesProvider(DocumentTemplateType::Invoice));
    } catch (...) {
        // Without templates the dialog sends the company's default document.
        debugLog(
            u"Invoice templates unavailable: "_s + friendlyErrorMessage(std::current_exception()));
    }
    // Outside the try: unlike missing templates, a failure in reading the settings or the look
    // ends the call and reaches the caller.
    const QuotePdfSettings look = co_await sendingLook(scope, co_await invoiceSendSettings(scope));
    // Checked after the last wait before `context` becomes the dialog's parent.
    if (!alive)
        co_return std::nullopt;
    auto *dialog = new SendInvoiceDialog(scope,
        { .invoiceId = invoiceId,
            .recipientEmail = recipientEmail,
            .recipientName = recipientName,
            .isResend = isResend,
            .templates = templates,
            .look = look,
            .invoiceNumber = invoiceNumber },
        context);
    // The choices are read from the dialog on acceptance, so they hold its fields as they stood
    // when Send was pressed.
    auto answering = answerOf<std::optional<InvoiceSendChoices>>(
        dialog, whenAccepted([](SendInvoiceDialog &view) { return view.choices(); }));
    co_return co_await std::move(answering);
}
