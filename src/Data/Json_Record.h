// The text of one record of a drawing or symbol file.
#pragma once

#include <QJsonObject>

/// A flat object as compact JSON. "{" inside strings is escaped, so that the only bare one opens the record.
QString record_text(const QJsonObject& record);
