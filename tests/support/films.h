// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Films made by ffmpeg for the tests, from one of its generated sources ("testsrc=s=320x180:
// r=10:d=1"), with the output options given; false when ffmpeg is missing or fails.
inline bool makeFilm(const QString& path, const QString& source, const QStringList& output) {
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return false;
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(ffmpeg, QStringList{"-v", "error", "-y", "-f", "lavfi", "-i", source} + output +
                          QStringList{path});
    return run.waitForFinished(120000) && run.exitStatus() == QProcess::NormalExit &&
           run.exitCode() == 0;
}

// H.264 in an MP4 container, as the catalogue's newer films are.
inline QStringList h264() {
    return {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-f", "mp4"};
}
