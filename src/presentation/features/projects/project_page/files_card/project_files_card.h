#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

class TabbedSectionCard;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The project page's files card: the project's files, the photos of its activities, its
/// CompanyCam photos while the company has that integration, and its inventory's files once
/// the inventory groups are read and there are some.
class ProjectFilesCard : public QWidget {
    Q_OBJECT
public:
    ProjectFilesCard(
        state::Scope &scope, QString projectId, QString filesLabel, QWidget *parent = nullptr);

    /// Which tabs the card shows beside the files and photos: "companycam" and the inventory's
    /// key, "project-inventory-files-" and the groups' ids joined by "-".
    [[nodiscard]] QString tabsKey() const { return _tabsKey; }

private:
    void refreshTabs();

    state::Scope &_scope;
    QString _projectId;
    QString _filesLabel;
    TabbedSectionCard *_card;
    QString _tabsKey;
    state::Subscription _inventory;
    state::Subscription _company;
};
