#pragma once

#include "presentation/features/settings/email_look/email_look_form.h"
#include "presentation/features/settings/email_look/email_settings_editor_state.h"

#include "state/async_value.h"
#include "state/subscription.h"

#include <QByteArray>
#include <QList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class ClockTimer;
class ColorPickerTile;
class ErrorState;
class HtmlPreviewWidget;
class MailServerCard;
class AppDropdownField;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class SaveButtonBar;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class NetworkPicture;
class Slider;
class TabBar;
class TextArea;
class TextField;
} // namespace ui

/// The look of every e-mail the company sends: header and button colours, the logo's size, the
/// footer, the reply-to rule and the social links, the company's own mail server and a test
/// e-mail, beside a preview the backend renders 500 ms after the last edit. The form is filled
/// once from the first loaded look (again only after a reset); an invalid link, website or
/// address stops the save and is left out of the preview. Editors only.
class EmailTemplateSettingsScreen : public QWidget {
    Q_OBJECT
public:
    /// Side by side from this window width; below it, the editor and the preview are two tabs.
    static constexpr int kSideBySideWidth = 900;

    explicit EmailTemplateSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);
    ~EmailTemplateSettingsScreen() override;

    [[nodiscard]] const EmailLookForm &form() const { return _form; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildEditor();
    QWidget *buildHeaderCard();
    QWidget *buildLogoSection();
    void showLogo();
    void fetchStoredLogo();
    void pickLogo();
    QCoro::Task<> uploadPickedLogo();
    void removeLogo();
    QWidget *buildFooterCard();
    QWidget *buildReplyToCard();
    QWidget *phoneField();
    QWidget *buildSocialCard();
    void showReplyToChoices(const std::optional<QString> &companyEmail);
    QWidget *buildPreviewPanel();
    ui::TextField *lookField(const QString &label, QString EmailLookForm::*field, const char *name);
    ui::TextArea *lookArea(
        const QString &label, int lines, QString EmailLookForm::*field, const char *name);
    /// A colour row labelled `label` whose colour dialog is titled `dialogTitle`.
    ColorPickerTile *colourTile(const QString &label, const QString &dialogTitle,
        QString EmailLookForm::*field, const char *name);
    void render(const state::AsyncValue<EmailSettingsEditorState> &value);
    void showPreview(const EmailSettingsEditorState &state);
    void fillForm(const EmailSettings &settings);
    void schedulePreview();
    void sendPreview();
    void arrange();
    void save();
    void reset();
    void sendTestEmail();
    void openMenu();
    void showEmailCheck(ui::TextField *field);

    state::Scope &_scope;
    EmailLookForm _form;
    bool _filled = false;
    bool _filling = false;
    ClockTimer *_previewTimer;
    QStackedWidget *_content;
    ErrorState *_failure;
    QWidget *_panels = nullptr;
    ui::TabBar *_tabs = nullptr;
    QScrollArea *_editor = nullptr;
    QWidget *_divider = nullptr;
    QWidget *_previewPanel = nullptr;
    QStackedWidget *_previewBody = nullptr;
    HtmlPreviewWidget *_previewHtml = nullptr;
    ErrorState *_previewError = nullptr;
    QWidget *_previewLoader = nullptr;
    MailServerCard *_mailServer = nullptr;
    // Each puts one control back to what the form holds.
    QList<std::function<void()>> _refills;
    // The picture chosen on this screen, shown before and whatever its upload gives.
    QByteArray _pickedLogo;
    std::optional<QString> _logoUrl;
    // The stored logo's picture, and the address it was fetched from.
    ui::NetworkPicture *_storedLogo = nullptr;
    QString _fetchedLogo;
    QWidget *_logoLoader = nullptr;
    QPushButton *_logoBox = nullptr;
    ui::Button *_removeLogo = nullptr;
    ui::Slider *_logoSize = nullptr;
    QLabel *_logoSizeText = nullptr;
    AppDropdownField *_replyToMode = nullptr;
    ui::TextField *_replyToEmail = nullptr;
    ui::TextField *_footerEmail = nullptr;
    SaveButtonBar *_saveBar = nullptr;
    state::Subscription _look;
    state::Subscription _company;
};
