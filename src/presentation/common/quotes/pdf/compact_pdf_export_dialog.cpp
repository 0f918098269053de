/*
 * Collects PDF export choices in a small dialog and hands them back through a coroutine. ask()
 * opens the dialog and waits; the constructor stacks the attachment, bill-to and pricing sections,
 * and their handlers write each change into _choices at once. The widgets are therefore not read
 * back at the end: the primary button ends the dialog with kGenerate, and ask() then takes
 * _choices as it stands, while another result gives none.
 */
#include "presentation/common/quotes/pdf/compact_pdf_export_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/quotes/pdf/pdf_pricing_choices.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/segmented_button.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kIconSize = 18;
constexpr qreal kDimmedIcon = 0.3;
// The dialog's result for the primary button; it must differ from QDialog::Rejected, which is 0,
// for ask() to tell the two apart.
constexpr int kGenerate = 1;

QLabel *exportIcon(const QString &name, const QColor &color)
{
    auto *icon = new QLabel;
    icon->setPixmap(ui::icon(name, color, kIconSize).pixmap(kIconSize, kIconSize));
    return icon;
}

QLabel *note(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    // Plain text keeps a text with angle brackets from being read as rich text, which QLabel's
    // automatic mode may do.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    return label;
}

QLabel *compactHeading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(ui::theme().text.titleSmall));
    return label;
}

} // namespace

// _choices starts from _args and not from the parameter, which has been moved from by then; _args
// is declared first in the class, so it is ready. The sections show in the order in which they are
// added here.
CompactPdfExportDialog::CompactPdfExportDialog(CompactPdfExportArgs args, QWidget *parent)
    : ui::Dialog(texts::pdfExportOptions(pageTexts(parent)), parent)
    , _args(std::move(args))
    , _choices(_args.initialChoices)
{
    setObjectName(u"compactPdfExportDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    QVBoxLayout *column = contentLayout();
    column->setSpacing(ui::theme().spacing.sm);
    addAttachments(column);
    addBillTo(column);
    addPricing(column);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"compactPdfExportCancel"_s);
    addAction(texts::generatePdf(l10n), ActionRole::Primary, kGenerate)
        ->setObjectName(u"compactPdfExportGenerate"_s);
}

QCoro::Task<std::optional<PdfExportChoices>> CompactPdfExportDialog::ask(
    QWidget *context, CompactPdfExportArgs args)
{
    auto *dialog = new CompactPdfExportDialog(std::move(args), context->window());
    auto answering = answerOf<std::optional<PdfExportChoices>>(dialog,
        [](const CompactPdfExportDialog &view, int result) -> std::optional<PdfExportChoices> {
            if (result != kGenerate)
                return std::nullopt;
            // The optional holds a copy, so the answer does not depend on the dialog living on.
            return view.choices();
        });
    co_return co_await std::move(answering);
}

// With attachmentsOffered false the section and its divider are left out, and includeAttachments
// goes back as it came in. With a count of 0 the section still shows, but with a dimmed icon and a
// disabled box.
void CompactPdfExportDialog::addAttachments(QVBoxLayout *column)
{
    if (!_args.attachmentsOffered)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const bool hasImages = _args.attachmentCount > 0;
    QLabel *icon = exportIcon(u"attach_file"_s, ui::theme().colors.onSurfaceVariant);
    if (!hasImages) {
        auto *dimmed = new QGraphicsOpacityEffect(icon);
        dimmed->setOpacity(kDimmedIcon);
        icon->setGraphicsEffect(dimmed);
    }
    auto *box = new ui::Checkbox(texts::pdfIncludeAttachments(l10n));
    box->setObjectName(u"compactPdfExportAttachments"_s);
    // Set before the connection, so that the starting value does not run the handler.
    box->setChecked(_choices.includeAttachments);
    box->setEnabled(hasImages);
    connect(box, &ui::Checkbox::toggled, this,
        [this](bool on) { _choices = _choices.copyWith({ .includeAttachments = on }); });
    // The icon beside the check box's own line, the explanation under both.
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.xs);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addWidget(box, 1);
    auto *pair = new QVBoxLayout;
    pair->setSpacing(0);
    pair->addLayout(row);
    // A count of 3 gives "3 " and then the description in lower case, since the number now opens
    // the line.
    pair->addWidget(note(hasImages ? QString::number(_args.attachmentCount) + u" "_s
                + texts::pdfIncludeAttachmentsDescription(l10n).toLower()
                                   : texts::noAttachments(l10n)));
    column->addLayout(pair);
    column->addWidget(new ui::Divider);
}

// There are three cases: with an account offered, a switch between client and account; without
// one, a line with the client's name; with no name either, nothing, not even a divider. Only the
// switch changes billToType.
void CompactPdfExportDialog::addBillTo(QVBoxLayout *column)
{
    const AppLocalizations l10n = pageTexts(this);
    const QColor primary = ui::theme().colors.primary;
    if (_args.accountOffered) {
        auto *head = new QHBoxLayout;
        head->setSpacing(ui::theme().spacing.sm);
        auto *icon = exportIcon(
            _choices.billToType == u"account"_s ? u"business"_s : u"person"_s, primary);
        head->addWidget(icon);
        head->addWidget(compactHeading(texts::billTo(l10n) + u":"_s), 1);
        column->addLayout(head);
        auto *parties = new ui::SegmentedButton;
        parties->setObjectName(u"compactPdfExportBillTo"_s);
        parties->addSegment(_args.clientName, u"person"_s);
        parties->addSegment(_args.accountName, u"business"_s);
        // Segments are numbered from 0 in the order added, so the client is 0 and the account 1. A
        // billToType other than "account" selects the client.
        parties->setSelected({ _choices.billToType == u"account"_s ? 1 : 0 });
        connect(parties, &ui::SegmentedButton::selectionChanged, this,
            [this, icon, primary](const QSet<int> &selected) {
                // One test decides both the stored type and the icon, so the two stay in step.
                const bool account = selected.contains(1);
                _choices
                    = _choices.copyWith({ .billToType = account ? u"account"_s : u"client"_s });
                icon->setPixmap(ui::icon(account ? u"business"_s : u"person"_s, primary, kIconSize)
                                    .pixmap(kIconSize, kIconSize));
            });
        column->addWidget(parties);
        column->addWidget(new ui::Divider);
        return;
    }
    if (_args.clientName.isEmpty())
        return;
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.sm);
    row->addWidget(exportIcon(u"person"_s, ui::theme().colors.onSurfaceVariant));
    auto *client = new QLabel(texts::billTo(l10n) + u": "_s + _args.clientName);
    client->setTextFormat(Qt::PlainText);
    client->setObjectName(u"compactPdfExportBillToClient"_s);
    row->addWidget(client, 1);
    column->addLayout(row);
    column->addWidget(new ui::Divider);
}

// The shared helper builds the pricing controls. The default mode and the chosen one go in
// separately, and a pick comes back as a mode string that is written into _choices.
void CompactPdfExportDialog::addPricing(QVBoxLayout *column)
{
    addPdfPricingChoices(column, pageTexts(this),
        { .defaultMode = _args.defaultPricingMode,
            .chosenMode = _choices.pricingMode,
            .namePrefix = u"compactPdfPricing_"_s,
            .chosen = [this](const QString &mode) {
                _choices = _choices.copyWith({ .pricingMode = mode });
            } });
}
