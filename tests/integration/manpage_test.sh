#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# manpage_test.sh PACKAGING_DIR
# Renders every manual page as man-db shows it once installed: compressed, in a manual tree
# (man/man1/ for English, man/pl/man1/ for Polish), through `man -l` with the reader's locale,
# LANG=pl_PL.UTF-8 for the Polish pages. man-db takes a page below pl/ for ISO-8859-2 unless the
# page declares its coding on its first line, so a Polish page must say it is UTF-8 and show
# every letter it holds.
# Pages must render without a warning. The Polish locale is generated into a temporary folder
# where the system has none (localedef, from the locales package).
# Exits 77 (skipped) when man or the locale sources are missing.
set -euo pipefail
pages=$(realpath "$1")

for tool in man localedef gzip; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (tools/install-deps installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if ! locale -a 2>/dev/null | grep -qix 'pl_PL\.utf-\?8'; then
    [[ -f /usr/share/i18n/locales/pl_PL ]] || {
        echo "SKIP: no Polish locale sources (the locales package; tools/install-deps installs it)"
        exit 77
    }
    mkdir "$work/locale"
    localedef -i pl_PL -f UTF-8 "$work/locale/pl_PL.UTF-8" 2>"$work/localedef.log" ||
        { cat "$work/localedef.log" >&2; fail "localedef pl_PL.UTF-8"; }
    export LOCPATH="$work/locale"
fi

# page SOURCE LANGUAGE HEADER: renders one page and checks it.
check() {
    local source=$1 language=$2 header=$3 name tree locale
    name=$(basename "$source" | sed -e 's/\.pl\.1$/.1/')
    if [[ $language == pl ]]; then
        tree="$work/man/pl/man1" locale=pl_PL.UTF-8
    else
        tree="$work/man/man1" locale=C.UTF-8
    fi
    mkdir -p "$tree"
    gzip -9nc "$source" >"$tree/$name.gz"
    local out="$work/$(basename "$source").txt" err="$work/$(basename "$source").err"
    env LANG="$locale" LC_ALL="$locale" MANWIDTH=80 MAN_KEEP_FORMATTING= \
        man --warnings -l "$tree/$name.gz" >"$out" 2>"$err" || { cat "$err" >&2; fail "man $source"; }
    [[ ! -s $err ]] || { cat "$err" >&2; fail "$source: warnings"; }
    grep -q "$header" "$out" || { head -3 "$out" >&2; fail "$source: no \"$header\" in the header"; }
    if [[ $language == pl ]]; then
        # The declaration manconv(1) reads on the first line.
        head -1 "$source" | grep -qxF "'\\\" -*- coding: UTF-8 -*-" ||
            fail "$source does not declare its coding on its first line"
        # Every letter outside ASCII in the source shows in the rendered page.
        local letter
        for letter in $(grep -o '[^[:print:][:space:]]\|[^ -~]' "$source" | sort -u); do
            grep -qF "$letter" "$out" || fail "$source: \"$letter\" is lost"
        done
    fi
    echo "$(basename "$source"): $(head -1 "$out" | tr -s ' ')"
}

check "$pages/kelvana.1" en "User Commands"
check "$pages/kelvana-import.1" en "User Commands"
check "$pages/kelvana.pl.1" pl "Polecenia użytkownika"
check "$pages/kelvana-import.pl.1" pl "Polecenia użytkownika"
grep -q 'SKŁADNIA' "$work/kelvana.pl.1.txt" || fail "kelvana.pl.1: no SKŁADNIA"
echo "PASS"
