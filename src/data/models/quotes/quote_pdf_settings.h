#pragma once

#include "data/models/quotes/pdf_element_style.h"
#include "data/models/text_key_map.h"

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <optional>

// The company's look of the PDF documents it sends: colours, type sizes, logo, page, the blocks
// printed, its own texts, per-element styles and the presets of the export dialogs. Built with no
// arguments it is the look of a company that stored none.
struct QuotePdfSettings {
    QString primaryColor = QStringLiteral("#586F7D");
    QString accentColor = QStringLiteral("#4A7C59");
    QString textColor = QStringLiteral("#212121");
    QString headerBgColor = QStringLiteral("#F5F5F5");
    QString tableHeaderColor = QStringLiteral("#E0E0E0");
    QString borderColor = QStringLiteral("#BDBDBD");
    QString fontFamily = QStringLiteral("helvetica");
    qint64 headerFontSize = 20;
    qint64 bodyFontSize = 10;
    qint64 footerFontSize = 8;
    double logoWidth = 80.0;
    double logoHeight = 80.0;
    QString logoPosition = QStringLiteral("left");
    double marginSize = 40.0;
    QString pageFormat = QStringLiteral("a4");
    bool showLogo = true;
    bool showCompanyAddress = true;
    bool showCompanyContacts = true;
    bool showCompanyPhone = true;
    bool showCompanyEmail = true;
    bool showClientInfo = true;
    bool showProjectInfo = true;
    bool showProjectAddress = true;
    bool showProjectDescription = true;
    bool projectDescriptionInNotesBox = false;
    bool showNotes = true;
    bool showValidUntil = true;
    bool showFooter = true;
    bool showPageNumbers = true;
    bool showPortalQrCode = true;
    bool showSalesperson = true;
    bool showAssignedUser = true;
    bool showPurchaseOrder = true;
    QString defaultPricingMode = QStringLiteral("total_only");
    bool defaultShowDrawing = true;
    bool defaultShowCabinetLayout = true;
    bool defaultShowPriceDetails = false;
    bool defaultGroupCutoutLineItems = false;
    QString cutoutLineDetail = QStringLiteral("size");
    bool showZeroPriceCutouts = false;
    bool cutoutLineNamesCutType = false;
    double drawingDimensionFontScale = 1.0;
    QString defaultEdgeFinishId = QStringLiteral("");
    bool hideExportsInFiles = false;
    QString pieceLabelPrefix = QStringLiteral("");
    bool materialOptionsUnderArea = false;
    bool materialOptionsAsVersions = false;
    bool itemsAsTable = false;
    std::optional<QString> headerTitle;
    std::optional<QString> headerAddressText;
    std::optional<QString> headerCustomText;
    std::optional<qint64> headerCustomTextFontSize;
    bool headerCustomTextJustify = false;
    std::optional<QString> assignedUserLabel;
    std::optional<QString> pdfLogoUrl;
    std::optional<QString> footerText;
    std::optional<QString> termsText;
    std::optional<QString> thankYouMessage;
    // By element key: "project_info", "bill_to", "totals", "company_name", ...
    TextKeyMap<PdfElementStyle> elementStyles;
    bool showQuantities = true;
    bool showSignature = false;
    bool showDimensions = true;
    bool includeAttachments = false;
    std::optional<QString> documentTitle;
    QString presetGroup = QStringLiteral("quote");
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    // Values that could not be read, written back as they arrived.
    OpaqueJson unread;

    // A copy with the fields that `edit` sets; a field given a new value no longer writes back
    // what could not be read there.
    [[nodiscard]] QuotePdfSettings copyWith(
        const std::function<void(QuotePdfSettings &)> &edit) const;
    // The opaque 32-bit ARGB value of a colour text "#RRGGBB" (the "#" may be left out). A text
    // that is not hexadecimal, or one whose value would not fit in 32 bits, is a format failure
    // (JsonFormatError).
    static quint32 hexToInt(const QString &color);
    static QuotePdfSettings fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuotePdfSettings &) const = default;
};

std::size_t qHash(const QuotePdfSettings &value, std::size_t seed = 0);
