#pragma once

#include "presentation/features/calendar/widgets/calendar_filter_rules.h"
#include "presentation/features/calendar/widgets/calendar_filters.h"

#include <QPointer>
#include <QWidget>

class CalendarFilterChip;

namespace ui {
class FlowLayout;
}

// The strip of quick filters under the calendar's header: people, "Only mine", salespeople,
// then all types, the departments' presets with "Activity Types", or one chip per type. The
// chips wrap onto more lines where the page is too narrow for one.
class CalendarFilterBar : public QWidget {
    Q_OBJECT
public:
    struct Shown {
        CalendarFilters filters;
        QString signedInUserId;
        QString signedInUserName;
        QList<Department> presets;
        QList<CalendarTypeOption> typeOptions;
    };

    explicit CalendarFilterBar(QWidget *parent = nullptr);

    void showFilters(const Shown &shown);

signals:
    void personSheetRequested();
    void personCleared();
    void onlyMineToggled();
    void salespersonSheetRequested();
    void salespersonCleared();
    void allTypesChosen();
    void presetChosen(const Department &preset);
    void typeSheetRequested();
    void typeToggled(const QString &key);
    void mapRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CalendarFilterChip *addChip(const QString &name, const QString &label, const QString &icon,
        bool active, std::function<void()> onClick);
    void addTypeChips(const Shown &shown);
    void restartRow();

    void showDividerBetweenItsGroups();

    ui::FlowLayout *_row = nullptr;
    QPointer<QWidget> _beforeDivider;
    QPointer<QWidget> _divider;
    QPointer<QWidget> _afterDivider;
};
