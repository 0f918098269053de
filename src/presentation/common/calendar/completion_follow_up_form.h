#pragma once

#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "presentation/common/calendar/follow_up_submission.h"

#include "state/subscription.h"

#include <QList>
#include <QWidget>

class HolderArea;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;
struct TeamMember;
namespace state {
class Container;
}
namespace ui {
class Button;
class Chip;
class Switch;
class TextArea;
class TextField;
} // namespace ui

// The follow-up of an activity that had pending issues: title and problem (both required),
// the people, due date, priority and photos of the task, and the return visit with its date
// and the paperwork request. It sends nothing itself.
class CompletionFollowUpForm : public QWidget {
    Q_OBJECT
public:
    CompletionFollowUpForm(state::Container &scope, const ScheduledActivity &activity,
        const AppLocalizations &l10n, QWidget *parent = nullptr);

    // Marks the required fields left blank; true when there is none.
    bool validate();
    [[nodiscard]] FollowUpInput input() const;
    // Holds the photos still while they are being sent.
    void setSubmitting(bool submitting);

private:
    void buildTaskFields(QVBoxLayout *column);
    void buildPhotos(QVBoxLayout *column);
    void buildReturnVisit(QVBoxLayout *column);
    void showMembers();
    [[nodiscard]] QWidget *memberChips(const QList<TeamMember> &members);
    void showPriorities();
    void showPhotos();
    void showReturnVisit();
    void pickDueDate();
    void pickReturnDate();
    void pickPhotos();

    state::Container &_scope;
    AppLocalizations _l10n;
    QString _companyId;
    FollowUpInput _input;
    bool _submitting = false;
    ui::TextField *_title = nullptr;
    ui::TextArea *_problem = nullptr;
    HolderArea *_members = nullptr;
    QList<ui::Chip *> _priorityChips;
    ui::Button *_dueDate = nullptr;
    ui::Button *_attach = nullptr;
    QLabel *_photoCount = nullptr;
    QHBoxLayout *_thumbs = nullptr;
    QScrollArea *_strip = nullptr;
    ui::Switch *_returnVisit = nullptr;
    QWidget *_returnDetails = nullptr;
    ui::Button *_returnDate = nullptr;
    ui::Switch *_paperwork = nullptr;
    state::Subscription _memberList;
};
