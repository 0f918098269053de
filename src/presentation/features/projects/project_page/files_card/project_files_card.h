#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

class TabbedSectionCard;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The project page's files card: the project's files, the photos of its activities, and its
/// inventory's files once the inventory groups are read and there are some.
class ProjectFilesCard : public QWidget {
    Q_OBJECT
public:
    ProjectFilesCard(
        state::Scope &scope, QString projectId, QString filesLabel, QWidget *parent = nullptr);

    /// Which tab the card shows beside the files and photos: the inventory's key,
    /// "project-inventory-files-" and the groups' ids joined by "-"; empty without one.
    [[nodiscard]] QString tabsKey() const { return _tabsKey; }

private:
    void refreshTabs();

    state::Scope &_scope;
    QString _projectId;
    QString _filesLabel;
    TabbedSectionCard *_card;
    QString _tabsKey;
    state::Subscription _inventory;
};
