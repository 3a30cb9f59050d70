#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# picturelist_test.sh SOURCE_DIR BUILD_DIR
# The program's picture lists agree with its pictures: resources/pictures.qrc is exactly the list
# kelvana-artrender writes (built here and run into a temporary folder), resources/handmade.qrc
# lists the pictures made by hand, and every file of resources/pictures/ is in one of the two
# lists, once, as every listed file is there.
set -euo pipefail
source=$(realpath "$1")
build=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --build "$build" --target kelvana-artrender >"$work/build.log" 2>&1 ||
    { cat "$work/build.log"; exit 1; }
QT_QPA_PLATFORM=offscreen "$build/tools/artrender/kelvana-artrender" "$work/drawn" 2>/dev/null
if ! diff -u "$source/resources/pictures.qrc" "$work/drawn/pictures.qrc"; then
    echo "FAIL: resources/pictures.qrc is not the list kelvana-artrender writes"
    exit 1
fi

files() { grep -ho '<file>[^<]*</file>' "$@" | sed 's,<file>\(.*\)</file>,\1,' | sort; }
files "$source/resources/pictures.qrc" "$source/resources/handmade.qrc" >"$work/listed"
(cd "$source/resources" && ls pictures/* | sort) >"$work/present"
if [ -n "$(uniq -d "$work/listed")" ]; then
    echo "FAIL: pictures listed twice:"
    uniq -d "$work/listed"
    exit 1
fi
if ! diff -u "$work/present" "$work/listed"; then
    echo "FAIL: the lists (+) and resources/pictures/ (-) differ"
    exit 1
fi
echo "OK: $(wc -l <"$work/listed") pictures listed"
