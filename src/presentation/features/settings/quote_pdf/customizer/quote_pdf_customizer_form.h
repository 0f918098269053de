#pragma once

#include "data/models/quotes/document_template.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "presentation/features/settings/quote_pdf/customizer/customizer_sample_data.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CustomizerPreviewDialog;
class CustomizerPreviewPanel;
class PdfLogoBlock;
class SaveButtonBar;
class QScrollArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class FloatingActionButton;
}

/// Stores the settings of the form where they belong and answers what was stored.
using StoreCustomizerSettings = std::function<QCoro::Task<QuotePdfSettings>(QuotePdfSettings)>;

/// The working copy of the quote PDF settings, the column of settings cards that edit it and
/// the preview beside it (or behind a "Preview" button on a narrow window). It edits the
/// company's settings, or those of one print template; nothing is sent before a save, and
/// leaving with unsaved changes saves them to where they were made.
class QuotePdfCustomizerForm : public QWidget {
    Q_OBJECT
public:
    /// `documentTemplate` none: the company's settings.
    QuotePdfCustomizerForm(state::Scope &scope, QuotePdfSettings settings,
        std::optional<DocumentTemplate> documentTemplate, QWidget *parent = nullptr);
    ~QuotePdfCustomizerForm() override;

    [[nodiscard]] const QuotePdfSettings &settings() const { return _settings; }
    /// The one way the cards and the style editor change the settings; any call marks the form
    /// changed.
    void updateSettings(const QuotePdfSettings &settings);
    /// The stored settings came back changed from elsewhere: they replace the working copy.
    void takeStoredSettings(const QuotePdfSettings &settings);

    void saveSettings();
    /// Company settings only: asks, then stores the defaults in place of the edits.
    void resetToDefaults();

    void onElementTap(const QString &key);
    void setPreviewMode(const QString &mode);
    void zoomIn();
    void zoomOut();
    void resetZoom();
    /// A wheel or pinch on the sample page scaled it to `scale`.
    void zoomedByGesture(double scale) { _zoom = scale; }
    void showPreviewDialog();

    [[nodiscard]] const std::optional<QString> &companyId() const { return _companyId; }
    [[nodiscard]] bool hasChanges() const { return _hasChanges; }
    [[nodiscard]] bool isSaving() const { return _isSaving; }
    [[nodiscard]] const QString &previewMode() const { return _previewMode; }
    [[nodiscard]] double zoom() const { return _zoom; }
    [[nodiscard]] const std::optional<QString> &selectedElement() const { return _selectedElement; }
    [[nodiscard]] const CustomizerSampleData &sampleData() const { return _sample; }
    [[nodiscard]] const std::optional<DocumentTemplate> &documentTemplate() const
    {
        return *_template;
    }
    [[nodiscard]] state::Scope &scope() const { return _scope; }

    /// The logo block and the page-layout card hand these to the form.
    void setSampleData(const CustomizerSampleData &data);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] bool wide() const;
    void arrange();
    void showChanges();
    void setSaving(bool saving);
    QWidget *buildSettingsPanel();

    state::Scope &_scope;
    QuotePdfSettings _settings;
    // The record last given from outside or stored, against which new ones are told apart.
    QuotePdfSettings _given;
    // Shared with a save that outlives the form, so that a created template is updated next.
    std::shared_ptr<std::optional<DocumentTemplate>> _template;
    std::optional<QString> _companyId;
    StoreCustomizerSettings _store;
    // Counts the edits, so that a save keeps those made while it ran.
    quint64 _edits = 0;
    bool _hasChanges = false;
    bool _isSaving = false;
    QString _previewMode = QStringLiteral("editor");
    double _zoom = 1.0;
    std::optional<QString> _selectedElement;
    CustomizerSampleData _sample;

    // Each card, told the settings after every change.
    std::vector<std::function<void(const QuotePdfSettings &)>> _sections;
    PdfLogoBlock *_logoBlock = nullptr;
    QScrollArea *_settingsPanel = nullptr;
    CustomizerPreviewPanel *_previewPanel = nullptr;
    QPointer<CustomizerPreviewDialog> _dialog;
    SaveButtonBar *_saveBar = nullptr;
    ui::FloatingActionButton *_previewButton = nullptr;
    std::optional<bool> _arrangedWide;
};
