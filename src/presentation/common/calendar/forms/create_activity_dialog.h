#pragma once

#include "data/models/calendar/schedule_template.h"
#include "presentation/common/calendar/forms/activity_draft.h"

#include "state/subscription.h"
#include "ui/dialog.h"

#include <QList>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <optional>

struct CompanyActivityType;
class QLayout;
class QScrollArea;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
class TextField;
} // namespace ui

// What an opener of the create dialog presets.
struct CreateActivityDialogArgs {
    std::optional<QString> clientId;
    std::optional<int> initialAssignedTo;
    std::optional<QDate> initialDate;
    std::optional<int> initialDuration;
    std::optional<QTime> initialTime;
    std::optional<QString> initialType;
    std::optional<QString> projectId;
    // The dialog edits a schedule template (`scheduleTemplate`, none for a new one) instead
    // of booking activities.
    bool templateMode = false;
    std::optional<ScheduleTemplate> scheduleTemplate;
};

// The one way to open the create dialog: true once the activity (and its linked ones) exist.
QCoro::Task<bool> showCreateActivityDialog(
    QWidget *context, state::Scope &scope, CreateActivityDialogArgs args = {});

// The create dialog editing a schedule template (none for a new one): true once it is saved.
QCoro::Task<bool> showScheduleTemplateDialog(
    QWidget *context, state::Scope &scope, std::optional<ScheduleTemplate> edited);

// Schedules a new activity with up to ten linked ones, each on its own tab, sent in one request.
class QVariantAnimation;

class CreateActivityDialog : public ui::Dialog {
    Q_OBJECT
public:
    CreateActivityDialog(
        state::Scope &scope, const CreateActivityDialogArgs &args, QWidget *parent);

    /// Closing a dialog whose details the user changed asks first; they stay when it is kept.
    void reject() override;

    [[nodiscard]] const ActivityDraft &draft() const { return _draft; }
    [[nodiscard]] int activeTab() const { return _activeTab; }
    [[nodiscard]] bool created() const { return _created; }
    [[nodiscard]] bool templateMode() const { return _templateMode; }
    void selectTab(int tab);

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    void render();
    void rebuildSoon();
    QWidget *tabStrip();
    QWidget *mainForm();
    QWidget *linkedForm(int index);
    QWidget *typeSection(const QString &key, std::function<void(const QString &)> onChanged);
    QWidget *dateSection(QDate day, const QString &pattern, std::function<void(QDate)> onPicked);
    QWidget *participantsSection(
        const QList<int> &ids, const QString &type, std::function<void(QList<int>)> onChanged);
    QWidget *googleBox(bool sync, std::function<void(bool)> onChanged);
    QWidget *warningsBox();
    QWidget *linkedDaySection(int index);
    [[nodiscard]] QStringList companyTypeKeys() const;
    [[nodiscard]] bool wide() const;
    void watchWarningInputs();
    QCoro::Task<> create(bool force);
    QCoro::Task<> applyTemplate();
    QCoro::Task<> saveAsTemplate();
    void setBusy(bool busy);
    void startAddPulse();
    /// A new activity the caller gave no type takes the company's first type in use, until the
    /// user picks one.
    void takeCompanyDefaultType(const QList<CompanyActivityType> &types);
    void applyAddPulse(qreal scale);

    state::Scope &_scope;
    bool _templateMode = false;
    std::optional<ScheduleTemplate> _editedTemplate;
    ActivityDraft _draft;
    ActivityDraft _opened; // as the dialog opened, to tell whether the user changed anything
    bool _typeFollowsCompany = false;
    int _activeTab = 0;
    bool _created = false;
    bool _busy = false;
    bool _rebuildQueued = false;
    QWidget *_strip = nullptr;
    QScrollArea *_scroll = nullptr;
    QLayout *_stripRow = nullptr;
    ui::Button *_createButton = nullptr;
    ui::TextField *_templateName = nullptr;
    QVariantAnimation *_addPulse = nullptr;
    QPointer<QWidget> _warnings;
    state::Subscription _settings;
    state::Subscription _members;
    state::Subscription _overrides;
    state::Subscription _google;
    state::Subscription _types;
    QString _overridesWeek;
};
