#pragma once

#include "presentation/features/settings/templates/template_form_state.h"

#include <QString>
#include <QWidget>

#include <optional>

class AppDropdownField;
class AppFormField;
class FormSaveFlow;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class TemplateFormScaffold;
class TriggerVariablesPanel;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Switch;
class TextArea;
} // namespace ui

/// The trigger events a text message can be sent on, in the order they are offered.
[[nodiscard]] const QStringList &smsTriggerEvents();

/// Creates or edits one text-message template: its name, trigger event and switch, the message
/// with the event's variables to insert at the caret, its length and SMS segments counted by
/// the alphabet it is sent in, and the backend's rendering of it. An existing template is read
/// first; a failed read shows the failure with a retry and no save, so that no empty form is
/// saved in its place. A save leaves the page with true.
class SmsTemplateFormScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTwoColumnsFrom = 900;

    SmsTemplateFormScreen(
        state::Scope &scope, std::optional<QString> id, QWidget *parent = nullptr);

    /// Writes `{{name}}` over the message's selection, or at its end before the message was
    /// ever entered, and puts the caret after it.
    void insertVariable(const QString &name);
    [[nodiscard]] bool isTwoColumns() const { return _twoColumns.value_or(false); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildDetailsCard();
    QWidget *buildBodyCard();
    TriggerVariablesPanel *buildVariables(bool inForm);
    void arrange(int width);
    void showCounts();
    void load();
    void fill(const SmsTemplate &found);
    void save();
    void preview();

    state::Scope &_scope;
    std::optional<QString> _id;
    SmsTemplateFormState _state;
    TemplateFormScaffold *_scaffold = nullptr;
    FormSaveFlow *_flow = nullptr;
    QWidget *_banner = nullptr;
    AppFormField *_name = nullptr;
    AppDropdownField *_trigger = nullptr;
    ui::Switch *_active = nullptr;
    ui::TextArea *_body = nullptr;
    QLabel *_charactersIcon = nullptr;
    QLabel *_characters = nullptr;
    QLabel *_segmentsIcon = nullptr;
    QLabel *_segments = nullptr;
    QLabel *_alphabet = nullptr;
    QLabel *_warning = nullptr;
    TriggerVariablesPanel *_sideVariables = nullptr;
    TriggerVariablesPanel *_inlineVariables = nullptr;
    QWidget *_side = nullptr;
    QScrollArea *_formScroll = nullptr;
    bool _caretPlaced = false;
    bool _filling = false;
    std::optional<bool> _twoColumns;
};
