#pragma once

#include <QList>
#include <QString>

class QWidget;
struct ActivityCardContext;
struct ScheduledActivity;

// One line of the header's project block: a label and its value, tapped when it has an action.
struct ActivityProjectInfo {
    enum class Kind {
        Address,
        SiteContact,
        Notes,
        Salesperson,
        Account,
        PurchaseOrder,
        TotalArea,
        Materials
    };
    Kind kind;
    QString value;
};

// The project block's lines, in their order, each only when it has something to say. The area
// is given in the user's units.
[[nodiscard]] QList<ActivityProjectInfo> activityProjectInfo(const ActivityCardContext &context);
// The drawing's areas the activity works on, each as "name: area"; none when the drawing has
// fewer than two or the activity names its own phase area.
[[nodiscard]] QStringList activityAreaBreakdown(const ActivityCardContext &context);
// An area given in square feet, with two decimals in the user's units and language.
[[nodiscard]] QString activityAreaText(const ActivityCardContext &context, double squareFeet);

// Whose job this is and what kind of visit: the title, the status and confirmation, the
// project's block and who or what created the activity.
QWidget *activityHeaderCard(const ActivityCardContext &context);
