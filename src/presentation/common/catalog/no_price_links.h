#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QToolButton;

namespace ui {
class Button;
class PopupMenu;
} // namespace ui

/// What a line without prices can do about it, in one row: price it by the foot, use a ready
/// catalog (when offered) and, behind a "more" button, import a price list or browse the
/// makers' catalogs (when offered).
struct NoPriceActions {
    std::function<void()> rates;
    std::function<void()> import;
    std::function<void()> readyCatalog;
    QString ratesId;
    QString readyCatalogId;
    /// The import entry's label; "Import your price list" when empty.
    QString importLabel;
    QString importId;
    std::function<void()> browseLibrary;
};

class NoPriceLinks : public QWidget {
    Q_OBJECT
public:
    explicit NoPriceLinks(NoPriceActions actions, QWidget *parent = nullptr);

private:
    void openMenu();

    NoPriceActions _actions;
    QToolButton *_more;
};
