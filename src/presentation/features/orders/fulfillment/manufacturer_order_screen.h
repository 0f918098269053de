#pragma once

#include "data/models/quotes/fulfillment.h"
#include "l10n/app_localizations.h"

#include "state/subscription.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

class HolderArea;
class ManufacturerOrderForm;
class QScrollArea;
namespace ui {
class Button;
class SegmentedButton;
} // namespace ui
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Where an order's boxes are placed with the manufacturer and followed until they arrive: the
/// order's state and details, the box list with its files, the deliveries and the claims. Each
/// change is saved at once and its notice reloads the screen; what the user types in the dealer
/// PO and e-mail fields stays through those reloads.
class ManufacturerOrderScreen : public QWidget {
    Q_OBJECT
public:
    ManufacturerOrderScreen(state::Scope &scope, QString orderId, QWidget *parent = nullptr);

    [[nodiscard]] bool isSaving() const { return _savesRunning > 0; }

private:
    QWidget *titleBar();
    void render();
    QWidget *content(const OrderFulfillment &fulfillment);
    /// Shows `fulfillment` in the content: the form takes its values, the parts above and below
    /// it are made again.
    void fill(const OrderFulfillment &fulfillment);
    QWidget *stateBlock(const OrderFulfillment &fulfillment);
    /// While the company has no manufacturer to order from: says so, with the way to add one.
    QWidget *noManufacturerBlock();
    QWidget *boxesSection(const OrderFulfillment &fulfillment);
    /// The lines typed by hand that the order takes by their unit, and those it leaves out with
    /// the reason; hidden when there are none.
    QWidget *typedLinesSection(const OrderFulfillment &fulfillment);
    QWidget *deliveriesSection(const OrderFulfillment &fulfillment);
    QWidget *claimsSection(const OrderFulfillment &fulfillment);
    [[nodiscard]] std::optional<OrderFulfillment> shown() const;

    /// What the purchase order's PDF is made of: the order, the user's words and days, the day
    /// it is dated and the name its file goes by.
    struct PurchaseOrderPdfRequest {
        OrderFulfillment fulfillment;
        AppLocalizations l10n;
        std::function<QString(QDate)> day;
        QDate date;
        QString fileName;
    };
    [[nodiscard]] PurchaseOrderPdfRequest purchaseOrderRequest(const OrderFulfillment &fulfillment);

    /// Saves `fields`; `failed` runs after a refusal or a failure has been shown, `saved` tells
    /// the user it went through (a plain "Saved" when not given). With `mailed`, the order is
    /// placed with the purchase order of that fulfillment, which the distributor is mailed.
    void patch(nlohmann::ordered_json fields, std::function<void()> failed = {},
        std::function<void()> saved = {}, std::optional<OrderFulfillment> mailed = std::nullopt);
    void setSaving(bool saving);
    void addManufacturer();
    void pickEta();
    void markOrdered();
    void saveDealerPo(bool always);
    void saveEmail();
    void checkDelivery();
    void openClaim(const QString &deliveryId);
    void setClaimStatus(const ClaimRecord &claim);
    void download(const QString &format);
    void pdf();
    void copyText();

    state::Scope &_scope;
    QString _orderId;
    HolderArea *_area;
    ManufacturerOrderForm *_form;
    // The content shown, and its parts above and below the form.
    QPointer<QScrollArea> _content;
    QPointer<QWidget> _above;
    QPointer<QWidget> _below;
    QPointer<ui::Button> _markOrdered;
    QPointer<ui::SegmentedButton> _statuses;
    int _savesRunning = 0;
    state::Subscription _fulfillment;
    state::Subscription _manufacturers;
    state::Subscription _settings;
};
