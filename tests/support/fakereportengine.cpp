// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fakereportengine.h"

// Setters only append text to one log, which execute() joins before it may throw and
// parameterCalls() later filters.
void FakeReportEngine::setParameter(const QString& name, const QString& value) {
    calls_ << QStringLiteral("parameter:") + name + u'=' + value;
}

void FakeReportEngine::setProjectFile(const QString& path) {
    calls_ << QStringLiteral("project:") + path;
}

void FakeReportEngine::setDestination(Destination destination) {
    calls_ << (destination == Destination::Printer ? QStringLiteral("destination:printer")
                                                   : QStringLiteral("destination:pdf"));
}

void FakeReportEngine::setOutputFileName(const QString& path) {
    calls_ << QStringLiteral("output:") + path;
}

void FakeReportEngine::execute() {
    calls_ << QStringLiteral("execute");
    // An empty message means no failure is waiting, so failNextRun("") lets the run succeed.
    if (!failure_.isEmpty()) {
        const QString message = failure_;
        failure_.clear();
        throw KelvanaError(message);
    }
}

QStringList FakeReportEngine::parameterCalls() const {
    const QString prefix = QStringLiteral("parameter:");
    QStringList result;
    for (const QString& call : calls_) {
        if (call.startsWith(prefix))
            result << call.mid(prefix.size());
    }
    return result;
}
