#pragma once

#include <QList>
#include <QScrollArea>

class ConversationsTab;
class QSpacerItem;

/// The conversations page's tabs side by side, at the start of the row. Tabs too wide for the
/// row first draw closer; when they still do not fit, the row scrolls sideways and the tab that
/// would stand across its end waits wholly past it, so that no label is cut at the edge.
class ConversationsTabRow : public QScrollArea {
    Q_OBJECT
public:
    explicit ConversationsTabRow(const QList<ConversationsTab *> &tabs, QWidget *parent = nullptr);

    /// Lays the tabs out again for the row's width, after their labels or badges changed.
    void fit();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<ConversationsTab *> _tabs;
    QList<QSpacerItem *> _gaps; // before each tab
};
