#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

class QVBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The first card of the settings home's company column: how much storage the company uses,
/// leading to its files. While the usage loads it shows a small progress ring; when the usage
/// cannot be read the card takes no room.
class StorageSettingsCard : public QWidget {
    Q_OBJECT
public:
    StorageSettingsCard(state::Scope &scope, QString companyId, QWidget *parent = nullptr);

    /// The usage as shown: the backend's own text, "0 B" when it sent none; empty until read.
    [[nodiscard]] QString usageText() const { return _usage; }

private:
    void showLoading();
    void showUsage(const QString &usage);
    void openStorage();

    state::Scope &_scope;
    QString _companyId;
    QString _usage;
    QVBoxLayout *_layout;
    QWidget *_content = nullptr;
    state::Subscription _subscription;
};
