/*
 * Converts company fields and logo files into a multipart form for the create and update requests.
 * Form fields carry only text, so each JSON value is first flattened to a string, and the files
 * are added after the fields.
 */
#include "data/datasources/company/company_form_data.h"

#include "core/utils/json/json_io.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// Flags as "1" and "0", null as an empty text, nested objects and lists as their JSON text.
QString companyFormFieldText(const Json &value)
{
    if (value.is_boolean())
        return value.get<bool>() ? u"1"_s : u"0"_s;
    if (value.is_null())
        return QString();
    // Nesting is not spread over several fields: {"a": [1, 2]} becomes one field a with the text
    // [1,2].
    if (value.is_object() || value.is_array())
        return QString::fromStdString(value.dump());
    return jsonio::textForm(value);
}

void addCompanyFile(http::FormData &form, const QString &part, const CompanyUploadFile &file,
    const QString &defaultName)
{
    // The default name also sets the type, so an unnamed logo is sent as logo.jpg with image/jpeg.
    const QString fileName = file.fileName.value_or(defaultName);
    form.addFile(
        part, http::FormFile::fromBytes(file.bytes, fileName, companyFileContentType(fileName)));
}

} // namespace

QByteArray companyFileContentType(const QString &fileName)
{
    static const QHash<QString, QByteArray> kTypes {
        { u"jpg"_s, "image/jpeg" },
        { u"jpeg"_s, "image/jpeg" },
        { u"png"_s, "image/png" },
        { u"webp"_s, "image/webp" },
        { u"gif"_s, "image/gif" },
        { u"pdf"_s, "application/pdf" },
        { u"doc"_s, "application/msword" },
        { u"docx"_s, "application/vnd.openxmlformats-officedocument.wordprocessingml.document" },
        { u"xls"_s, "application/vnd.ms-excel" },
        { u"xlsx"_s, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet" },
        { u"txt"_s, "text/plain" },
    };
    // Only the part after the last dot counts, in lower case: "Scan.Final.PDF" gives "pdf". A name
    // without a dot is looked up whole.
    return kTypes.value(fileName.section(u'.', -1).toLower(), "application/octet-stream");
}

http::FormData buildCompanyFormData(const Json &fields, const CompanyLogoChanges &files,
    const std::optional<QString> &methodOverride)
{
    Json copy = fields;
    // Replaces a _method already among the fields, so the form carries one value for it.
    if (methodOverride)
        copy["_method"] = *methodOverride;
    http::FormData form;
    for (const auto &[key, value] : copy.items())
        form.addField(QString::fromStdString(key), companyFormFieldText(value));
    // The flag is sent only for a removal; leaving it out asks for nothing.
    if (files.removeDashboardLogo)
        form.addField(u"remove_dashboard_logo"_s, u"1"_s);
    if (files.logo)
        addCompanyFile(form, u"logo"_s, *files.logo, u"logo.jpg"_s);
    if (files.dashboardLogo)
        addCompanyFile(form, u"dashboard_logo"_s, *files.dashboardLogo, u"dashboard_logo.jpg"_s);
    return form;
}
