#pragma once

#include "presentation/features/quotes/quote_page/terms/terms_editor_values.h"

#include "ui/dialog.h"

#include <QDate>

#include <functional>

class QLabel;
class QScrollArea;

namespace ui {
class Button;
}

/// The dialog of the terms editor: redraws itself from its draft after each choice, keeping the
/// field being typed in. Save hands the draft to `save`, which closes the dialog on success.
class QuoteTermsEditorDialog : public ui::Dialog {
    Q_OBJECT
public:
    struct Context {
        TermsEditorTexts texts;
        double total = 0;
        /// The company's invoicing, as the drop-down's default entry describes it.
        QString companyInvoicing;
        /// The user may record payments: only then can the deposit be marked paid here.
        bool mayRecordDeposit = false;
        /// The user's day: due dates are offered and bounded from it.
        QDate today;
    };

    QuoteTermsEditorDialog(TermsEditorDraft draft, Context context, QWidget *parent = nullptr);

    [[nodiscard]] const TermsEditorDraft &draft() const { return _draft; }
    /// While the terms are being saved, Save cannot be pressed again.
    void setSaving(bool saving);
    /// Why the last save was refused, above the fields; an empty text takes it away.
    void showRefusal(const QString &reason);

signals:
    void saveRequested();

private:
    void rebuild();
    QWidget *kindChoice();
    QWidget *depositBlock();
    QWidget *paidBlock();
    QWidget *dueDateRow(const std::optional<QDate> &date, const QString &name, QDate start,
        QDate first, std::function<void(std::optional<QDate>)> picked);
    QWidget *instalmentsBlock();
    QWidget *invoicingBlock();
    /// A change to the amounts: spread the balance again and refresh the generated notes.
    void respread();

    TermsEditorDraft _draft;
    Context _context;
    QLabel *_refusal = nullptr;
    QScrollArea *_scroll = nullptr;
    ui::Button *_save = nullptr;
    QWidget *_body = nullptr;
};
