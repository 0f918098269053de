#pragma once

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
struct Quote;
struct QuoteVersionArea;

/// A project's live quotes side by side as version cards against the reference version, and
/// below them one table comparing them, for the whole job or one area.
class QuoteVersionsScreen : public QWidget {
    Q_OBJECT
public:
    QuoteVersionsScreen(state::Scope &scope, QString projectId, QWidget *parent = nullptr);

    [[nodiscard]] const QString &projectId() const { return _projectId; }
    [[nodiscard]] const std::optional<QString> &selectedAreaId() const { return _areaId; }

private:
    void render();
    QWidget *buildVersions(const QList<Quote> &quotes);
    QWidget *buildAreaTabs(const QList<QuoteVersionArea> &areas);

    state::Scope &_scope;
    QString _projectId;
    std::optional<QString> _areaId;
    QVBoxLayout *_body;
    QWidget *_content = nullptr;
    state::Subscription _quotes;
};
