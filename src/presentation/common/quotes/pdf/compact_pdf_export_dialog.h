#pragma once

#include "presentation/common/quotes/pdf/pdf_export_choices.h"

#include "ui/dialog.h"

#include <qcoro/qcorotask.h>

#include <optional>

class QVBoxLayout;

/// What the compact export dialog offers: the parties to bill, the images that can go along,
/// and the company's default pricing.
struct CompactPdfExportArgs {
    PdfExportChoices initialChoices;
    QString defaultPricingMode;
    QString clientName;
    QString accountName;
    /// Bill-to may be the client or the account.
    bool accountOffered = false;
    int attachmentCount = 0;
    /// Whether the images are asked about at all (an invoice without a project and pictures
    /// has none to add).
    bool attachmentsOffered = true;
};

/// The export options of a narrow window, without a preview: attachments, bill-to and pricing,
/// then "Generate PDF". A click outside counts as Cancel.
class CompactPdfExportDialog : public ui::Dialog {
    Q_OBJECT
public:
    CompactPdfExportDialog(CompactPdfExportArgs args, QWidget *parent);

    /// The choices once "Generate PDF" is pressed; none when cancelled or dismissed.
    static QCoro::Task<std::optional<PdfExportChoices>> ask(
        QWidget *context, CompactPdfExportArgs args);

    [[nodiscard]] const PdfExportChoices &choices() const { return _choices; }

private:
    void addAttachments(QVBoxLayout *column);
    void addBillTo(QVBoxLayout *column);
    void addPricing(QVBoxLayout *column);

    CompactPdfExportArgs _args;
    PdfExportChoices _choices;
};
