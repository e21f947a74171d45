#include "Actions/Stored_Value.h"

#include "Data/File_Limits.h"
#include "Platform/Files.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// Far more than an identifier, a count or a flag needs.
constexpr qint64 STORED_BYTES = 4096;

} // namespace

// A longer or deeper file is none of ours, and reads as missing.
std::optional<QJsonValue> read_stored_value(const QString& file) {
    const auto bytes = Files::files->read(Folder::storage, file, STORED_BYTES + 1);
    if (!bytes || bytes->size() > STORED_BYTES || !cost_of_json(*bytes, File_Limits::STORED_DEPTH))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    if (!document.isObject() || !document.object().contains("value"))
        return {};
    return document.object().value("value");
}

bool write_stored_value(const QString& file, const QJsonValue& value) {
    return Files::files->write(Folder::storage, file,
                               QJsonDocument(QJsonObject{{"value", value}}).toJson(QJsonDocument::Compact));
}
