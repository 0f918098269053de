#pragma once

#include <QString>
#include <QWidget>

class QStackedLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The contract's signed PDF, fetched once when first shown and laid out page under page.
class SignedContractPdf : public QWidget {
    Q_OBJECT
public:
    SignedContractPdf(state::Scope &scope, QString contractId, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void load();

    state::Scope &_scope;
    QString _contractId;
    QStackedLayout *_stack;
    bool _started = false;
};
