#pragma once

#include "data/models/calendar/company_activity_type.h"

#include "state/subscription.h"
#include "ui/dialog.h"

#include <QStringList>

#include <optional>

class ActivityTypeBadge;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class Switch;
class TextField;
} // namespace ui

/// Creates a company activity type or changes one: name, duration, colour, icon, whether time
/// is tracked and the crew travels, who is assigned by default and the built-in types it counts
/// as. Save stores it and closes; a refused save keeps the dialog and its values.
class ActivityTypeEditorDialog : public ui::Dialog {
    Q_OBJECT
public:
    ActivityTypeEditorDialog(
        state::Scope &scope, std::optional<CompanyActivityType> type, QWidget *parent = nullptr);

    void save();

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    QWidget *buildIconGrid();
    QWidget *buildCountsAs();
    void showAssignees();
    void showColor();
    void pickColor();
    void setSaving(bool saving);

    state::Scope &_scope;
    std::optional<CompanyActivityType> _type;
    ui::TextField *_name;
    ui::TextField *_duration;
    ActivityTypeBadge *_swatch;
    QString _colorHex;
    QString _iconName;
    QList<ActivityTypeBadge *> _icons;
    ui::Switch *_tracksTime;
    ui::Switch *_requiresTravel;
    QWidget *_travelRow;
    std::optional<qint64> _defaultAssigneeId;
    QStringList _countsAs;
    QVBoxLayout *_assignee;
    ui::Button *_cancel = nullptr;
    ui::Button *_save = nullptr;
    state::Subscription _teamWatch;
};
