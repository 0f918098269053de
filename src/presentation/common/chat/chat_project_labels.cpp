#include "presentation/common/chat/chat_project_labels.h"

#include <QUrl>

using namespace Qt::StringLiterals;

std::optional<ProjectStage> projectStageNamed(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    for (const auto &entry : kProjectStageNames) {
        if (*text == QLatin1StringView(entry.wire))
            return entry.value;
    }
    return std::nullopt;
}

QString projectStageWord(ProjectStage stage)
{
    switch (stage) {
    case ProjectStage::Lead:
        return u"Lead"_s;
    case ProjectStage::Design:
        return u"Design"_s;
    case ProjectStage::Quoted:
        return u"Quoted"_s;
    case ProjectStage::Approved:
        return u"Approved"_s;
    case ProjectStage::Production:
        return u"Production"_s;
    case ProjectStage::Installation:
        return u"Installation"_s;
    case ProjectStage::Completed:
        return u"Completed"_s;
    case ProjectStage::Cancelled:
        return u"Cancelled"_s;
    case ProjectStage::Lost:
        return u"Lost"_s;
    }
    return {};
}

std::optional<QString> pageHostAndPath(const std::optional<QString> &address)
{
    if (!address || address->isEmpty())
        return std::nullopt;
    const QUrl url(*address, QUrl::StrictMode);
    if (!url.isValid())
        return *address;
    if (url.host().isEmpty())
        return std::nullopt;
    const QString path = url.path();
    return path.isEmpty() || path == u"/"_s ? url.host() : url.host() + path;
}
