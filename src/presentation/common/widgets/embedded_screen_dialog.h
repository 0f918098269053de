#pragma once

#include "ui/modal_overlay.h"

class QStackedWidget;

namespace ui {
class SurfaceFrame;
}

/// A whole screen in a large dialog with a stack of pages of its own, so that the user finishes
/// a side task without leaving the page underneath. A click outside closes it.
class EmbeddedScreenDialog : public ui::ModalOverlay {
    Q_OBJECT
public:
    EmbeddedScreenDialog(QWidget *screen, QWidget *parent);

    /// The dialog a widget lies in, or null outside any.
    static EmbeddedScreenDialog *of(const QWidget *widget);

    void pushPage(QWidget *page);
    [[nodiscard]] bool canPop() const;
    /// Goes back one page; on the first page it closes the dialog.
    void popPage();
    [[nodiscard]] QWidget *currentPage() const;

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    ui::SurfaceFrame *_frame;
    QStackedWidget *_pages;
};

/// Opens `screen` in an embedded screen dialog over `context`'s window; the dialog goes when it
/// closes.
EmbeddedScreenDialog *showEmbeddedScreenDialog(QWidget *context, QWidget *screen);
