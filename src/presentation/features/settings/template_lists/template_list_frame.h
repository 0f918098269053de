#pragma once

#include "presentation/common/widgets/page/holder_area.h"

#include <QString>
#include <QWidget>

#include <functional>

class AppLocalizations;
class FloatingPageButton;

namespace ui {
class IconButton;
}

/// The frame every list of message templates stands in: the company-scoped title, the "more"
/// menu that loads and restores the default templates (for a kind that has them), the list's
/// value in a `HolderArea` whose empty view offers the same actions as the page, the floating
/// add button (hidden only while the loaded list is empty), and the list shortcuts for a new
/// template and a refresh.
class TemplateListFrame : public QWidget {
    Q_OBJECT
public:
    struct Args {
        /// Names the frame's parts: `<name>Screen`, `<name>Header`, `<name>Add`, ...
        QString name;
        QString (*title)(const AppLocalizations &) = nullptr;
        /// The empty view's icon.
        QString emptyIcon;
        std::function<void()> onNew;
        std::function<void()> onRefresh;
        /// Both or neither: the kind's defaults, added or put back.
        std::function<void()> onSeedDefaults;
        std::function<void()> onRestoreDefaults;
    };

    TemplateListFrame(Args args, QWidget *parent = nullptr);

    /// Shows the list's value: `build` makes the rows of a list that is not empty.
    template <typename T>
    void show(const state::AsyncValue<QList<T>> &value,
        const std::function<QWidget *(const QList<T> &)> &build)
    {
        _body->show<QList<T>>(
            value, _args.onRefresh, [](const QList<T> &list) { return list.isEmpty(); }, build);
        placeAdd();
    }

    [[nodiscard]] HolderArea *body() const { return _body; }
    [[nodiscard]] ui::IconButton *moreButton() const { return _more; }

private:
    void openMore();
    void placeAdd();

    Args _args;
    HolderArea *_body;
    ui::IconButton *_more = nullptr;
    FloatingPageButton *_add;
};
