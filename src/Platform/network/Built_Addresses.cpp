// Compiled alone with the build's addresses, so that changing them rebuilds nothing else.
#include "Platform/network/Web.h"

QUrl Web::built_server_address() {
    return QUrl(QStringLiteral(VELBRIM_SERVER_URL), QUrl::StrictMode);
}

QUrl Web::built_store_address() {
    return QUrl(QStringLiteral(VELBRIM_STORE_URL), QUrl::StrictMode);
}
