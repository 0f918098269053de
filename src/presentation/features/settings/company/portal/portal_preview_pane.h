#pragma once

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
class QStackedWidget;
class UrlPreviewWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class CircularProgress;
class IconButton;
} // namespace ui

/// The live portal beside its settings: its sign-in page, or what one of the company's clients
/// sees once a preview link was asked for. The preview link carries a secret: it is shown, never
/// logged.
class PortalPreviewPane : public QWidget {
    Q_OBJECT
public:
    explicit PortalPreviewPane(state::Scope &scope, QWidget *parent = nullptr);

    /// The portal's address; none while the subdomain is empty or not valid.
    void setPortalAddress(const std::optional<QString> &address);
    /// The address the view stands for now.
    [[nodiscard]] QString shownAddress() const;
    [[nodiscard]] QString signInAddress() const;
    [[nodiscard]] bool isOpening() const { return _opening; }

    /// Starts the view afresh at the sign-in page.
    void reload();
    void openAsClient();

private:
    QCoro::Task<> fetchPreviewLink();
    void showView();
    void setOpening(bool opening);

    state::Scope &_scope;
    std::optional<QString> _address;
    std::optional<QString> _override;
    bool _opening = false;
    QStackedWidget *_stack;
    QLabel *_addressPill;
    ui::IconButton *_asClient;
    ui::CircularProgress *_asClientBusy;
    QWidget *_viewHolder;
    QPointer<UrlPreviewWidget> _view;
};
