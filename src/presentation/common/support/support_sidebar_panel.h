#pragma once

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The support panel's frame: a surface with a thin left border, a header with the word
/// "Support" and a close button that closes the sidebar.
class SupportSidebarPanel : public QWidget {
    Q_OBJECT
public:
    SupportSidebarPanel(state::Scope &scope, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
