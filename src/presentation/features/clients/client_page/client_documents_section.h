#pragma once

#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <vector>

class QStackedWidget;
namespace ui {
class TabBar;
}
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The client's invoices, quotes, orders, payments and contracts in tabs, each kind only for
/// those who may see it; a tap on a document opens its page.
class ClientDocumentsSection : public QWidget {
    Q_OBJECT
public:
    ClientDocumentsSection(state::Scope &scope, QString clientId, QWidget *parent = nullptr);

    /// The labels of the tabs shown, in order.
    [[nodiscard]] QStringList tabLabels() const;

private:
    void addTab(const QString &label, QWidget *page);

    state::Scope &_scope;
    QString _clientId;
    ui::TabBar *_tabs;
    QStackedWidget *_pages;
    QStringList _labels;
    std::vector<state::Subscription> _watches;
};
