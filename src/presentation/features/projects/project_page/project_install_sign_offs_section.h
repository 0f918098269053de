#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

class AppLocalizations;
class HolderArea;
class QVBoxLayout;
struct InstallSignOff;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The subtitle of a sign-off's row: its number when it has one, its state and its signer, in
/// the user's words, apart by " · ".
[[nodiscard]] QString installSignOffSubtitle(
    const InstallSignOff &signOff, const AppLocalizations &l10n);

/// The project's installation sign-offs as the backend holds them, with the client's decision.
class ProjectInstallSignOffsSection : public QWidget {
    Q_OBJECT
public:
    ProjectInstallSignOffsSection(
        state::Scope &scope, QString projectId, QWidget *parent = nullptr);

private:
    void render();

    state::Scope &_scope;
    QString _projectId;
    QVBoxLayout *_column;
    HolderArea *_area;
    state::Subscription _signOffs;
};
