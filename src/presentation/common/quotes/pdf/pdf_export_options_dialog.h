#pragma once

#include "presentation/common/quotes/pdf/pdf_export_choices.h"
#include "presentation/common/settings/related_settings_menu_button.h"

#include "state/subscription.h"
#include "ui/modal_overlay.h"

#include <QByteArray>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class LivePdfPreview;
class QVBoxLayout;
struct DocumentTemplate;
namespace ui {
class Button;
}

/// What the page that opens the export dialog gives it.
struct PdfExportDialogArgs {
    QString fileName;
    PdfExportChoices initialChoices;
    /// The document for the choices; none when it could not be made.
    std::function<QCoro::Task<std::optional<QByteArray>>(PdfExportChoices)> buildPdf;
    QString defaultPricingMode;
    QString clientName;
    QString accountName;
    bool hasAccount = false;
    int attachmentCount = 0;
    bool hasAttachments = false;
    bool attachmentsOption = false;
    bool billToOption = false;
    RelatedSettingsScreen settingsScreen = RelatedSettingsScreen::quotes;
};

/// Chooses how a quote or invoice document is exported, with the document rebuilt beside the
/// options as they change, and prints it or saves a copy. Outside clicks do not close it.
class PdfExportOptionsDialog : public ui::ModalOverlay {
    Q_OBJECT
public:
    PdfExportOptionsDialog(state::Scope &scope, PdfExportDialogArgs args, QWidget *parent);

    /// Opens the dialog over `context` and returns once it is closed.
    static void show(state::Scope &scope, PdfExportDialogArgs args, QWidget *context);

    [[nodiscard]] const PdfExportChoices &choices() const { return _choices; }
    [[nodiscard]] LivePdfPreview *preview() const { return _preview; }
    /// Replaces the choices; the document is rebuilt after the pause unless they are equal.
    void update(const PdfExportChoices &choices);
    /// The template's look: its settings, pricing, quantities, signature line and title;
    /// bill-to and attachments stay.
    void applyTemplate(const DocumentTemplate &documentTemplate);
    /// Where a copy of the document is saved: the chosen path, or empty to save nothing. By
    /// default the system's save dialog asks.
    using SaveLocation = std::function<QString(QWidget *parent, const QString &fileName)>;
    void setSaveLocation(SaveLocation choose) { _saveLocation = std::move(choose); }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    QWidget *buildPanel();
    QWidget *buildActionBar();
    void addPresets(QVBoxLayout *column);
    void renderPresets();
    QWidget *starterButton();
    void addAttachments(QVBoxLayout *column);
    void addBillTo(QVBoxLayout *column);
    void addPricing(QVBoxLayout *column);
    void addSwitches(QVBoxLayout *column);
    void refreshControls();
    void bytesChanged(const std::optional<QByteArray> &bytes);
    void share();
    void print();

    state::Scope &_scope;
    PdfExportDialogArgs _args;
    PdfExportChoices _choices;
    std::optional<QByteArray> _lastBytes;
    state::Subscription _templates;
    std::function<void()> _refreshOptions;
    SaveLocation _saveLocation;

    QWidget *_presets = nullptr;
    LivePdfPreview *_preview = nullptr;
    ui::Button *_print = nullptr;
    ui::Button *_share = nullptr;
};
