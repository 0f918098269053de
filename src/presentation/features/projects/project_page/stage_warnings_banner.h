#pragma once

#include "data/models/projects/stage_warning.h"
#include "data/models/quotes/quote.h"

#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The requirements the banner lists: those not met, and those met because a user overrode them.
QList<StageWarning> shownStageWarnings(const QList<StageWarning> &warnings);
/// The newest accepted quote, by its last change; for a deposit, only one whose deposit is
/// required and unpaid.
std::optional<Quote> newestAcceptedQuote(const QList<Quote> &quotes, bool owingDeposit);

/// The requirements of the project's stage that are not met, each with a shortcut to the missing
/// work and a menu to mark it done or take that mark back.
class StageWarningsBanner : public QWidget {
    Q_OBJECT
public:
    StageWarningsBanner(state::Scope &scope, QString projectId, QWidget *parent = nullptr);
    ~StageWarningsBanner() override;

private:
    void render();
    QWidget *warningLine(const StageWarning &warning);
    void runAction(const QString &action);
    void override(const StageWarning &warning, std::optional<QString> mode);

    state::Scope &_scope;
    QString _projectId;
    QVBoxLayout *_layout;
    QWidget *_content = nullptr;
    state::Subscription _bundle;
};
