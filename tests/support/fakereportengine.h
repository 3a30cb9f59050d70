// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/reportengine.h"

#include <QStringList>

// A report engine for tests: it produces nothing and writes down each call, in order, as
// "parameter:<name>=<value>", "project:<path>", "destination:printer" or "destination:pdf",
// "output:<path>" and "execute". The test can make the next run fail.
class FakeReportEngine : public ReportEngine {
public:
    void setParameter(const QString& name, const QString& value) override;
    void setProjectFile(const QString& path) override;
    void setDestination(Destination destination) override;
    void setOutputFileName(const QString& path) override;
    // Throws the failure set by failNextRun(), once.
    void execute() override;

    void failNextRun(const QString& message) { failure_ = message; }
    const QStringList& calls() const { return calls_; }
    // The "parameter:" calls without their prefix, in order: "pnr1=1200", ...
    QStringList parameterCalls() const;
    void clearCalls() { calls_.clear(); }

private:
    QStringList calls_;
    QString failure_;
};
