#pragma once

#include "presentation/common/widgets/rows/check_row.h"

#include <QString>

#include <optional>

namespace ui {
class Checkbox;
}

/// A dense check row of the department form: the box, a title with an optional subtitle on one
/// line, and a picture of the member or role at the end. A press anywhere turns the box.
class DepartmentCheckRow : public CheckRow {
    Q_OBJECT
public:
    DepartmentCheckRow(ui::Checkbox *box, const QString &title,
        const std::optional<QString> &subtitle, QWidget *trailing, QWidget *parent = nullptr);

    /// The round shield of a role: the tertiary container for a role the company made, the
    /// secondary container for a built-in one.
    static QWidget *roleBadge(bool custom);
};
