#pragma once

#include <QString>

// What the program keeps in modules of its own, beside it:
// libkelvana-net.so (pages fetched over http(s)) and libkelvana-print.so (the printer). They are
// loaded on first use, so a start does not load the network and printing libraries behind them.
// A module answers only the interface version it was built with; the program and its modules
// are built together.
namespace modules {

// The interface version both sides are built with; a module refuses any other.
inline constexpr int interfaceVersion = 1;

// The folder the modules are looked for in: the program's own folder, unless set (tests and
// benchmarks set their build folder).
void setFolder(const QString& folder);
QString folder();

// The function `symbol` of the module `name` ("net" for libkelvana-net.so), the module loaded on
// first use and never unloaded. Null when the module or the function cannot be found; `error`
// then tells why, in Polish, for the learner.
using Function = void (*)();
Function resolve(const QString& name, const char* symbol, QString* error = nullptr);

// The module's file name ("libkelvana-net.so").
QString fileName(const QString& name);

// Why a module that loaded cannot be used: it is from another build of the program.
QString otherVersionError(const QString& name);

} // namespace modules
