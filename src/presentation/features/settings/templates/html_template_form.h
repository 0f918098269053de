#pragma once

#include "presentation/features/settings/templates/variable_strip.h"

#include "state/async_value.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <variant>

class AppFormField;
class AppLocalizations;
class FormSaveFlow;
class HtmlEditorWidget;
class HtmlPreviewWidget;
class QScrollArea;
class QVBoxLayout;
class TemplateFormScaffold;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class IconButton;
class Switch;
} // namespace ui

/// What passes between the form and its page: the template's name, HTML body and switch.
struct HtmlTemplateFormValues {
    QString name;
    QString bodyHtml;
    bool isActive = true;
};

/// The variables of a document template, shown as the strip over the editor.
struct VariablesInline {
    VariableStrip::Groups groups;
};

/// A view of variables the page makes, given the form's insert and whether the view stands
/// inside the scrolling form (narrow pages) or alone in the side pane (wide ones).
struct VariablesPane {
    std::function<QWidget *(std::function<void(const QString &)> insert, bool inForm)> build;
};

/// What a page gives the form.
struct HtmlTemplateFormConfig {
    /// The template edited; none for a new one.
    std::optional<QString> templateId;
    QString (*bodyLabel)(const AppLocalizations &) = nullptr;
    QString (*activeSubtitle)(const AppLocalizations &) = nullptr;
    std::variant<std::monostate, VariablesInline, VariablesPane> variables;
    QWidget *banner = nullptr;
    QList<QWidget *> detailFields;
    QList<QWidget *> extraCards;
    /// The document previewed for a body; none gives the plain document (wrapTemplateHtml).
    std::function<std::optional<QString>(const QString &)> previewDocument;
    /// On wide pages the body card takes the rest of the height.
    bool expandEditor = false;
    /// The page's own fields checked on save, besides the name; false stops the save.
    std::function<bool()> validate;
    std::function<QCoro::Task<HtmlTemplateFormValues>(state::Scope &, QString)> loadTemplate;
    /// Creates (no id) or updates the template; throws `AppException` when refused.
    std::function<QCoro::Task<void>(state::Scope &, std::optional<QString>, HtmlTemplateFormValues)>
        saveTemplate;
    /// Shows the backend's rendering of the body.
    std::function<QCoro::Task<void>(QWidget *, state::Scope &, QString)> openPreview;
    /// Where the page goes after a save when nothing opened it.
    QString leaveTo;
};

/// The create-and-edit form of a template whose body is HTML: its name, switch and body in the
/// HTML editor with the variables to insert, beside a live preview of the body on wide pages and
/// under it on narrow ones; saving leaves the page with true. An existing template is loaded
/// first; a failed load shows the failure with a retry and no save, so that the empty form can
/// never replace the template.
class HtmlTemplateForm : public QWidget {
    Q_OBJECT
public:
    /// From this width the form and the side pane stand side by side.
    static constexpr int kTwoColumnsFrom = 900;
    static constexpr int kSidePaneLeast = 520;
    static constexpr double kSidePaneShare = 0.48;

    HtmlTemplateForm(state::Scope &scope, HtmlTemplateFormConfig config, QWidget *parent = nullptr);

    /// The inline strip's variables as they load.
    void setInlineVariables(const state::AsyncValue<TemplateVariableList> &variables);
    /// Inserts `{{name}}` at the editor's caret.
    void insertVariable(const QString &name);
    /// Draws the live preview again, after the page changed what `previewDocument` gives.
    void refreshPreview();

    [[nodiscard]] HtmlEditorWidget *editor() const { return _editor; }
    [[nodiscard]] QString bodyHtml() const { return _bodyHtml; }
    [[nodiscard]] bool isActive() const { return _isActive; }
    [[nodiscard]] bool isTwoColumns() const { return _twoColumns.value_or(false); }
    [[nodiscard]] int sidePaneWidth() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildDetailsCard();
    QWidget *buildBodyCard();
    QWidget *previewSurface(HtmlPreviewWidget *preview, int height);
    void arrange(int width);
    void load();
    void save();
    void preview();
    // Draws the live preview once the keys already in the queue are in.
    void schedulePreview();
    [[nodiscard]] QString previewDocument() const;

    state::Scope &_scope;
    HtmlTemplateFormConfig _config;
    TemplateFormScaffold *_scaffold = nullptr;
    FormSaveFlow *_flow = nullptr;
    AppFormField *_name = nullptr;
    ui::Switch *_active = nullptr;
    HtmlEditorWidget *_editor = nullptr;
    VariableStrip *_strip = nullptr;
    QWidget *_detailsCard = nullptr;
    QWidget *_bodyCard = nullptr;
    // Wide: the form's column (scrolling unless the editor expands), the divider and the pane.
    QWidget *_wide = nullptr;
    QVBoxLayout *_wideColumn = nullptr;
    QWidget *_sidePane = nullptr;
    HtmlPreviewWidget *_sidePreview = nullptr;
    // Narrow: one scrolling column.
    QScrollArea *_narrow = nullptr;
    QVBoxLayout *_narrowColumn = nullptr;
    QWidget *_inlinePane = nullptr;
    QWidget *_previewCard = nullptr;
    QWidget *_previewBox = nullptr;
    HtmlPreviewWidget *_inlinePreview = nullptr;
    ui::IconButton *_previewToggle = nullptr;
    bool _previewExpanded = true;
    bool _previewScheduled = false;
    // The loaded template is being put into the fields.
    bool _filling = false;
    bool _isActive = true;
    QString _bodyHtml;
    std::optional<bool> _twoColumns;
};
