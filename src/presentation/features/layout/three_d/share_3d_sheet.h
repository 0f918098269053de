#pragma once

#include "data/models/layout/layout_share.h"

#include <qcoro/qcorotask.h>

#include <nlohmann/json.hpp>

#include <QString>
#include <QWidget>

#include <exception>
#include <memory>
#include <optional>

class LayoutHolder;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class LinearProgress;
}

/// The web link to the kitchen in 3D: published on opening, then copied, sent to the client by
/// e-mail or SMS, opened in the browser, given another validity or turned off, with what the
/// client did with it. The link's address comes only in the reply of the publish that made it;
/// for a link made before the sheet opened, the sheet offers a new link instead.
class Share3dSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultDays = 90;

    Share3dSheet(state::Scope &scope, QString projectId, nlohmann::ordered_json scene,
        QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<LayoutShareState> &shareState() const { return _state; }
    [[nodiscard]] int daysValid() const { return _days; }
    [[nodiscard]] bool isBusy() const { return _busy; }

signals:
    void closeRequested();

private:
    QCoro::Task<> publish(bool newLink = false);
    void keepLink(LayoutShareState state);
    QCoro::Task<> sendTo(QString channel, QString address);
    QCoro::Task<> revoke();
    QCoro::Task<bool> confirm(QString question, QString action);
    void start(std::function<QCoro::Task<>()> work);
    void setBusy(bool busy);
    void render();
    QWidget *linkPanel(const LayoutShareLink &link);
    QWidget *hiddenLinkRow();
    QWidget *validityRow(const LayoutShareLink &link);
    QWidget *linkActions(const LayoutShareLink &link);
    [[nodiscard]] QString dateText(const std::optional<DateTime> &when) const;

    state::Scope &_scope;
    std::shared_ptr<LayoutHolder> _api;
    QString _projectId;
    nlohmann::ordered_json _scene;
    std::optional<LayoutShareState> _state;
    QString _url; // the address a publish of this sheet was given, kept for later replies
    std::exception_ptr _failure;
    bool _busy = false;
    int _days = kDefaultDays;
    ui::LinearProgress *_progress;
    QVBoxLayout *_body;
    QWidget *_content = nullptr;
};

/// Opens the sheet over `context`; it publishes the link at once.
Share3dSheet *showShare3dSheet(
    QWidget *context, state::Scope &scope, QString projectId, nlohmann::ordered_json scene);
