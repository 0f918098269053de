#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <optional>

class HolderArea;
struct Contract;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// One contract: its status and dates, who signed it, the actions its status allows and the
/// document itself, the signed PDF once there is one. Wide windows put the document beside
/// the rest, narrow ones below it.
class ContractDetailScreen : public QWidget {
    Q_OBJECT
public:
    ContractDetailScreen(state::Scope &scope, QString contractId, QWidget *parent = nullptr);

    /// From this width of the body on, the document stands on the left of the cards.
    static constexpr int kSideBySideFrom = 900;

protected:
    void resizeEvent(QResizeEvent *event) override;
    /// The cards are painted in the theme's colours: a new theme draws them anew.
    void changeEvent(QEvent *event) override;

private:
    QWidget *titleBar();
    void render();
    QWidget *loadedView(const Contract &contract, bool wide);
    QWidget *infoPanel(const Contract &contract);
    QWidget *statusCard(const Contract &contract);
    QWidget *actionsCard(const Contract &contract);
    QWidget *signatureCard(const Contract &contract);
    QWidget *preview(const Contract &contract);
    void send(const Contract &contract, bool again);
    void remove(const Contract &contract);

    state::Scope &_scope;
    QString _contractId;
    HolderArea *_area;
    std::optional<bool> _shownWide;
    bool _restylePending = false;
    state::Subscription _contract;
};
