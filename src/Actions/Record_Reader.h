// Cuts a file's text into its records and keeps the sound ones, so that what builds from them need check nothing.
#pragma once

#include "Data/Draw_Path.h"
#include "Data/File_Limits.h"

#include <QJsonObject>

#include <optional>

/// No coordinate or size of a sound record lies further from 0, in drawing units.
constexpr double RECORD_LIMIT = 1'000'000;

struct Sound_Records {
    std::vector<QJsonObject> records; ///< in the order of the text
    int skipped = 0;
    bool too_large = false; ///< beyond one of `File_Limits`: then `records` is empty
    Cost cost;              ///< of the whole text, as the reader counted it
};

/// `text` is UTF-8. Damage costs only the records that it touches.
Sound_Records read_records(const QByteArray& text);

bool is_header(const QJsonObject& record);

/// Empty when the record's two lists do not make a path.
Draw_Path::Path path_of(const QJsonObject& record);

/// The picture bytes that a photo record's icon holds, none when they cannot be read.
std::optional<QByteArray> icon_of(const QJsonObject& record);
