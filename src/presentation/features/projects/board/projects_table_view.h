#pragma once

#include "data/models/projects/project.h"
#include "presentation/common/projects/project_table_columns_helper.h"
#include "presentation/common/widgets/tables/virtual_table.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class VirtualTable;

/// What the projects table shows.
struct ProjectsTableInput {
    /// The board's cards, all columns joined in column order.
    QList<Project> rows;
    QStringList visibleKeys;
    ProjectTableSort sort;
    bool showMoney = false;
    std::function<QString(double)> formatMoney;
    QStringList selectedIds;
};

/// The board's projects as a table: a check box per row, the user's columns, sorting by a click
/// on a heading; it scrolls sideways when wider than the view.
class ProjectsTableView : public QWidget {
    Q_OBJECT
public:
    explicit ProjectsTableView(ProjectsTableInput input, QWidget *parent = nullptr);

    /// The rows in the order shown.
    [[nodiscard]] const QList<Project> &shownRows() const { return _rows; }
    [[nodiscard]] VirtualTable *table() const { return _table; }

signals:
    /// A heading was clicked: the column and the direction the table now asks for.
    void sortRequested(const QString &key, bool ascending);
    void checkChanged(const QString &projectId, bool checked);
    void projectOpened(const Project &project);

private:
    [[nodiscard]] QList<VirtualTableColumn> columns();
    [[nodiscard]] QList<QWidget *> cells(int row);

    ProjectsTableInput _input;
    QList<Project> _rows;
    VirtualTable *_table = nullptr;
};
