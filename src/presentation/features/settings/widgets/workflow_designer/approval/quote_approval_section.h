#pragma once

#include "data/models/projects/kanban_stage.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's quote approval rule and the order made when a quote is accepted.
class QuoteApprovalSection : public QWidget {
    Q_OBJECT
public:
    explicit QuoteApprovalSection(state::Scope &scope, QWidget *parent = nullptr);
};
