#pragma once

#include <QString>
#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The project's contracts and installation sign-offs, one tab each; the contracts tab offers
/// a new contract from one of the company's templates.
class ProjectContractsCard : public QWidget {
    Q_OBJECT
public:
    ProjectContractsCard(state::Scope &scope, QString projectId, QWidget *parent = nullptr);
};
