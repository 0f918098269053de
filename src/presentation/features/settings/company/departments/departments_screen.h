#pragma once

#include "data/models/company/department.h"
#include "data/models/company/department_requests.h"

#include "state/subscription.h"

#include <QWidget>

#include <optional>

class HolderArea;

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
    void store(const std::optional<Department> &department, DepartmentInput values);
    void confirmDelete(const Department &department);

    state::Scope &_scope;
    HolderArea *_body;
    QWidget *_list = nullptr;
    state::Subscription _departments;
    state::Subscription _types;
};
