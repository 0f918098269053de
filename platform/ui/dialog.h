#pragma once

#include "ui/modal_overlay.h"

#include <optional>
#include <utility>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace ui {

class ActionRowLayout;
class Button;
class SurfaceFrame;

/// Width limits of dialogs for a window width: at least 400, at most 70 % of the window,
/// kept between 560 and 1120.
struct DialogConstraints {
    int minWidth;
    int maxWidth;
};
DialogConstraints dialogConstraintsFor(qreal windowWidth);

/// A Material 3 dialog: optional icon, headline, content and a right-aligned row of actions that
/// becomes a column when they do not fit side by side.
/// Its width follows the window's width (`dialogConstraintsFor`) each time the window resizes.
class Dialog : public ModalOverlay {
    Q_OBJECT
public:
    enum class ActionRole { Primary, Secondary, Destructive, DestructiveSecondary };

    explicit Dialog(const QString &title, QWidget *parent = nullptr);

    void setIconName(const QString &name, const QColor &color = {});
    void setMessage(const QString &message);
    /// Puts `widget` at the end of the title row (a menu button, for instance); the dialog
    /// owns it.
    void setTitleTrailing(QWidget *widget);
    /// Where callers put their own content, between the title and the actions.
    [[nodiscard]] QVBoxLayout *contentLayout() const { return _content; }
    /// Adds an action button; Primary and Destructive are filled, the others outlined. The
    /// button closes the dialog with `result` unless `result` is negative.
    Button *addAction(const QString &label, ActionRole role, int result = -1);

protected:
    /// Centred when it opens; once open, it keeps its top edge as its content grows or shrinks.
    QRect surfaceGeometry(const QSize &overlay) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void restyle();

    // Where the open dialog's top edge stands, in the overlay of that size.
    mutable std::optional<std::pair<QSize, int>> _openTop;

    SurfaceFrame *_card;
    QLabel *_icon;
    QLabel *_title;
    QHBoxLayout *_titleRow;
    QLabel *_message;
    QVBoxLayout *_content;
    ActionRowLayout *_actions;
};

} // namespace ui
