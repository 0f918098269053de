#pragma once

#include "presentation/features/reviews/settings/review_settings_form.h"

#include "router/route.h"
#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

class AppDropdownField;
class ErrorState;
class GooglePlaceSelector;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
class SaveButtonBar;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class Checkbox;
class IconButton;
class Switch;
class TextArea;
class TextField;
} // namespace ui

/// The company's review requests, its Google place and the review panel it embeds on its web site.
/// The page edits a copy of the stored settings, filled once when they first arrive, and stores
/// all of it at once; the embed code and the preview follow the unsaved options.
class ClientReviewsSettingsScreen : public QWidget {
    Q_OBJECT
public:
    ClientReviewsSettingsScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);

    [[nodiscard]] const ReviewSettingsForm &form() const { return _form; }
    [[nodiscard]] bool hasChanges() const { return _hasChanges; }
    /// The embed code as the page shows it now.
    [[nodiscard]] QString snippet() const;

private:
    enum class Body { loading, failed, form };

    void render();
    void fill(const ReviewSettings &stored);
    QWidget *buildForm();
    QWidget *sectionHeader(const QString &icon, const QString &title, const QString &description);
    QWidget *buildReviewRequestsCard();
    QWidget *buildMinimumRating();
    QWidget *buildTestReviewCard();
    QWidget *buildNegativeFeedbackCard();
    QWidget *buildWidgetSettingsCard();
    QWidget *buildEmbedCode();
    void markChanged();
    void updateShown();
    void showPreview();
    void saveSettings();
    void sendTestReview();
    void setSaving(bool saving);

    state::Scope &_scope;
    ReviewSettingsForm _form;
    qint64 _storedDelayHours = 24;
    bool _filled = false;
    bool _saving = false;
    bool _hasChanges = false;
    bool _sendingTest = false;
    QString _previewKey;
    state::Subscription _settings;
    QStackedWidget *_body;
    ErrorState *_loadError;
    SaveButtonBar *_saveBar;
    GooglePlaceSelector *_placeSelector = nullptr;
    ui::Switch *_requests = nullptr;
    QWidget *_requestDetails = nullptr;
    ui::TextField *_delay = nullptr;
    ui::TextField *_subject = nullptr;
    ui::TextArea *_message = nullptr;
    QList<ui::IconButton *> _stars;
    QLabel *_minimumText = nullptr;
    QWidget *_testCard = nullptr;
    ui::Button *_sendTest = nullptr;
    QWidget *_widgetDetails = nullptr;
    QLabel *_snippet = nullptr;
    QVBoxLayout *_previewSlot = nullptr;
    QWidget *_preview = nullptr;
};
