/*
 * Shows the export options beside a live preview of the document, with a bar below to print or
 * save it. The choices live in one value, _choices: the controls hand a changed copy to update,
 * which stores it, sets the controls again and tells the preview, whose builder then reads the
 * stored value. The preview reports its result to bytesChanged, which keeps the bytes for share
 * and print and enables their buttons only while there are any. The company's templates are
 * watched, and their presets are drawn anew when that state changes.
 */
#include "presentation/common/quotes/pdf/pdf_export_options_dialog.h"

#include "core/errors/error_messages.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/file_download_helper.h"
#include "core/utils/pdf_print_helper.h"
#include "data/models/quotes/document_template.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/pdf_file_texts.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/company/document_starter_sheet.h"
#include "presentation/common/company/document_starter_templates.h"
#include "presentation/common/company/document_templates_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/quotes/pdf/live_pdf_preview.h"
#include "presentation/common/quotes/pdf/pdf_pricing_choices.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/dialogs/dialog_header.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"

#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/radio_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/divider.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSaveFile>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Fixed width of the options panel; the preview takes the rest of the row.
constexpr int kExportOptionsWidth = 400;
constexpr int kExportDialogMaxWidth = 1200;

QLabel *optionHeading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(ui::theme().font(ui::theme().text.titleSmall));
    return label;
}

// The explaining line under an option; it wraps, as the panel is of fixed width and does not
// scroll sideways.
QLabel *description(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    return label;
}

// An option and the line that explains it, kept close together.
void addOption(QVBoxLayout *column, QWidget *option, QWidget *explanation)
{
    auto *pair = new QVBoxLayout;
    pair->setSpacing(0);
    pair->addWidget(option);
    pair->addWidget(explanation);
    column->addLayout(pair);
}

// The default for _saveLocation: proposes the file name in the user's documents folder. Cancelling
// gives an empty path, which share takes as nothing to save.
QString chooseSaveLocation(QWidget *parent, const QString &fileName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(
        parent, {}, QDir(folder).filePath(fileName), u"PDF (*.pdf)"_s);
}

} // namespace

// Builds the whole dialog before any state is shown in it. The options and buttons are made first,
// because refreshControls needs the chain set up by addPricing and addSwitches, and bytesChanged
// uses _print and _share, which buildActionBar creates.
PdfExportOptionsDialog::PdfExportOptionsDialog(
    state::Scope &scope, PdfExportDialogArgs args, QWidget *parent)
    : ui::ModalOverlay(parent)
    , _scope(scope)
    , _args(std::move(args))
    , _choices(_args.initialChoices)
    , _saveLocation(chooseSaveLocation)
{
    setObjectName(u"pdfExportOptionsDialog"_s);
    setDismissible(false);
    const AppLocalizations l10n = pageTexts(parent);
    auto *frame = new ui::SurfaceFrame(surface());
    frame->setColors(ui::theme().colors.surface, Qt::transparent);
    frame->setRadius(16);
    auto *fill = new QVBoxLayout(surface());
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(frame);

    DialogHeader::Options header;
    header.title = texts::pdfExportOptions(l10n);
    header.iconName = u"picture_as_pdf"_s;
    header.onClose = [this] { reject(); };
    header.trailing
        = new RelatedSettingsMenuButton(_scope, _args.settingsScreen, [this] { reject(); });

    // The builder reads _choices when it is called, not when the preview is made, so a rebuild
    // uses the choices of that moment. The last argument is the pause before a rebuild.
    _preview = new LivePdfPreview(
        _scope.read(appClockProvider), [this] { return _args.buildPdf(_choices); }, _args.fileName,
        [this](const std::optional<QByteArray> &bytes) { bytesChanged(bytes); }, 400ms);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(buildPanel());
    row->addWidget(new ui::Divider(Qt::Vertical));
    row->addWidget(_preview, 1);

    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new DialogHeader(header));
    column->addLayout(row, 1);
    column->addWidget(buildActionBar());
    refreshControls();
    // Print and share start disabled, as there is no document yet.
    bytesChanged(std::nullopt);
}

void PdfExportOptionsDialog::show(state::Scope &scope, PdfExportDialogArgs args, QWidget *context)
{
    // The dialog lives on the stack, so it and its template subscription are gone when show
    // returns.
    PdfExportOptionsDialog dialog(scope, std::move(args), context);
    dialog.exec();
}

// Leaves at least 40 pixels at each side and 24 above and below, and centres the surface once the
// width cap applies. An overlay of 1000 by 800 gives a surface of 920 by 752 at x 40; one 1600
// wide gives a width of 1200 at x 200.
QRect PdfExportOptionsDialog::surfaceGeometry(const QSize &overlay) const
{
    const int width = std::min(overlay.width() - 80, kExportDialogMaxWidth);
    const int height = overlay.height() - 48;
    return { (overlay.width() - width) / 2, 24, width, height };
}

// Stacks the option sections in a column that scrolls only vertically. addPricing and addSwitches
// each wrap the refresh function they find, so both can be called in either order and neither
// drops the other's part.
QWidget *PdfExportOptionsDialog::buildPanel()
{
    auto *panel = new QWidget;
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(ui::theme().spacing.xl, ui::theme().spacing.xl,
        ui::theme().spacing.xl, ui::theme().spacing.xl);
    column->setSpacing(ui::theme().spacing.md);
    addPresets(column);
    if (_args.attachmentsOption)
        addAttachments(column);
    addBillTo(column);
    addPricing(column);
    addSwitches(column);
    column->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"pdfExportOptionsPanel"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedWidth(kExportOptionsWidth);
    scroll->setWidget(panel);
    return scroll;
}

// Makes the container that renderPresets refills, then subscribes to the templates. The container
// and its layout must exist before the subscription, whose callback draws into them.
void PdfExportOptionsDialog::addPresets(QVBoxLayout *column)
{
    const AppLocalizations l10n = pageTexts(this);
    column->addWidget(optionHeading(texts::pdfPresets(l10n)));
    _presets = new QWidget;
    _presets->setObjectName(u"pdfExportPresets"_s);
    // Constructed with the widget as parent, the layout installs itself on it, which is why no
    // pointer is kept.
    new QVBoxLayout(_presets);
    _presets->layout()->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_presets);
    column->addWidget(new ui::Divider);
    _templates = state::watch(_scope, documentTemplatesProvider(DocumentTemplateType::Quote), this,
        [this](const auto &) { renderPresets(); });
    // Draws the present state at once, be it loading, failed or loaded, without waiting for a
    // change.
    renderPresets();
}

// Empties the container and fills it for the current state of the templates: an error with a
// retry, a loader while there is no value, the starter button for an empty list, else one chip for
// each template.
void PdfExportOptionsDialog::renderPresets()
{
    const AppLocalizations l10n = pageTexts(this);
    QLayout *layout = _presets->layout();
    // takeAt hands the layout item to the caller, so it is deleted here, but that does not delete
    // the widget it holds.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // Hidden at once, since deleteLater waits for the event loop and the old widget would
            // otherwise show beside the new one. Deletion is deferred because a redraw can start
            // from a click inside such a widget, as the retry does.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    const auto provider = documentTemplatesProvider(DocumentTemplateType::Quote);
    const auto templates = _scope.read(provider);
    if (templates.hasError()) {
        ErrorStateOptions options;
        options.message = friendlyErrorMessage(templates.error());
        options.compact = true;
        // Invalidating is all the retry does; the subscription made in addPresets redraws the
        // presets when the state changes.
        options.onRetry = [this, provider] { _scope.invalidate(provider); };
        options.failure = templates.error();
        layout->addWidget(new ErrorState(options));
        return;
    }
    if (!templates.hasValue()) {
        layout->addWidget(new AppLoader(24));
        return;
    }
    if (templates.valueOrNull()->isEmpty()) {
        layout->addWidget(starterButton());
        return;
    }
    auto *chips = new QWidget;
    auto *flow = new ui::FlowLayout(chips, 8);
    for (const DocumentTemplate &each : *templates.valueOrNull()) {
        auto *chip = new ui::Chip(each.name);
        chip->setObjectName(u"pdfExportPreset"_s);
        chip->setIconName(documentPresetIcon(each.settings.presetGroup));
        chip->setToolTip(describeDocumentTemplate(l10n, each));
        // The template is captured by value, so the chip keeps its own copy when the list is
        // replaced later.
        connect(chip, &ui::Chip::clicked, this, [this, each] { applyTemplate(each); });
        flow->addWidget(chip);
    }
    layout->addWidget(chips);
}

// A company without templates of its own picks one of the ready-made ones.
QWidget *PdfExportOptionsDialog::starterButton()
{
    auto *button
        = new ui::Button(texts::selectTemplate(pageTexts(this)), ui::Button::Variant::Outlined);
    button->setObjectName(u"pdfExportSelectTemplate"_s);
    button->setIconName(u"auto_awesome"_s);
    connect(button, &ui::Button::clicked, this, [this] {
        // The sheet runs before the next line is reached, and the dialog may be destroyed
        // meanwhile; the pointer then turns null and the pick is dropped. Closing the sheet
        // without a pick leaves the choices as they were.
        QPointer<PdfExportOptionsDialog> self(this);
        // Default settings stand in while the company's settings have no value.
        const std::optional<DocumentTemplate> picked = showDocumentStarterSheet(
            this, DocumentTemplateType::Quote, _scope.read(quotePdfSettingsProvider).valueOr({}));
        if (self && picked)
            applyTemplate(*picked);
    });
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(button);
    line->addStretch();
    return row;
}

// Offers the project's pictures as extra pages. The box stays visible but disabled when there are
// none, with a note that says so.
void PdfExportOptionsDialog::addAttachments(QVBoxLayout *column)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *box = new ui::Checkbox(texts::pdfIncludeAttachments(l10n));
    box->setObjectName(u"pdfExportAttachments"_s);
    box->setEnabled(_args.hasAttachments);
    // The count leads the description, which is put in lower case to read on from it: with 3
    // pictures the note starts with "3 ".
    const QString detail = _args.hasAttachments ? QString::number(_args.attachmentCount) + u" "_s
            + texts::pdfIncludeAttachmentsDescription(l10n).toLower()
                                                : texts::noAttachments(l10n);
    auto *note = description(detail);
    note->setObjectName(u"pdfExportAttachmentsNote"_s);
    connect(box, &ui::Checkbox::toggled, this,
        [this](bool on) { update(_choices.copyWith({ .includeAttachments = on })); });
    addOption(column, box, note);
    column->addWidget(new ui::Divider);
}

// Takes one of three forms: a choice between client and account when there is an account, a plain
// line with the client's name when there is only that, and nothing when the name is empty too.
void PdfExportOptionsDialog::addBillTo(QVBoxLayout *column)
{
    if (!_args.billToOption)
        return;
    const AppLocalizations l10n = pageTexts(this);
    if (_args.hasAccount) {
        column->addWidget(optionHeading(texts::billTo(l10n) + u":"_s));
        auto *parties = new ui::SegmentedButton;
        parties->setObjectName(u"pdfExportBillTo"_s);
        parties->addSegment(_args.clientName, u"person"_s);
        parties->addSegment(_args.accountName, u"business"_s);
        // Segment 0 is the client and 1 the account, in the order added above; a type other than
        // "account" selects the client. It is set before the signal is connected, so it causes no
        // update.
        parties->setSelected({ _choices.billToType == u"account"_s ? 1 : 0 });
        connect(parties, &ui::SegmentedButton::selectionChanged, this,
            [this](const QSet<int> &selected) {
                const QString party = selected.contains(1) ? u"account"_s : u"client"_s;
                update(_choices.copyWith({ .billToType = party }));
            });
        column->addWidget(parties);
        column->addWidget(new ui::Divider);
        return;
    }
    if (_args.clientName.isEmpty())
        return;
    auto *icon = new QLabel;
    icon->setPixmap(ui::icon(u"person"_s, ui::theme().colors.onSurfaceVariant, 18).pixmap(18, 18));
    auto *client = new QLabel(texts::billTo(l10n) + u": "_s + _args.clientName);
    client->setObjectName(u"pdfExportBillToClient"_s);
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.sm);
    row->addWidget(icon);
    row->addWidget(client, 1);
    column->addLayout(row);
    column->addWidget(new ui::Divider);
}

void PdfExportOptionsDialog::addPricing(QVBoxLayout *column)
{
    const QList<ui::RadioButton *> radios = addPdfPricingChoices(column, pageTexts(this),
        { .defaultMode = _args.defaultPricingMode,
            .chosenMode = _choices.pricingMode,
            .namePrefix = u"pdfPricing_"_s,
            .chosen = [this](const QString &mode) {
                update(_choices.copyWith({ .pricingMode = mode }));
            } });
    // The earlier refresh function is copied into the new one and called first, so each section
    // adds its own part to a single chain.
    const auto previous = _refreshOptions;
    _refreshOptions = [this, radios, previous] {
        if (previous)
            previous();
        for (qsizetype i = 0; i < radios.size(); ++i) {
            // Without the blocker, setChecked would send toggled back through the chosen callback
            // into update while a refresh is still running.
            const QSignalBlocker block(radios.at(i));
            // Radio i stands for mode i, as addPdfPricingChoices makes them in the order of
            // pdfPricingModes: "per_area" checks the second.
            radios.at(i)->setChecked(pdfPricingModes().at(i) == _choices.pricingMode);
        }
    };
}

// Adds the quantities and signature boxes without a starting state; refreshControls sets it at the
// end of the constructor. The refresh added here also covers the attachments box.
void PdfExportOptionsDialog::addSwitches(QVBoxLayout *column)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *quantities = new ui::Checkbox(texts::pdfShowQuantities(l10n));
    quantities->setObjectName(u"pdfExportQuantities"_s);
    connect(quantities, &ui::Checkbox::toggled, this,
        [this](bool on) { update(_choices.copyWith({ .showQuantities = on })); });
    addOption(column, quantities, description(l10n.pdfShowQuantitiesDescription()));
    auto *signature = new ui::Checkbox(texts::pdfSignatureLine(l10n));
    signature->setObjectName(u"pdfExportSignature"_s);
    connect(signature, &ui::Checkbox::toggled, this,
        [this](bool on) { update(_choices.copyWith({ .showSignature = on })); });
    addOption(column, signature, description(texts::pdfSignatureLineDescription(l10n)));
    const auto previous = _refreshOptions;
    _refreshOptions = [this, quantities, signature, previous] {
        if (previous)
            previous();
        const QSignalBlocker blockQuantities(quantities);
        const QSignalBlocker blockSignature(signature);
        quantities->setChecked(_choices.showQuantities);
        signature->setChecked(_choices.showSignature);
        // Looked up by name at each refresh, because the box exists only when the page offers
        // attachments; otherwise the result is null and the step is skipped.
        if (auto *attachments = findChild<ui::Checkbox *>(u"pdfExportAttachments"_s)) {
            const QSignalBlocker blockAttachments(attachments);
            attachments->setChecked(_choices.includeAttachments);
        }
    };
}

QWidget *PdfExportOptionsDialog::buildActionBar()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *bar = new QWidget;
    bar->setObjectName(u"pdfExportActions"_s);
    auto *name = new QLabel(_args.fileName);
    name->setObjectName(u"pdfExportFileName"_s);
    name->setFont(ui::theme().font(ui::theme().text.bodySmall));
    // With its width hint ignored, a long file name is cut off instead of widening the bar or
    // pushing the buttons out.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    keepMutedText(name);
    _print = new ui::Button(texts::print(l10n), ui::Button::Variant::Outlined);
    _print->setObjectName(u"pdfExportPrint"_s);
    _print->setIconName(u"print"_s);
    _share = new ui::Button(texts::share(l10n));
    _share->setObjectName(u"pdfExportShare"_s);
    _share->setIconName(u"share"_s);
    connect(_print, &ui::Button::clicked, this, &PdfExportOptionsDialog::print);
    connect(_share, &ui::Button::clicked, this, &PdfExportOptionsDialog::share);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg);
    row->setSpacing(ui::theme().spacing.sm);
    row->addWidget(name, 1);
    row->addWidget(_print);
    row->addWidget(_share);
    auto *column = new QVBoxLayout(bar);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new ui::Divider);
    column->addLayout(row);
    return bar;
}

void PdfExportOptionsDialog::update(const PdfExportChoices &choices)
{
    // The comparison includes the look, so two templates with the same pricing, switches and title
    // still cause a rebuild when their other settings differ.
    if (choices == _choices)
        return;
    // Stored first, because both the refresh and the preview's builder read _choices.
    _choices = choices;
    refreshControls();
    _preview->inputsChanged();
}

void PdfExportOptionsDialog::applyTemplate(const DocumentTemplate &documentTemplate)
{
    // Passing through update means that picking a preset already in force rebuilds nothing.
    update(_choices.withTemplate(documentTemplate));
}

void PdfExportOptionsDialog::refreshControls()
{
    if (_refreshOptions)
        _refreshOptions();
}

// Takes the preview's latest result; none drops the earlier document, so an outdated one cannot be
// printed or saved.
void PdfExportOptionsDialog::bytesChanged(const std::optional<QByteArray> &bytes)
{
    _lastBytes = bytes;
    _print->setEnabled(_lastBytes.has_value());
    _share->setEnabled(_lastBytes.has_value());
}

// Writes the bytes of the last build as they are, without making the document again.
void PdfExportOptionsDialog::share()
{
    if (!_lastBytes)
        return;
    const QString path = _saveLocation(this, FileDownloadHelper::plainFileName(_args.fileName));
    if (path.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves an existing file as it was. The checks stop at the first failure, and
    // each one ends in the same message.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*_lastBytes) != _lastBytes->size()
        || !file.commit())
        SnackBarHelper::showError(this, texts::pdfNotSavedThere(pageTexts(this)));
}

void PdfExportOptionsDialog::print()
{
    if (!_lastBytes)
        return;
    try {
        printPrebuiltPdf(*_lastBytes, _args.fileName);
    } catch (...) {
        SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
    }
}
