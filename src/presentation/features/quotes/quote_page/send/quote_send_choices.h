#pragma once

#include "data/models/quotes/quote_requests.h"

#include <QSet>
#include <QString>
#include <QWidget>

class QLabel;
class QuoteRecipientFields;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What goes with a quote's e-mail, as both sending dialogs offer it: the PDF, the view link and
/// the company's forms, with a line asking for the PDF or the link while neither is chosen. The
/// dialog's own document options may stand right under the PDF's row.
class QuoteSendChoices : public QWidget {
    Q_OBJECT
public:
    struct Spec {
        /// The start of the rows' object names, such as "sendQuote".
        QString namePrefix;
        /// Shown right under the PDF's row; none when empty.
        QWidget *underPdf = nullptr;
    };

    QuoteSendChoices(state::Scope &scope, const Spec &spec, QWidget *parent = nullptr);

    [[nodiscard]] bool attachesPdf() const { return _attachPdf; }
    [[nodiscard]] bool includesLink() const { return _includeLink; }
    /// Whether there is something to send: the PDF or the link.
    [[nodiscard]] bool anyChosen() const { return _attachPdf || _includeLink; }
    /// The request these choices make for the recipients and message given.
    [[nodiscard]] QuoteSending sending(
        const QuoteRecipientFields &recipients, const QString &message) const;

signals:
    void attachPdfChanged(bool attach);
    void includeLinkChanged(bool include);

private:
    bool _attachPdf = true;
    bool _includeLink = true;
    QSet<QString> _formDocumentIds;
    QLabel *_noOption = nullptr;
};
