// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the statistics, repetition and question memory files of a user folder over and over until
// it is killed: round k stores version k of each file, then prints "k" on its own line, so the test
// knows which versions were complete before the kill.
#include "crashversions.h"
#include "state/userstore.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: crashwriter <user folder>\n");
        return 2;
    }
    UserStore store(QString::fromLocal8Bit(argv[1]));
    store.readRepetition(QStringLiteral("C")); // remembers the file's encoding, as the program does
    memory::Memory versions[5];
    for (int i = 0; i < 5; ++i)
        versions[i] = crash::memoryVersion(i);
    for (int k = 1;; ++k) {
        store.writeini(UserStore::statsFile(QStringLiteral("C")), crash::section(), crash::key(),
                       crash::statsValue(k));
        store.saveRepetition(QStringLiteral("C"), crash::repetitionEntries(k));
        memory::write(store, QStringLiteral("C"), crash::memoryBank(), versions[k % 5]);
        std::printf("%d\n", k);
        std::fflush(stdout);
    }
}
