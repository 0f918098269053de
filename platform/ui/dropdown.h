#pragma once

#include "ui/field_frame.h"

#include <QVariant>

class QComboBox;

namespace ui {

/// A choice from a list in the outlined field look; searchable ones filter the list as the
/// user types and accept only one of its entries.
class Dropdown : public FieldFrame {
    Q_OBJECT
public:
    explicit Dropdown(const QString &label = {}, QWidget *parent = nullptr);

    [[nodiscard]] QComboBox *comboBox() const { return _combo; }
    void addItem(const QString &text, const QVariant &value = {});
    void clear();
    void setSearchable(bool searchable);
    [[nodiscard]] bool isSearchable() const { return _searchable; }
    [[nodiscard]] int currentIndex() const;
    void setCurrentIndex(int index);
    [[nodiscard]] QVariant currentValue() const;
    [[nodiscard]] QString currentText() const;

signals:
    void currentIndexChanged(int index);

protected:
    /// A press anywhere in the outlined box of a list that takes no typing opens the list, as
    /// one on its text does.
    void mousePressEvent(QMouseEvent *event) override;
    [[nodiscard]] bool hasValue() const override;
    void showHint(const QString &hint) override;

private:
    QComboBox *_combo;
    bool _searchable = false;
};

} // namespace ui
