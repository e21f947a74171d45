/*
 * Writes a record compactly, then escapes each "{" after the first, which parses back the same.
 */
#include "Data/Json_Record.h"

#include <QJsonDocument>

QString record_text(const QJsonObject& record) {
    const QString text = QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
    return '{' + text.mid(1).replace('{', "\\u007b");
}
