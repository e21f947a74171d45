// Compiled alone with the build's addresses, so that changing them rebuilds nothing else.
#include "Platform/network/Network_Web.h"
#include "Platform/network/Stand_In_Web.h"
#include "Platform/network/Web.h"

QUrl Web::built_server_address() {
    return QUrl(QStringLiteral(VELBRIM_SERVER_URL), QUrl::StrictMode);
}

QUrl Web::built_store_address() {
    return QUrl(QStringLiteral(VELBRIM_STORE_URL), QUrl::StrictMode);
}

std::unique_ptr<Web> Web::make_built(Open_Url open_url) {
    if (built_server_address().isEmpty())
        return std::make_unique<Stand_In_Web>(std::move(open_url));
    return std::make_unique<Network_Web>(Network_Web::Settings{}, std::move(open_url));
}
