#pragma once

#include "presentation/common/widgets/pressable_rows.h"
#include "presentation/features/settings/home/settings_catalogue.h"
#include "presentation/features/settings/home/settings_row_text.h"

#include <QHash>
#include <QPixmap>

#include <functional>
#include <vector>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The rows of one settings group, painted by this one widget in as many equal columns as the
/// width allows, flowing left to right in list order. Each row leads to a setting: enabled,
/// disabled with a reason, or locked until the user has a company (its own flag or the lock
/// scope's above the list). Rows answer the mouse, the keyboard (arrows, Tab, Enter and Space)
/// and assistive tools, one accessible item per shown row.
class SettingsRowList : public PressableRows {
    Q_OBJECT
public:
    /// Runs the action of an entry that has one.
    using Action = std::function<void(const SettingsEntry &)>;

    SettingsRowList(state::Scope &state, QList<SettingsEntry> entries, bool withChips,
        Action action, QWidget *parent = nullptr);
    ~SettingsRowList() override;

    /// The columns of rows at `width`.
    [[nodiscard]] static int columnsAt(int width);
    [[nodiscard]] int columns() const { return columnsAt(width()); }
    /// Shows only the entries `shown` accepts, in the list's order; returns how many.
    int showOnly(const std::function<bool(const SettingsEntry &)> &shown);
    [[nodiscard]] int shownCount() const { return int(_shown.size()); }
    /// The entry of the shown row `index`.
    [[nodiscard]] const SettingsEntry &shownEntry(int index) const;
    /// The index among the shown rows of the row titled `title`; -1 when none is shown.
    [[nodiscard]] int shownIndexOf(const QString &title) const;
    /// Where the shown row `index` stands in the list.
    [[nodiscard]] QRect rowRect(int index) const;
    /// The shown row at `point`; -1 over none.
    [[nodiscard]] int rowAt(QPoint point) const;
    /// The row's title lines and second line as painted at the current width.
    [[nodiscard]] const SettingsRowText &rowText(int index) const;
    /// The entry's own lock, or else the lock scope's above the list.
    [[nodiscard]] bool isLocked(const SettingsEntry &entry) const;
    /// Enabled or locked: drawn in the normal colours.
    [[nodiscard]] bool hasNormalLook(const SettingsEntry &entry) const;
    /// The second line of the entry: its description, or the reason it is disabled.
    [[nodiscard]] std::optional<QString> secondLine(const SettingsEntry &entry) const;
    /// Lays every row out for `width` and prepares its texts for painting, so that showing
    /// rows later costs only their places and their paint.
    void prepareRows(int width);
    /// Answers a tap on the shown row `index`.
    void tap(int index);

    // Read by assistive tools: each shown row an item named by its title and described by its
    // second line, which can be pressed.
    [[nodiscard]] int paintedRowCount() const override { return shownCount(); }
    [[nodiscard]] QString paintedRowText(int index, QAccessible::Text kind) const override;
    [[nodiscard]] QRect paintedRowRect(int index) const override { return rowRect(index); }
    [[nodiscard]] int paintedRowAt(QPoint point) const override { return rowAt(point); }
    [[nodiscard]] QAccessible::Role paintedRowRole() const override
    {
        return QAccessible::ListItem;
    }
    [[nodiscard]] bool paintedRowsPressable() const override { return true; }
    [[nodiscard]] bool paintedRowEnabled(int index) const override;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void pressRow(int index) override { tap(index); }
    /// The arrows go along the grid's lines and columns, Home and End to its ends.
    [[nodiscard]] std::optional<int> rowForKey(int key, int current) const override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Row {
        SettingsEntry entry;
        mutable SettingsRowText text; // shaped for the width last laid out
    };

    void refreshTexts();
    bool readSecondLines() const;
    /// Lays the shown rows out for `width`: their texts and their places.
    void layOutRows(int width) const;
    [[nodiscard]] int trailingWidth(const SettingsEntry &entry) const;
    [[nodiscard]] int textWidth(int rowWidth, const SettingsEntry &entry) const;
    [[nodiscard]] QRect chipRect(int index) const;
    void paintRow(QPainter &painter, int index);
    [[nodiscard]] QPixmap icon(const QString &name, const QColor &color, int size);
    void showToolTip(const QHelpEvent &help);

    state::Scope &_state;
    bool _withChips;
    Action _action;
    std::vector<Row> _rows;
    std::vector<int> _shown; // indexes into _rows
    QFont _titleFont;
    QFont _secondFont;
    mutable bool _secondsRead = false;
    mutable int _laidWidth = -1;
    int _preparedWidth = -1;
    mutable QList<QRect> _places; // of the shown rows, at _laidWidth
    QHash<QString, QPixmap> _icons;
};
