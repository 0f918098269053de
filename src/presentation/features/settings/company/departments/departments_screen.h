#pragma once

#include "data/datasources/company/department_datasource.h"

#include "state/subscription.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QScrollArea;
class QStackedWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's departments as cards, with adding, editing and deleting them.
class DepartmentsScreen : public QWidget {
    Q_OBJECT
public:
    explicit DepartmentsScreen(state::Scope &scope, QWidget *parent = nullptr);

    /// Cards to a row for a list area this wide.
    static int columnsFor(int width);

    void showDepartmentDialog(const std::optional<Department> &department);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    QWidget *buildList(const QList<Department> &departments);
    void sizeCards();
    QCoro::Task<> store(std::optional<Department> department, DepartmentInput values);
    void confirmDelete(const Department &department);
    QCoro::Task<> remove(Department department);

    state::Scope &_scope;
    QStackedWidget *_body;
    QWidget *_list = nullptr;
    state::Subscription _departments;
};
