#include "core/network/api_row.h"

#include "core/network/path_ids.h"

namespace {

// A segment of a template: its text before and after the `{name}` it holds, if it holds one
// (`export.{format}` holds one after "export.").
struct TemplateSegment {
    QStringView before;
    QStringView after;
    bool filled = false;
};

TemplateSegment templateSegment(QStringView segment)
{
    const qsizetype open = segment.indexOf(u'{');
    const qsizetype close = segment.indexOf(u'}', open + 1);
    if (open < 0 || close < 0)
        return { segment, {}, false };
    return { segment.left(open), segment.mid(close + 1), true };
}

} // namespace

QString ApiRow::filled(std::initializer_list<QStringView> values) const
{
    QString path;
    const QStringView *value = values.begin();
    for (const QStringView segment : QStringView(pattern).split(u'/', Qt::SkipEmptyParts)) {
        const TemplateSegment part = templateSegment(segment);
        path += u'/';
        path += part.before;
        if (!part.filled)
            continue;
        Q_ASSERT(value != values.end());
        path += pathSegment(value != values.end() ? *value++ : QStringView());
        path += part.after;
    }
    Q_ASSERT(value == values.end());
    return path;
}

QList<bool> ApiRow::fit(const QStringList &segments) const
{
    const QList<QStringView> own = QStringView(pattern).split(u'/', Qt::SkipEmptyParts);
    if (own.size() != segments.size())
        return {};
    QList<bool> literal;
    literal.reserve(own.size());
    for (qsizetype i = 0; i < own.size(); ++i) {
        const TemplateSegment part = templateSegment(own.at(i));
        const QString &given = segments.at(i);
        const bool fits = part.filled ? given.size() > part.before.size() + part.after.size()
                && given.startsWith(part.before) && given.endsWith(part.after)
                                      : given == part.before;
        if (!fits)
            return {};
        literal.append(!part.filled);
    }
    return literal;
}
