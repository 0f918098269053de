/*
 * Declares the edit page, which holds the form as its only copy of the user's input and rebuilds
 * its widgets from it.
 */
#pragma once

#include "presentation/features/calendar/edit_activity/edit_activity_form.h"

#include "state/subscription.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

class QScrollArea;
class QVBoxLayout;
struct ScheduledActivity;
namespace state {
class Container;
}

// The full page that changes an existing activity; it closes with true once it saved.
class EditActivityScreen : public QWidget {
    Q_OBJECT
public:
    EditActivityScreen(state::Container &scope, QString activityId, QWidget *parent = nullptr);

    [[nodiscard]] const EditActivityForm &form() const { return _form; }

private:
    void showActivity();
    void render();
    void rebuildSoon();
    QWidget *generalCard();
    QWidget *addressCard();
    QWidget *participantsCard();
    QCoro::Task<> save();
    QCoro::Task<> offerAreasToTheRound();
    void setSaving(bool saving);

    // Held by reference, so the container must outlive the screen.
    state::Container &_scope;
    QString _activityId;
    EditActivityForm _form;
    // Set once the form is filled, and never reset.
    bool _initialized = false;
    bool _saving = false;
    bool _rebuildQueued = false;
    QVBoxLayout *_column = nullptr;
    QScrollArea *_scroll = nullptr;
    // Null until the form is shown.
    QWidget *_saveBar = nullptr;
    // Declared last, so it is destroyed before the members its callback uses.
    state::Subscription _activity;
};
