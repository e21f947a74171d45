// The small records of private storage that outlive a run: one JSON object with the single key "value".
#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

/// None when the file is missing, cannot be read, or holds no such record.
std::optional<QJsonValue> read_stored_value(const QString& file);
[[nodiscard]] bool write_stored_value(const QString& file, const QJsonValue& value);
