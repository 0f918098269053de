#pragma once

#include "presentation/features/settings/company/chat_widget/chat_widget_settings.h"

#include "state/subscription.h"

#include <QWidget>

#include <exception>
#include <optional>

class ColorPickerTile;
class ErrorState;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
class SaveButtonBar;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class SegmentedButton;
class Switch;
class TextArea;
class TextField;
} // namespace ui

/// The website chat widget: on or off, its corner, colour, theme and texts, whether a chat
/// makes a lead, who is assigned new chats, and the snippet for the web site. Save stays
/// unavailable until the stored settings have loaded; a failed load shows the failure with a
/// retry instead of defaults that a save would store over them.
class ChatWidgetSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit ChatWidgetSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] bool isLoaded() const { return _loaded; }
    [[nodiscard]] bool isSaving() const { return _saving; }
    [[nodiscard]] ChatWidgetSettings formValues() const;
    [[nodiscard]] const std::optional<QString> &snippet() const { return _snippet; }

private:
    enum class Body { loading, failed, form };

    QWidget *buildForm();
    QWidget *buildLookCard();
    QWidget *buildTextsCard();
    ui::TextArea *limitedArea(const QString &label, int lines, int limit, const char *name);
    void render();
    void apply(const ChatWidgetReply &reply);
    void showBody(Body body, const std::exception_ptr &failure = {});
    void showAssignees();
    void saveChanges();
    void copySnippet();
    void setSaving(bool saving);

    state::Scope &_scope;
    std::optional<QString> _companyId;
    ChatWidgetSettings _settings;
    std::optional<QString> _snippet;
    bool _loaded = false;
    bool _saving = false;
    QStackedWidget *_body;
    ErrorState *_loadError;
    ui::Switch *_enabled = nullptr;
    ui::SegmentedButton *_position = nullptr;
    ui::SegmentedButton *_theme = nullptr;
    ColorPickerTile *_color = nullptr;
    ui::TextField *_welcomeTitle = nullptr;
    ui::TextArea *_welcomeMessage = nullptr;
    ui::TextArea *_offlineMessage = nullptr;
    ui::TextArea *_thanksMessage = nullptr;
    ui::Switch *_autoLead = nullptr;
    ui::Switch *_hidePoweredBy = nullptr;
    QVBoxLayout *_assignees = nullptr;
    QWidget *_snippetCard = nullptr;
    QLabel *_snippetText = nullptr;
    SaveButtonBar *_saveBar = nullptr;
    state::Subscription _team;
    state::Subscription _widget;
};
