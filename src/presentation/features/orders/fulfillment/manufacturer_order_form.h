#pragma once

#include "data/models/catalog/catalog.h"
#include "data/models/quotes/fulfillment.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

namespace ui {
class Dropdown;
class TextField;
} // namespace ui

/// The manufacturer order's details: the manufacturer, the dealer PO, the expected date and
/// the distributor's e-mail, in a row that wraps. Under 560 wide the manufacturer and e-mail
/// fields take the whole width and the other two half of it each. It lives as long as its
/// screen, so that what the user types survives the reloads after each save.
class ManufacturerOrderForm : public QWidget {
    Q_OBJECT
public:
    explicit ManufacturerOrderForm(QWidget *parent = nullptr);

    /// Shows `order`; the two text fields take its values only when it is another order than
    /// the one shown before, and the picker keeps a manufacturer the user chose until the order
    /// names it or its save fails. `etaText` is the expected date as the user's settings write
    /// it. With `mayAdd` the picker's list ends with the entry that makes a new manufacturer.
    void present(const FulfillmentOrder &order, const QList<Manufacturer> &manufacturers,
        const QString &etaText, bool mayAdd);
    /// The manufacturer `id` was made from the picker and is to be the order's: the picker shows
    /// it from the next `present` that lists it.
    void choose(const QString &id) { _chosen = id; }
    /// The manufacturer chosen could not be saved: the picker shows the order's again at the
    /// next `present`.
    void forgetChoice() { _chosen.reset(); }
    /// Shows or clears the e-mail field's error.
    void setEmailError(const QString &error);

    [[nodiscard]] QString dealerPo() const;
    [[nodiscard]] QString supplierEmail() const;
    [[nodiscard]] bool isNarrow() const { return _narrow; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void manufacturerChosen(const QString &manufacturerId);
    /// The picker's entry that makes a new manufacturer was chosen.
    void newManufacturerAsked();
    /// The dealer PO was submitted (`always`) or left.
    void dealerPoFinished(bool always);
    void etaRequested();
    void supplierEmailFinished();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyWidths(int width);

    ui::Dropdown *_manufacturer;
    ui::TextField *_dealerPo;
    ui::TextField *_eta;
    ui::TextField *_email;
    QString _shownOrderId;
    // The manufacturer the user chose, until the order read back names it: a reload answered
    // for an earlier save shows it still.
    std::optional<QString> _chosen;
    // The manufacturer's entry the picker shows, -1 for none.
    int _shownIndex = -1;
    bool _filling = false;
    bool _submitted = false;
    bool _narrow = false;
};
