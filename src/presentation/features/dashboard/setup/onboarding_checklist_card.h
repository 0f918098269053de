#pragma once

#include "presentation/features/dashboard/setup/setup_steps.h"

#include "state/subscription.h"

#include <QSet>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The "Get Started" card of a company's owner or administrator: the setup steps neither done
/// nor skipped, the first shown and the rest on request, each opening where it is done. A step
/// can be skipped and the whole list hidden; a skip or a hide the backend refuses is reported and
/// undone. It takes no room for other members, demo accounts, a hidden list or nothing left.
class OnboardingChecklistCard : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingChecklistCard(state::Scope &scope, QWidget *parent = nullptr);

    /// The pending steps on show, all of them also while folded.
    [[nodiscard]] QList<SetupStep> pendingSteps() const { return _pending; }
    [[nodiscard]] bool isExpanded() const { return _expanded; }

protected:
    void changeEvent(QEvent *event) override;

private:
    [[nodiscard]] std::optional<QString> shownCompanyId() const;
    void watchSources(const QString &companyId);
    void render();
    [[nodiscard]] std::optional<SetupFacts> readFacts(const QString &companyId) const;
    QWidget *buildCard();
    void openStep(const SetupStep &step);
    QCoro::Task<> skipStep(QString key);
    QCoro::Task<> hideList();
    QCoro::Task<> openFirstKitchenStep();

    state::Scope &_scope;
    QVBoxLayout *_layout;
    QWidget *_content = nullptr;
    QString _watchedCompany;
    QSet<QString> _skipped;
    QList<SetupStep> _pending;
    bool _dismissing = false;
    bool _expanded = false;
    bool _openingKitchen = false;
    std::vector<state::Subscription> _session;
    std::vector<state::Subscription> _sources;
};
