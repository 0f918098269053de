#pragma once

#include "state/subscription.h"

#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>

class QVBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's forms, each with a check box, to choose which go with a quote's e-mail. The
/// owner keeps the chosen ids: a change is reported through `onToggle` and handed back with
/// `setChosen`. It takes no space while the forms load, when they fail and when there are none.
class FormDocumentsChecklist : public QWidget {
    Q_OBJECT
public:
    using OnToggle = std::function<void(const QString &id, bool checked)>;

    FormDocumentsChecklist(
        state::Scope &scope, QSet<QString> chosen, OnToggle onToggle, QWidget *parent = nullptr);

    void setChosen(QSet<QString> chosen);

private:
    void render();

    state::Scope &_scope;
    QSet<QString> _chosen;
    OnToggle _onToggle;
    QVBoxLayout *_rows;
    state::Subscription _forms;
};
