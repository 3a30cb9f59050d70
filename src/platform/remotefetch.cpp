#include "platform/remotefetch.h"

#include "platform/modules.h"

namespace remotefetch {

std::unique_ptr<RemoteFetch> create(QString* error) {
    const auto make =
        reinterpret_cast<Create>(modules::resolve(QStringLiteral("net"), createSymbol, error));
    if (!make)
        return nullptr;
    std::unique_ptr<RemoteFetch> fetch(make(modules::interfaceVersion));
    if (!fetch && error)
        *error = modules::otherVersionError(QStringLiteral("net"));
    return fetch;
}

} // namespace remotefetch
