#include "Actions/Stored_Value.h"

#include "Platform/Files.h"

#include <QJsonDocument>
#include <QJsonObject>

std::optional<QJsonValue> read_stored_value(const QString& file) {
    const auto bytes = Files::files->read(Folder::storage, file);
    if (!bytes)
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
