#pragma once

#include "state/subscription.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

class QVBoxLayout;

/// The facilities the member may use, several at once; none chosen means all of them. Its add
/// button opens the facility form and chooses what that form made.
class FacilitySelector : public QWidget {
    Q_OBJECT
public:
    FacilitySelector(
        state::Scope &scope, std::function<void(QStringList)> changed, QWidget *parent = nullptr);
    void setChosen(const QStringList &chosen);

private:
    void addFacility();
    void render();

    state::Scope &_scope;
    std::function<void(QStringList)> _changed;
    QStringList _chosen;
    QVBoxLayout *_body;
    state::Subscription _watch;
};

/// One department or none; its add button makes one on the spot and chooses it.
class DepartmentSelector : public QWidget {
    Q_OBJECT
public:
    DepartmentSelector(state::Scope &scope, std::function<void(std::optional<QString>)> changed,
        QWidget *parent = nullptr);
    void setChosen(const std::optional<QString> &chosen);

private:
    void createDepartment();
    void render();

    state::Scope &_scope;
    std::function<void(std::optional<QString>)> _changed;
    std::optional<QString> _chosen;
    QVBoxLayout *_body;
    state::Subscription _watch;
};

/// The administrator who reviews the member's off-schedule clock entries, or none.
class ClockReviewerSelector : public QWidget {
    Q_OBJECT
public:
    ClockReviewerSelector(state::Scope &scope, QString companyId, QString memberId,
        std::function<void(std::optional<QString>)> changed, QWidget *parent = nullptr);
    void setChosen(const std::optional<QString> &chosen);

private:
    void render();

    state::Scope &_scope;
    QString _companyId;
    QString _memberId;
    std::function<void(std::optional<QString>)> _changed;
    std::optional<QString> _chosen;
    QVBoxLayout *_body;
    state::Subscription _watch;
};
