#pragma once

#include "presentation/common/chat/floating_project_chat_request.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class MinimizedChatPill;
class QLabel;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// A project's chat floating over every page of `host`: moved by its title bar, resized by its
/// lower right corner, minimised to a pill that keeps the chat as it was. Its size and place
/// last for the run, across projects and reopening.
class FloatingProjectChatWindow : public QWidget {
    Q_OBJECT
public:
    FloatingProjectChatWindow(state::Scope &scope, QWidget *host);
    ~FloatingProjectChatWindow() override;

    /// Shows `request` (hidden and without pill when none).
    void show(const std::optional<FloatingProjectChatRequest> &request);
    void setUnread(qint64 unread);

    [[nodiscard]] QWidget *titleBar() const { return _titleBar; }
    [[nodiscard]] QWidget *resizeGrip() const { return _grip; }
    [[nodiscard]] QWidget *chatPanel() const { return _panel; }
    [[nodiscard]] MinimizedChatPill *pill() const { return _pill; }
    [[nodiscard]] QString title() const;

    /// Places the window and the pill in the host again.
    void place();
    void startDrag();
    void dragBy(QPointF delta);
    void resizeBy(QPointF delta);

private:
    void buildTitleBar();
    void showPanel(const FloatingProjectChatRequest &request);

    state::Scope &_scope;
    QWidget *_host;
    QWidget *_titleBar = nullptr;
    QLabel *_titleText = nullptr;
    QWidget *_grip = nullptr;
    QPointer<QWidget> _panel;
    QString _panelProject;
    MinimizedChatPill *_pill;
    std::optional<FloatingProjectChatRequest> _request;
    QSizeF _storedSize { 400, 560 };
    std::optional<QPointF> _storedPosition;
    qint64 _unread = 0;
};
