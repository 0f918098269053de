#pragma once

#include "data/models/projects/kanban_field_style.h"

#include "state/subscription.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Dropdown;
}

/// The company's style of one card field: size, weight, text and background colour, and Clear.
/// Every change is stored at once through `run`, which reports a refusal; the editor redraws
/// from the company's styles.
class KanbanFieldStyleEditor : public QWidget {
    Q_OBJECT
public:
    using StyleAction = std::function<void(std::function<QCoro::Task<void>()>)>;

    KanbanFieldStyleEditor(
        state::Scope &scope, QString key, StyleAction run, QWidget *parent = nullptr);

    /// The field's style as stored now; a default one when it has none.
    [[nodiscard]] KanbanFieldStyle current() const;
    [[nodiscard]] ui::Dropdown *sizeChoice() const { return _size; }
    [[nodiscard]] ui::Dropdown *weightChoice() const { return _weight; }

private:
    void render();
    void store(const KanbanFieldStyle &style);
    QWidget *colorRow(const QString &label, const std::optional<QString> &color,
        std::function<void(std::optional<QString>)> change);

    state::Scope &_scope;
    QString _key;
    StyleAction _run;
    ui::Dropdown *_size;
    ui::Dropdown *_weight;
    QVBoxLayout *_colors;
    state::Subscription _styles;
};
