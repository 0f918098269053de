/*
 * Keeps one list of file ids per project in the preferences, under a key ending in the project id,
 * so the sends of different projects don't overwrite each other's lists.
 */
#include "presentation/features/layout/three_d/sent_design_images.h"

#include "core/storage/preferences_source.h"

#include "prefs/preferences.h"

using namespace Qt::StringLiterals;

namespace {

QString sentImagesKey(const QString &projectId)
{
    return u"sent_design_images/"_s + projectId;
}

} // namespace

SentDesignImages::SentDesignImages(std::shared_ptr<PreferencesSource> prefs)
    : _prefs(std::move(prefs))
{ }

QStringList SentDesignImages::of(const QString &projectId) const
{
    // A project with nothing stored reads as an empty list, so a first send finds no images to
    // replace.
    return _prefs->open().getStringList(sentImagesKey(projectId)).value_or(QStringList {});
}

void SentDesignImages::remember(const QString &projectId, const QStringList &fileIds) const
{
    prefs::Preferences &store = _prefs->open();
    // An empty list drops the key instead of storing it; `of` gives the same empty result either
    // way.
    if (fileIds.isEmpty())
        store.remove(sentImagesKey(projectId));
    else
        store.setStringList(sentImagesKey(projectId), fileIds);
}
