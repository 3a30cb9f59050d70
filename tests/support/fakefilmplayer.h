// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/filmplayer.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <optional>

// A film player for tests of the pages: it plays nothing and writes down each call, in order,
// as "setFileName:<path>", "setDisplay:<panel's objectName>", "open", "play", "step",
// "previous" and "close". The test decides whether a film is still playing and can make the
// next open() fail or give the open film up.
class FakeFilmPlayer : public FilmPlayer {
    Q_OBJECT
public:
    using FilmPlayer::FilmPlayer;

    void setFileName(const QString& path) override;
    QString fileName() const override { return fileName_; }
    void setDisplay(QWidget* panel) override;
    QWidget* display() const override { return panel_; }
    // Throws the failure set by failNextOpen(), once; otherwise the film is open and stands.
    void open() override;
    // The film plays until the test says it has ended with setPlaying(false).
    void play() override;
    void step() override;
    void previous() override;
    void close() override;
    bool isPlaying() const override { return playing_; }
    bool isOpen() const override { return open_; }

    // Test controls.
    void setPlaying(bool playing) { playing_ = playing; }
    void failNextOpen(const QString& message) { failure_ = message; }
    // The film open is given up, as the real player does when its helper fails later.
    void giveUp(const QString& message);
    const QStringList& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

private:
    QStringList calls_;
    QString fileName_;
    QPointer<QWidget> panel_;
    std::optional<QString> failure_;
    bool open_ = false;
    bool playing_ = false;
};
