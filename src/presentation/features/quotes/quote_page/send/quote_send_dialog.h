#pragma once

#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "data/models/quotes/quote_requests.h"
#include "presentation/features/quotes/quote_page/send/quote_delivery.h"

#include "ui/dialog.h"

#include <QByteArray>

#include <qcoro/qcorotask.h>

#include <optional>

class ClockTimer;
class HtmlPreviewWidget;
class LivePdfPreview;
class QLabel;
class QStackedLayout;
class QuoteRecipientFields;
class QuoteSendChoices;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class TextArea;
} // namespace ui

/// What the send dialog starts from: the quote, the look its document is made in (the default
/// template's, else the company's settings) and the
/// accepted quote of the same project this one goes out as an alternative to, if any.
struct QuoteSendSetup {
    Quote quote;
    QuotePdfSettings settings;
    std::optional<Quote> alternativeTo;
};

/// The choices of sending a quote by e-mail: recipient, copies, message, PDF and its pricing,
/// view link; beside them the e-mail as the backend renders it and the PDF as it is attached.
/// Send closes it only with a valid recipient and valid copies.
class QuoteSendDialog : public ui::Dialog {
    Q_OBJECT
public:
    static constexpr int Send = 1;

    QuoteSendDialog(state::Scope &scope, QuoteSendSetup setup, QWidget *parent = nullptr);

    /// The request the chosen options make.
    [[nodiscard]] QuoteSending sending() const;
    [[nodiscard]] bool attachesPdf() const;
    /// The document as previewed; built when none is held. None when it could not be made.
    QCoro::Task<std::optional<QuoteAttachedPdf>> attachedPdf();

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *optionsPanel();
    QWidget *pdfOptions();
    QWidget *previewPanel();
    void refreshOptions();
    void dropPreview();
    void dropPdf();
    void loadPreview();
    void showPreview();
    void trySend();
    [[nodiscard]] QString alternativeLabel() const;

    state::Scope &_scope;
    QuoteSendSetup _setup;
    QString _pricingMode;
    bool _showQuantities = true;
    bool _showSignature = false;
    std::optional<nlohmann::ordered_json> _preview;
    bool _previewLoading = false;
    // Counts the previews asked for: only the answer to the last one is shown.
    int _previewAsked = 0;
    // A pause in typing the message asks for the e-mail with it.
    ClockTimer *_messagePause = nullptr;
    std::optional<QuoteAttachedPdf> _pdf;

    QuoteRecipientFields *_recipients = nullptr;
    ui::TextArea *_message = nullptr;
    QWidget *_pdfOptions = nullptr;
    QuoteSendChoices *_sendChoices = nullptr;
    ui::Button *_send = nullptr;
    QStackedLayout *_emailStack = nullptr;
    QLabel *_subject = nullptr;
    HtmlPreviewWidget *_html = nullptr;
    LivePdfPreview *_pdfPreview = nullptr;
};
