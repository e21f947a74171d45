// Cuts a file's text into its records and keeps the sound ones, so that what builds from them need check nothing.
#pragma once

#include "Data/Draw_Path.h"

#include <QJsonObject>

/// No coordinate or size of a sound record lies further from 0, in drawing units.
constexpr double RECORD_LIMIT = 1'000'000;

struct Sound_Records {
    std::vector<QJsonObject> records; ///< in the order of the text
    int skipped = 0;
};

/// `text` is UTF-8. Damage costs only the records that it touches.
Sound_Records read_records(const QByteArray& text);

bool is_header(const QJsonObject& record);

/// Empty when the record's two lists do not make a path.
Draw_Path::Path path_of(const QJsonObject& record);
