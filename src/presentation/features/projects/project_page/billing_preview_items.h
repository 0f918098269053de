#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

#include <optional>

class AppLocalizations;
struct Invoice;
struct Order;
struct Quote;

/// What a document's row of the billing tree shows: its mark (a receipt on a tile of the status
/// colour, or a dot), its title over its status, its amount and a chevron.
struct BillingItemLook {
    bool dotMark = false;
    QColor markColour;
    QString title;
    QString status;
    QColor statusColour;
    QString amount;
};

BillingItemLook quoteItemLook(
    const Quote &quote, const QString &amount, const AppLocalizations &l10n);
BillingItemLook orderItemLook(
    const Order &order, const QString &amount, const AppLocalizations &l10n);
BillingItemLook invoiceItemLook(
    const Invoice &invoice, const QString &amount, const AppLocalizations &l10n);
/// "#" and the first eight characters of the id for a document without a number.
QString billingDocumentTitle(const std::optional<QString> &number, const QString &id);

/// One document of the billing tree: a tap opens it; a secondary click asks for its menu.
class BillingDocumentItem : public QAbstractButton {
    Q_OBJECT
public:
    explicit BillingDocumentItem(BillingItemLook look, QWidget *parent = nullptr);

    [[nodiscard]] const BillingItemLook &look() const { return _look; }
    [[nodiscard]] QSize sizeHint() const override;

signals:
    void menuRequested(const QPoint &globalPosition);

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    BillingItemLook _look;
};

/// The warning under the current order that an invoice of a superseded quote is still open; a tap
/// opens that invoice.
class SupersededInvoiceWarning : public QAbstractButton {
    Q_OBJECT
public:
    SupersededInvoiceWarning(QString title, QString body, QWidget *parent = nullptr);

    [[nodiscard]] const QString &body() const { return _body; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QRect textBox(int width) const;

    QString _title;
    QString _body;
};

/// A missing step of the road from quote to payment, in a dashed outline: its icon, its label
/// over its hint and, when it can be taken, a plus; faded when it cannot.
class BillingSlotView : public QAbstractButton {
    Q_OBJECT
public:
    BillingSlotView(
        QString icon, const QString &label, QString hint, bool active, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _icon;
    QString _hint;
};
