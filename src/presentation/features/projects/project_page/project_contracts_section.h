#pragma once

#include "state/subscription.h"

#include <QColor>
#include <QString>
#include <QWidget>

class AppLocalizations;
class HolderArea;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How the project's contract list names and colours a contract's status; a status it does
/// not know shows as its own text, in grey.
struct ContractListStatusLook {
    QString label;
    QColor color;
};
[[nodiscard]] ContractListStatusLook contractListStatusLook(
    const QString &status, const AppLocalizations &l10n);

/// The project's contracts, each opening its own page; the previous list stays while a new one
/// loads.
class ProjectContractsSection : public QWidget {
    Q_OBJECT
public:
    ProjectContractsSection(state::Scope &scope, QString projectId, QWidget *parent = nullptr);

private:
    void render();
    void openContract(const QString &contractId);

    state::Scope &_scope;
    QString _projectId;
    QVBoxLayout *_column;
    HolderArea *_area;
    state::Subscription _contracts;
};
