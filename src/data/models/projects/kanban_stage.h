#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>

// One column of the company's kanban pipeline.
struct KanbanStage {
    QString id;
    QString companyId;
    QString name;
    QString slug;
    QString colorHex = QStringLiteral("#2196F3");
    QString iconName = QStringLiteral("folder");
    qint64 sortOrder = 0;
    bool isActive = true;
    bool isDefault = false;
    bool isFinal = false;
    bool isCancelled = false;
    bool isVisibleOnBoard = true;
    // None allows every move; an empty list allows none.
    std::optional<QStringList> allowedTransitions;
    std::optional<QList<OpaqueJson>> autoActions;
    std::optional<qint64> wipLimit;
    std::optional<QString> stageRole;
    std::optional<QList<OpaqueJson>> requirements;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    OpaqueJson unread;

    static KanbanStage fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Defined once in the .cpp rather than in every unit that copies or compares one.
    KanbanStage();
    KanbanStage(const KanbanStage &);
    KanbanStage(KanbanStage &&) noexcept;
    KanbanStage &operator=(const KanbanStage &);
    KanbanStage &operator=(KanbanStage &&) noexcept;
    ~KanbanStage();
    bool operator==(const KanbanStage &) const;

    // Whether a card may move from this stage to the stage of that identifier.
    [[nodiscard]] bool canMoveTo(const QString &stageId) const;
    // 0xAARRGGBB.
    [[nodiscard]] std::uint32_t color() const;
    // The name of the stage's icon in the icon font.
    [[nodiscard]] QString icon() const;
};

std::size_t qHash(const KanbanStage &value, std::size_t seed = 0);

// The names a stage may store in `icon_name`, in the order the stage form offers them.
const QStringList &kanbanStageIconNames();

// The icon of a stage icon name: the name itself when the stage icon table holds it, else the
// fallback.
QString kanbanStageIconName(const QString &name, const QString &fallback);
// The colours a stage is given a choice of, as "#RRGGBB".
QStringList kanbanStageColorChoices();
