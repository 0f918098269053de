#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <optional>

class QStackedWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Dropdown;
}

/// The board column new leads arrive in: "Default column" or one of the company's stages. A thin
/// bar while the stages load; nothing when they failed.
class LeadSourceStagePicker : public QWidget {
    Q_OBJECT
public:
    LeadSourceStagePicker(
        state::Scope &scope, std::optional<QString> stageId, QWidget *parent = nullptr);

    /// The stage shown; none for the default column.
    [[nodiscard]] std::optional<QString> stageId() const { return _stageId; }
    [[nodiscard]] ui::Dropdown *dropdown() const { return _dropdown; }

signals:
    /// The user chose an entry; none is the default column.
    void stageChosen(const std::optional<QString> &stageId);

private:
    void render();

    state::Scope &_scope;
    std::optional<QString> _stageId;
    QStackedWidget *_states;
    ui::Dropdown *_dropdown;
    state::Subscription _stages;
};
