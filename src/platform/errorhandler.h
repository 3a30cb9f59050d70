// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <type_traits>

class Dialogs;

// The general error handler. Every entry into the program's code (a click, a value change,
// a timer tick, a loaded document) runs inside run(): an exception stops that handler, its
// message is shown in an error box, and the program goes on with what was done left done.
class ErrorHandler {
public:
    // Where error boxes go and how they are titled. Without dialogs, errors are only logged.
    static void install(Dialogs* dialogs, const QString& title);
    static Dialogs* dialogs();
    static QString title();

    static void run(const std::function<void()>& handler);
    // Shows the error box for an exception already caught.
    static void report(std::exception_ptr error);
    static void report(const QString& message);
};

namespace detail {
// Calls the handler with the signal's arguments, or with none when it takes none.
template <typename F, typename... A> void callHandler(const F& f, A&&... args) {
    if constexpr (std::is_invocable_v<const F&, A...>)
        f(std::forward<A>(args)...);
    else
        f();
}
} // namespace detail

// Wraps a handler so that it runs inside the general error handler, for connect():
//   connect(button, &QPushButton::clicked, this, guarded([this] { koniecClick(); }));
// The handler may take the signal's arguments or none; the constraint lets connect() find out
// which.
template <typename F> auto guarded(F f) {
    return [f = std::move(f)]<typename... A>(A && ... args) requires(
        std::is_invocable_v<const F&, A...> || std::is_invocable_v<const F&>) {
        ErrorHandler::run([&] { detail::callHandler(f, std::forward<A>(args)...); });
    };
}
