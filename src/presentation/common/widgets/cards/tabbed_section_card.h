#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class SectionCard;

/// One tab of a tabbed section card; the card takes the views.
struct TabbedSectionTab {
    QString label;
    QString icon;
    QWidget *content = nullptr;
    QWidget *trailing = nullptr;
};

/// A section card whose content switches between tabs chosen on an icon segmented control.
class TabbedSectionCard : public QWidget {
    Q_OBJECT
public:
    explicit TabbedSectionCard(QList<TabbedSectionTab> tabs, QWidget *parent = nullptr);

    /// Replaces the tabs; the selection stays where it was, or on the last tab.
    void setTabs(QList<TabbedSectionTab> tabs);
    [[nodiscard]] int selectedIndex() const { return _selected; }
    void select(int index);
    [[nodiscard]] bool isWide() const { return _wide; }

private:
    void rebuild();
    void keepViews();

    QList<TabbedSectionTab> _tabs;
    int _selected = 0;
    bool _wide = true;
    SectionCard *_card = nullptr;
};
